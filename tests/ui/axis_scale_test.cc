// The sweep chart's axis scales: round steps, ends on the steps' multiples that hold the data,
// and the decimals the tick labels need.
#include "ui/sweep/axis_scale.h"

#include <QtTest>

namespace terrak {
namespace {

class AxisScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void RoundStepsAndEnds_data();
  void RoundStepsAndEnds();
};

void AxisScaleTest::RoundStepsAndEnds_data() {
  QTest::addColumn<double>("low");
  QTest::addColumn<double>("high");
  QTest::addColumn<int>("ticks");
  QTest::addColumn<double>("scale_low");
  QTest::addColumn<double>("scale_high");
  QTest::addColumn<double>("step");
  QTest::addColumn<int>("decimals");
  // The sweep of the ray length at the defaults: lengths 1 to 40, resistances up to about 80.
  QTest::newRow("ray length") << 1.0 << 40.0 << 5 << 0.0 << 40.0 << 10.0 << 0;
  QTest::newRow("ohms") << 0.2 << 83.8 << 5 << 0.0 << 100.0 << 20.0 << 0;
  QTest::newRow("negative values") << -812.0 << -95.0 << 5 << -1000.0 << 0.0 << 200.0 << 0;
  QTest::newRow("one point widened") << 6.5 << 7.5 << 5 << 6.4 << 7.6 << 0.2 << 1;
  QTest::newRow("small values") << 0.013 << 0.058 << 5 << 0.01 << 0.06 << 0.01 << 2;
  // The range is taken up to 1, 2 or 5 times a power of ten: exactly one stays, a hair more
  // goes to the next.
  QTest::newRow("range of exactly 20") << 0.0 << 20.0 << 5 << 0.0 << 20.0 << 5.0 << 0;
  QTest::newRow("range over 20") << 0.0 << 20.5 << 5 << 0.0 << 30.0 << 10.0 << 0;
  QTest::newRow("range of exactly 50") << 0.0 << 50.0 << 5 << 0.0 << 50.0 << 10.0 << 0;
  QTest::newRow("range over 50") << 0.0 << 51.0 << 5 << 0.0 << 60.0 << 20.0 << 0;
  // The step is the nearest of 1, 2, 5 and 10 times a power of ten: a third of 10 to 5, five
  // sevenths to 1, a third of 50 to 20.
  QTest::newRow("step of a third of 10") << 0.0 << 10.0 << 4 << 0.0 << 10.0 << 5.0 << 0;
  QTest::newRow("step of five sevenths") << 0.0 << 5.0 << 8 << 0.0 << 5.0 << 1.0 << 0;
  QTest::newRow("step of a third of 50") << 0.0 << 50.0 << 4 << 0.0 << 60.0 << 20.0 << 0;
}

void AxisScaleTest::RoundStepsAndEnds() {
  QFETCH(double, low);
  QFETCH(double, high);
  QFETCH(int, ticks);
  QFETCH(double, scale_low);
  QFETCH(double, scale_high);
  QFETCH(double, step);
  QFETCH(int, decimals);
  const AxisScale scale = NiceScale(low, high, ticks);
  QCOMPARE(scale.step, step);
  QCOMPARE(scale.low, scale_low);
  QCOMPARE(scale.high, scale_high);
  QCOMPARE(scale.decimals, decimals);
  QVERIFY(scale.low <= low && high <= scale.high);
}

}  // namespace
}  // namespace terrak

QTEST_APPLESS_MAIN(terrak::AxisScaleTest)
#include "axis_scale_test.moc"
