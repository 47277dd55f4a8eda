// The sweep window's words around its chart: the progress bar follows the computation, counts
// keep their thousands apart, "Остановить" stops at once, the target note gives the swept
// input's unit, a note says when the swept input changes no result, and the chart is saved only
// when there is one.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "inputset/defaults.h"
#include "numtext/extended.h"
#include "support/gated_sweep.h"
#include "support/main_window_fixture.h"
#include "ui/radio_group.h"
#include "ui/sweep_loader.h"

namespace terrak {

namespace {

// A no-break space, as counts and units are set apart with it.
const QString kSpace(QChar(0x00A0));

// "10 000" as the window writes it.
QString Grouped(QString count) {
  return count.replace(' ', kSpace);
}

}  // namespace

class SweepProgressTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void init();
  void cleanup();

  void ProgressFollowsTheComputation_data();
  void ProgressFollowsTheComputation();
  void StopIsAtOnce();
  void TargetNoteGivesTheUnit_data();
  void TargetNoteGivesTheUnit();
  void InputThatChangesNothingIsSaid_data();
  void InputThatChangesNothingIsSaid();
  void SavingOnlyWithAChart();

 private:
  // Sets the range in the window's boxes and plots it, waiting for the chart unless gated.
  void Plot(Field input, const QString& from, const QString& to, const QString& step);
  QString Note() const { return window_->findChild<QLabel*>("Note")->text(); }
  QProgressBar* Progress() const { return window_->findChild<QProgressBar*>("Progress"); }
  // Both buttons, the picture's and the points', offered or not.
  void ExpectSaving(bool offered) const;

  std::unique_ptr<MainWindowFixture> main_;
  std::unique_ptr<GatedHost> host_;
  QWidget* window_ = nullptr;
};

void SweepProgressTest::init() {
  main_ = std::make_unique<MainWindowFixture>();
  host_ = std::make_unique<GatedHost>(main_->form);
  const CreateSweepWindowFunction create_window =
      LoadSweepModule({QString(TERRAK_SWEEP_MODULE_DIR)});
  window_ = create_window(*host_, &main_->form);
  QVERIFY(window_);
}

void SweepProgressTest::cleanup() {
  delete window_;
  window_ = nullptr;
  host_.reset();
  main_.reset();
}

void SweepProgressTest::ExpectSaving(bool offered) const {
  QCOMPARE(window_->findChild<QPushButton*>("SavePictureButton")->isEnabled(), offered);
  QCOMPARE(window_->findChild<QPushButton*>("SaveCsvButton")->isEnabled(), offered);
}

void SweepProgressTest::Plot(Field input, const QString& from, const QString& to,
                             const QString& step) {
  if (!window_->isVisible()) {
    QSignalSpy presented(window_, SIGNAL(Plotted()));
    QMetaObject::invokeMethod(window_, "Present");
    if (host_->last) host_->last->open = true;
    QTRY_VERIFY_WITH_TIMEOUT(presented.count() > 0, 60000);
  }
  auto* choice = window_->findChild<QComboBox*>("InputChoice");
  choice->setCurrentIndex(choice->findData(static_cast<int>(input)));
  QVERIFY(choice->currentIndex() >= 0);
  window_->findChild<QLineEdit*>("From")->setText(from);
  window_->findChild<QLineEdit*>("To")->setText(to);
  window_->findChild<QLineEdit*>("Step")->setText(step);
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  const int prepared = host_->prepared;
  QTest::mouseClick(window_->findChild<QPushButton*>("PlotButton"), Qt::LeftButton);
  if (host_->prepared > prepared) host_->last->open = true;
  QTRY_VERIFY_WITH_TIMEOUT(plotted.count() > 0, 60000);
}

void SweepProgressTest::ProgressFollowsTheComputation_data() {
  QTest::addColumn<QString>("to");
  QTest::addColumn<long long>("done");
  QTest::addColumn<QString>("done_text");
  QTest::addColumn<QString>("count_text");
  // Ray lengths 1 to TO by 0,01 m: (TO - 1) * 100 + 1 points.
  QTest::newRow("none yet, four digits") << "100" << 0LL << "0"
                                         << "9901";
  QTest::newRow("four digits each") << "100" << 9900LL << "9900"
                                    << "9901";
  QTest::newRow("five digits set apart")
      << "100,99" << 10000LL << Grouped("10 000") << Grouped("10 000");
  QTest::newRow("four of five digits") << "100,99" << 1234LL << "1234" << Grouped("10 000");
}

// The bar and its text follow the points computed while the computation goes on, and go when
// it ends.
void SweepProgressTest::ProgressFollowsTheComputation() {
  QFETCH(QString, to);
  QFETCH(long long, done);
  QFETCH(QString, done_text);
  QFETCH(QString, count_text);
  Plot(Field::RayLength, "1", "2", "1");
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  window_->findChild<QLineEdit*>("From")->setText("1");
  window_->findChild<QLineEdit*>("To")->setText(to);
  window_->findChild<QLineEdit*>("Step")->setText("0,01");
  QTest::mouseClick(window_->findChild<QPushButton*>("PlotButton"), Qt::LeftButton);
  GatedJob* job = host_->last;
  QVERIFY(Progress()->isVisibleTo(window_));
  QCOMPARE(Progress()->text(), "Расчет точек: 0 из " + count_text);
  job->claimed_done = done;
  QTRY_COMPARE(Progress()->text(), "Расчет точек: " + done_text + " из " + count_text);
  QCOMPARE(Progress()->value(), static_cast<int>(done));
  job->claimed_done = -1;
  job->open = true;
  QTRY_VERIFY_WITH_TIMEOUT(plotted.count() > 0, 60000);
  QVERIFY(!Progress()->isVisibleTo(window_));
  QVERIFY2(Note().startsWith("Точек: " + count_text + ", на графике: " + count_text + "."),
           qPrintable(Note()));
}

