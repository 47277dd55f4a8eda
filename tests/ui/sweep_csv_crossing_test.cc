// The sweep window's CSV of points is what terrak-batch writes for the same inputs, swept over
// the same range, in the same columns: the header, the error cells and, where no run writes an
// input back, every cell, with either decimal mark. Both take their columns and cells from one
// model (inputset/columns.h, inputset/cells.h).
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "batch_program.h"
#include "calc/control_names.h"
#include "inputset/columns.h"
#include "inputset/saved_file.h"
#include "inputset/window_copy.h"
#include "numtext/extended.h"
#include "support/main_window_fixture.h"
#include "ui/sweep_host.h"
#include "ui/window_adapter.h"

namespace terrak {

class SweepCsvCrossingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void TheWindowsPointsAreTheBatchsRows_data();
  void TheWindowsPointsAreTheBatchsRows();
};

void SweepCsvCrossingTest::TheWindowsPointsAreTheBatchsRows_data() {
  QTest::addColumn<char>("mark");
  QTest::newRow("decimal comma") << ',';
  QTest::newRow("decimal point") << '.';
}

void SweepCsvCrossingTest::TheWindowsPointsAreTheBatchsRows() {
  QFETCH(char, mark);
  MainWindowFixture fixture(mark);
  TForm1& form = fixture.form;
  form.Edit2->setText("4");
  form.Edit13->setText("3");
  form.CheckBox3->setChecked(true);
  // A text that needs quoting in a field no run reads here, a level and an object's name.
  form.Edit16->setText("a;\"b,");
  form.SetLevel(ProtectionLevel::II);
  form.SetObjectName("Склад; \"Север\"");

  // The sweep as the window runs it, from a ray length of 0, where the run divides by zero.
  FormSweepHost host(form);
  const QString m(QChar::fromLatin1(mark));
  QString refused;
  const std::unique_ptr<SweepJob> job =
      host.Prepare(Field::RayLength, "0", "1" + m + "5", "0" + m + "5", &refused);
  QVERIFY2(job, qPrintable(refused));
  job->Compute();
  const SweepRun run = job->TakeRun();
  QCOMPARE(run.points.size(), std::size_t{4});
  QVERIFY(run.points[0].Failed());
  const QByteArray points = host.PointsCsv(Field::RayLength, run);

  // The same inputs saved, and swept by the batch over the sweep's columns.
  WindowAdapter window(form);
  InputSet set = TakeInputSet(window, mark);
  set.protection_level = form.Level();
  set.object_name = form.ObjectName().toStdString();
  QTemporaryDir folder;
  const QString path = folder.filePath("site.terrak");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(QByteArray::fromStdString(WriteSavedFile(set)));
  file.close();
  QStringList names;
  for (const Column& column : SweepColumns(Field::RayLength)) {
    names << QString::fromUtf8(ColumnName(column).data(),
                               static_cast<qsizetype>(ColumnName(column).size()));
  }
  const BatchRun batch = RunBatch({"-q", "--decimal-mark", m, "--sweep", "ray_length=0:1,5:0,5",
                                   "--columns", names.join(','), path});
  QCOMPARE(batch.exit_code, 1);  // a row failed
  QCOMPARE(batch.err, QString());

  const QList<QByteArray> window_lines = points.split('\n');
  const QList<QByteArray> batch_lines = batch.out.split('\n');
  QCOMPARE(window_lines.size(), 6);  // the header, four points, and the end of the last line
  // The header, and the error cell of the failed point, which the rows below also hold.
  QCOMPARE(window_lines[0], batch_lines[0]);
  const char separator = mark == ',' ? ';' : ',';
  const QByteArray error_cell =
      separator + QByteArray("Floating point division by zero") + separator;
  QVERIFY2(window_lines[1].contains(error_cell), window_lines[1].constData());
  // Every cell: the points are the batch's rows.
  QCOMPARE(points, batch.out);
  QVERIFY(points.contains("\"Склад; \"\"Север\"\"\""));
}

}  // namespace terrak

QTEST_MAIN(terrak::SweepCsvCrossingTest)
#include "sweep_csv_crossing_test.moc"