// "Остановить" tells the computation at once and can be pressed only once; the points done
// so far are counted with their thousands apart.
void SweepProgressTest::StopIsAtOnce() {
  Plot(Field::RayLength, "1", "2", "1");
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  window_->findChild<QLineEdit*>("To")->setText("100,99");
  window_->findChild<QLineEdit*>("Step")->setText("0,01");
  QTest::mouseClick(window_->findChild<QPushButton*>("PlotButton"), Qt::LeftButton);
  GatedJob* job = host_->last;
  auto* stop = window_->findChild<QPushButton*>("StopButton");
  QVERIFY(stop->isVisibleTo(window_) && stop->isEnabled());
  QTest::mouseClick(stop, Qt::LeftButton);
  // Told before the click returns, not at the window's next round.
  QVERIFY(job->stopped.load());
  QVERIFY(!stop->isEnabled());
  QTRY_VERIFY_WITH_TIMEOUT(plotted.count() > 0, 60000);
  QVERIFY2(Note().startsWith("Расчет остановлен: рассчитано точек 0 из " + Grouped("10 000") +
                             ", на графике: 0."),
           qPrintable(Note()));
}

void SweepProgressTest::TargetNoteGivesTheUnit_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("step");
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("said");
  // At the defaults one ray reaches 10 Ω at 16 m.
  QTest::newRow("metres") << static_cast<int>(Field::RayLength) << "1"
                          << "40"
                          << "1"
                          << "10"
                          << "«Общее сопротивление» не выше цели начиная с 16" + kSpace + "м.";
  QTest::newRow("a count has none") << static_cast<int>(Field::RayCount) << "1"
                                    << "4"
                                    << "1"
                                    << "1000"
                                    << "«Общее сопротивление» не выше цели начиная с 1.";
}

void SweepProgressTest::TargetNoteGivesTheUnit() {
  QFETCH(int, input);
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(QString, step);
  QFETCH(QString, target);
  QFETCH(QString, said);
  Plot(static_cast<Field>(input), from, to, step);
  window_->findChild<QLineEdit*>("Target")->setText(target);
  QVERIFY2(Note().contains(said), qPrintable(Note()));
}

void SweepProgressTest::InputThatChangesNothingIsSaid_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("setting");
  QTest::addColumn<bool>("said");
  const int rods = static_cast<int>(Field::RodCount);
  QTest::newRow("rod count, no rods") << rods << "" << true;
  QTest::newRow("rod count, with rods") << rods << "rods" << false;
  QTest::newRow("natural resistance, none chosen")
      << static_cast<int>(Field::NaturalResistance) << "" << true;
  QTest::newRow("natural resistance, chosen")
      << static_cast<int>(Field::NaturalResistance) << "natural" << false;
  QTest::newRow("strip width, a pipe") << static_cast<int>(Field::StripWidth) << "" << true;
  QTest::newRow("strip width, a strip") << static_cast<int>(Field::StripWidth) << "strip" << false;
  QTest::newRow("ray length") << static_cast<int>(Field::RayLength) << "" << false;
}

// An input that the calculation does not read at these inputs changes no result: the note says
// so rather than leave a flat line to puzzle over.
void SweepProgressTest::InputThatChangesNothingIsSaid() {
  QFETCH(int, input);
  QFETCH(QString, setting);
  QFETCH(bool, said);
  TForm1& form = main_->form;
  if (setting == "rods") form.CheckBox3->setChecked(true);
  if (setting == "natural") form.CheckBox2->setChecked(true);
  if (setting == "strip") form.RadioGroup1->ClickItem(1);
  Plot(static_cast<Field>(input), "1", "4", "1");
  QCOMPARE(Note().contains("не влияет на результаты"), said);
  if (said) {
    auto* choice = window_->findChild<QComboBox*>("InputChoice");
    const QString caption = choice->currentText().section(" (сейчас", 0, 0);
    QVERIFY2(Note().contains("«" + caption +
                             "» не влияет на результаты: при этих исходных данных расчет её не "
                             "использует."),
             qPrintable(Note()));
  }
}

// Nothing to save before a chart, while one is computed, after a range refused, after a run
// with no point to draw and after a stop with none done; a chart drawn can be saved.
void SweepProgressTest::SavingOnlyWithAChart() {
  ExpectSaving(false);
  QMetaObject::invokeMethod(window_, "Present");
  ExpectSaving(false);  // the first plot is under way
  host_->last->open = true;
  QTRY_VERIFY_WITH_TIMEOUT(!Progress()->isVisible(), 60000);
  ExpectSaving(true);

  Plot(Field::RayLength, "5", "1", "1");  // refused: the range runs backwards
  ExpectSaving(false);
  Plot(Field::RayLength, "1", "10", "1");
  ExpectSaving(true);

  main_->form.Edit10->setText("x");  // every point fails on the depth
  Plot(Field::RayLength, "1", "10", "1");
  ExpectSaving(false);
  main_->form.Edit10->setText("0,8");

  window_->findChild<QLineEdit*>("To")->setText("20");
  QTest::mouseClick(window_->findChild<QPushButton*>("PlotButton"), Qt::LeftButton);
  ExpectSaving(false);
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  QTest::mouseClick(window_->findChild<QPushButton*>("StopButton"), Qt::LeftButton);
  QTRY_VERIFY_WITH_TIMEOUT(plotted.count() > 0, 60000);
  ExpectSaving(false);
}

}  // namespace terrak

QTEST_MAIN(terrak::SweepProgressTest)
#include "sweep_progress_test.moc"
