// The sweep window, loaded from its module as the program loads it: the plotted points are the
// single runs at the grid's points, a failing point is left out and named in Russian, the target
// line and what the note says of it, the texts of a hovered point and of the input list always
// those of what is on screen, the axis from the data, the picture with the fixed inputs and the
// points written to files, and the points computed off the window's thread, with a progress bar
// and a way to stop.
#include <qcustomplot.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <atomic>
#include <cstdlib>
#include <optional>
#include <set>

#include "batch/run/row_computer.h"
#include "calc/cross_check.h"
#include "calc/go.h"
#include "calc/memory_window.h"
#include "calc/ohms_text.h"
#include "calc/run_policy.h"
#include "inputset/csv_text.h"
#include "inputset/defaults.h"
#include "inputset/set_window.h"
#include "inputset/window_copy.h"
#include "numtext/extended.h"
#include "numtext/numtext.h"
#include "recording_reporter.h"
#include "support/decimal_mark_scope.h"
#include "support/gated_sweep.h"
#include "ui/calculation_report.h"
#include "ui/checks_panel.h"
#include "ui/combo_box.h"
#include "ui/main_window.h"
#include "ui/module_directories.h"
#include "ui/radio_group.h"
#include "ui/sweep_host.h"
#include "ui/sweep_loader.h"
#include "ui/sweep_module.h"
#include "ui/window_adapter.h"

namespace terrak {
namespace {

using enum Field;

// The results of one plain run of Go with the window's defaults, four rays and three rods
// (as the test's main window is set), and `input` set to `text`. A run that stops leaves its
// earlier writes.
MemoryWindow SingleRun(Field input, const std::string& text, char mark = ',') {
  MemoryWindow window = WindowOf(DefaultInputSet(mark));
  window.Value(RayCount) = "4";
  window.Value(Switch::Reinforce) = true;
  window.Value(RodCount) = "3";
  window.Value(input) = text;
  try {
    Go(window);
  } catch (const EMathError&) {
    ResetArithmetic();
  }
  return window;
}

// The main electrode's cross-check at the single run of SingleRun on the layout's page; none after
// an error.
std::optional<CrossCheck> MainCheckAt(Field input, const std::string& text, int layout = 0) {
  MemoryWindow window = WindowOf(DefaultInputSet(','));
  window.Value(RayCount) = "4";
  window.Value(Switch::Reinforce) = true;
  window.Value(RodCount) = "3";
  window.Value(Choice::Layout) = layout;
  window.Value(input) = text;
  struct Keep : CalculationListener {
    void Finished(const CalculationRecord& record) override { cross = FindCrossChecks(record); }
    CrossChecks cross;
  } keep;
  try {
    Go(window, &keep);
  } catch (const EMathError&) {
    ResetArithmetic();
    return std::nullopt;
  }
  return keep.cross.main;
}

// The main electrode's independent value at the single run of SingleRun; none without a formula
// or after an error.
std::optional<double> IndependentAt(Field input, const std::string& text) {
  const std::optional<CrossCheck> main = MainCheckAt(input, text);
  if (!main || !main->HasIndependent()) return std::nullopt;
  return main->independent;
}

double NumberOf(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

// A curve's points in the order it holds them.
QList<QPointF> PointsOf(const QCPCurve* curve) {
  QList<QPointF> points;
  for (const QCPCurveData& data : *curve->data()) points.append({data.key, data.value});
  return points;
}

}  // namespace

class SweepWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ResetArithmetic(); }
  void init();
  void cleanup();

  void ModuleIsFoundWhereTheProgramLooks();
  void MissingModuleIsReportedInRussian();
  void SeriesAreTheSingleRunsAsSteps();
  void FailingPointsAreLeftOutAndNamed();
  void BadRangeIsShownAndNothingPlotted();
  void TargetLine();
  void HoverShowsTheExactTexts_data();
  void HoverShowsTheExactTexts();
  void PointsAsCsv_data();
  void PointsAsCsv();
  void PictureAsPng();
  void FailedSavesLeaveNothingAndSaySo_data();
  void FailedSavesLeaveNothingAndSaySo();
  void PresentTakesTheMainWindowAsItIsNow();
  void InputListFollowsTheMainWindow();
  void PointInfoBelongsToTheChartShown();
  void AxisFromTheData_data();
  void AxisFromTheData();
  void TargetNeverReached();
  void TargetLineWithASinglePoint();
  void InputNamesAreDistinct();
  void MessagesInRussian();
  void FixedInputsUnderTheChart();
  void ComputedOffTheWindowsThread();
  void StopKeepsThePointsComputed();
  void TenThousandPoints();
  void IndependentValueAsADashedCurve();
  void NoIndependentCurveWithoutAFormula();
  void ComparedValueBesideTheIndependent_data();
  void ComparedValueBesideTheIndependent();
  void IndependentValueSaidAlikeEverywhere_data();
  void IndependentValueSaidAlikeEverywhere();

 private:
  void Open(char mark, bool gated = false);
  // Plots the range and waits until the chart, or the note refusing the range, is on screen.
  void Sweep(Field input, const QString& from, const QString& to, const QString& step);
  void WaitForPlot(QSignalSpy& plotted);
  template <class Series>
  QList<Series*> SeriesNamed(const QString& name) const;
  void Hover(const QCPCurve* curve, int index) const;
  QString NoteText() const { return window_->findChild<QLabel*>("Note")->text(); }

  std::optional<DecimalMarkScope> mark_;
  RecordingReporter* reporter_ = nullptr;
  TForm1* form_ = nullptr;
  FormSweepHost* host_ = nullptr;
  GatedHost* gated_host_ = nullptr;
  QWidget* window_ = nullptr;
};

void SweepWindowTest::init() {
  Open(',');
}

// A main window made under `mark`, set as SingleRun runs, and a sweep window over it; with
// `gated`, its jobs wait for the test.
void SweepWindowTest::Open(char mark, bool gated) {
  mark_.emplace(mark);
  reporter_ = new RecordingReporter;
  form_ = new TForm1(*reporter_);
  form_->Edit2->setText("4");
  form_->CheckBox3->setChecked(true);
  form_->Edit13->setText("3");
  gated_host_ = gated ? new GatedHost(*form_) : nullptr;
  host_ = gated ? gated_host_ : new FormSweepHost(*form_);
  const CreateSweepWindowFunction create_window =
      LoadSweepModule({QString(TERRAK_SWEEP_MODULE_DIR)});
  window_ = create_window(*host_, form_);
  QVERIFY(window_);
  QVERIFY(window_->isWindow());
  QVERIFY(!window_->isVisible());
}

void SweepWindowTest::cleanup() {
  delete window_;
  delete host_;
  delete form_;
  delete reporter_;
  window_ = nullptr;
  host_ = gated_host_ = nullptr;
  form_ = nullptr;
  reporter_ = nullptr;
  mark_.reset();
}

void SweepWindowTest::Sweep(Field input, const QString& from, const QString& to,
                            const QString& step) {
  QSignalSpy presented(window_, SIGNAL(Plotted()));
  QMetaObject::invokeMethod(window_, "Present");
  WaitForPlot(presented);
  auto* choice = window_->findChild<QComboBox*>("InputChoice");
  choice->setCurrentIndex(choice->findData(static_cast<int>(input)));
  QVERIFY(choice->currentIndex() >= 0);
  window_->findChild<QLineEdit*>("From")->setText(from);
  window_->findChild<QLineEdit*>("To")->setText(to);
  window_->findChild<QLineEdit*>("Step")->setText(step);
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  QTest::mouseClick(window_->findChild<QPushButton*>("PlotButton"), Qt::LeftButton);
  WaitForPlot(plotted);
}

void SweepWindowTest::WaitForPlot(QSignalSpy& plotted) {
  QTRY_VERIFY_WITH_TIMEOUT(plotted.count() > 0, 60000);
  QVERIFY(!window_->findChild<QProgressBar*>("Progress")->isVisible());
}

template <class Series>
QList<Series*> SweepWindowTest::SeriesNamed(const QString& name) const {
  QList<Series*> found;
  auto* chart = window_->findChild<QCustomPlot*>("Chart");
  for (int i = 0; i < chart->plottableCount(); ++i) {
    if (chart->plottable(i)->objectName() == name)
      found << qobject_cast<Series*>(chart->plottable(i));
  }
  return found;
}

// Moves the pointer onto the point `index` of `curve`, as a person points at it.
void SweepWindowTest::Hover(const QCPCurve* curve, int index) const {
  auto* chart = window_->findChild<QCustomPlot*>("Chart");
  const QPointF point = PointsOf(curve).value(index);
  const QPointF at(chart->xAxis->coordToPixel(point.x()), chart->yAxis->coordToPixel(point.y()));
  QMouseEvent move(QEvent::MouseMove, at, chart->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(chart, &move);
}

void SweepWindowTest::ModuleIsFoundWhereTheProgramLooks() {
  const QStringList directories = ModuleDirectories("/opt/terrak/bin");
  QCOMPARE(directories.value(0), "/opt/terrak/bin");
  QVERIFY(directories.value(1).startsWith("/opt/terrak/"));
  QVERIFY(directories.value(1).endsWith("/terrak"));
  // The first folder that holds it wins; a folder without it is passed over.
  const CreateSweepWindowFunction create_window =
      LoadSweepModule({"/nonexistent", QString(TERRAK_SWEEP_MODULE_DIR)});
  QVERIFY(create_window != nullptr);
  QVERIFY(create_window == LoadSweepModule({QString(TERRAK_SWEEP_MODULE_DIR)}));
}

void SweepWindowTest::MissingModuleIsReportedInRussian() {
  try {
    LoadSweepModule({"/nonexistent"});
    QFAIL("loaded from nowhere");
  } catch (const Exception& e) {
    const QString message = QString::fromStdString(e.Message());
    QVERIFY2(message.startsWith("Модуль графиков terrak_sweep"), qPrintable(message));
    QVERIFY2(message.contains("не найден") && message.contains("/nonexistent"),
             qPrintable(message));
  }
  // The test program's folder has no module beside it, so the menu item reports just that.
  form_->SweepAction()->trigger();
  QCOMPARE(reporter_->reports.size(), 1);
  QVERIFY2(reporter_->reports[0].contains("не найден"), qPrintable(reporter_->reports[0]));
}

void SweepWindowTest::SeriesAreTheSingleRunsAsSteps() {
  Sweep(RayLength, "1", "40", "1");
  QVERIFY(window_->isVisible());
  QCOMPARE(reporter_->reports, QStringList());
  for (Field curve : {TotalResistance, MainImpulseResistance}) {
    const QString key = host_->Key(curve);
    const QList<QCPCurve*> points = SeriesNamed<QCPCurve>("Points" + key);
    QCOMPARE(points.size(), 1);
    const QList<QPointF> plotted = PointsOf(points[0]);
    QCOMPARE(plotted.size(), 40);
    QList<QPointF> outline;
    for (int i = 0; i < 40; ++i) {
      const std::string text = SingleRun(RayLength, std::to_string(i + 1)).Value(curve);
      QCOMPARE(plotted[i], QPointF(i + 1, NumberOf(text)));
      if (i > 0) outline.append({double(i + 1), outline.back().y()});
      outline.append(plotted[i]);
    }
    // Held to the next point, then a jump: the table's steps stay steps, never a spline.
    const QList<QCPCurve*> steps = SeriesNamed<QCPCurve>("Steps" + key);
    QCOMPARE(steps.size(), 1);
    QCOMPARE(steps[0]->lineStyle(), QCPCurve::lsLine);
    QCOMPARE(PointsOf(steps[0]), outline);
  }
  // The table's steps are in the data: the impulse resistance rises somewhere as the rays grow.
  const QList<QPointF> impulse =
      PointsOf(SeriesNamed<QCPCurve>("Pointsmain_impulse_resistance")[0]);
  bool rises = false;
  for (int i = 1; i < impulse.size(); ++i) rises = rises || impulse[i].y() > impulse[i - 1].y();
  QVERIFY(rises);
  QCOMPARE(NoteText(), "Точек: 40, на графике: 40.");
}

void SweepWindowTest::FailingPointsAreLeftOutAndNamed() {
  // A count of 0 rays divides by zero; the points on both sides are plotted.
  Sweep(RayCount, "-2", "3", "1");
  const QList<QPointF> plotted = PointsOf(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]);
  QList<qreal> xs;
  for (const QPointF& p : plotted) xs << p.x();
  QCOMPARE(xs, (QList<qreal>{-2, -1, 1, 2, 3}));
  for (const QPointF& p : plotted) {
    const std::string text = std::to_string(static_cast<int>(p.x()));
    QCOMPARE(p.y(), NumberOf(SingleRun(RayCount, text).Value(TotalResistance)));
  }
  // The line breaks at the gap instead of bridging it.
  const QList<QCPCurve*> steps = SeriesNamed<QCPCurve>("Stepstotal_resistance");
  QCOMPARE(steps.size(), 2);
  QCOMPARE(PointsOf(steps[0]).last().x(), -1.0);
  QCOMPARE(PointsOf(steps[1]).first().x(), 1.0);
  QCOMPARE(NoteText(),
           "Точек: 6, на графике: 5. Не рассчитаны и пропущены: 1 "
           "(0: деление на ноль).");
  QCOMPARE(reporter_->reports, QStringList());

  // More failures than the note names: the rest are counted.
  Sweep(RayLength, "-5", "2", "1");
  QCOMPARE(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]->dataCount(), 2);
  QVERIFY2(NoteText().startsWith("Точек: 8, на графике: 2. Не рассчитаны и пропущены: 6 (-5: "),
           qPrintable(NoteText()));
  QVERIFY2(NoteText().endsWith("; …)."), qPrintable(NoteText()));
}

void SweepWindowTest::BadRangeIsShownAndNothingPlotted() {
  Sweep(RayLength, "1", "40", "1");
  Sweep(RayLength, "1", "40", "0");
  QCOMPARE(NoteText(), "Шаг не может быть равен нулю");
  QVERIFY(SeriesNamed<QCPCurve>("Pointstotal_resistance").isEmpty());
  QVERIFY(SeriesNamed<QCPCurve>("Stepstotal_resistance").isEmpty());
  Sweep(RayLength, "1", "x", "1");
  QCOMPARE(NoteText(), "Конец диапазона «x» не является числом");
}

void SweepWindowTest::TargetLine() {
  Sweep(RayLength, "1", "40", "1");
  auto* target = window_->findChild<QLineEdit*>("Target");
  QVERIFY(SeriesNamed<QCPCurve>("TargetLine").isEmpty());
  target->setText("10");
  QList<QCPCurve*> line = SeriesNamed<QCPCurve>("TargetLine");
  QCOMPARE(line.size(), 1);
  QCOMPARE(PointsOf(line[0]), (QList<QPointF>{{1, 10}, {40, 10}}));
  QCOMPARE(line[0]->name(), "Цель: 10 Ом");
  // The ray length from which on each curve stays at or below 10 ohms, from the single runs.
  QString from_total, from_impulse;
  bool total_below = true, impulse_below = true;
  for (int length = 40; length >= 1; --length) {
    const MemoryWindow run = SingleRun(RayLength, std::to_string(length));
    total_below = total_below && NumberOf(run.Value(TotalResistance)) <= 10;
    impulse_below = impulse_below && NumberOf(run.Value(MainImpulseResistance)) <= 10;
    if (total_below) from_total = QString::number(length);
    if (impulse_below) from_impulse = QString::number(length);
  }
  // The ray length with its unit, a no-break space between.
  QCOMPARE(NoteText(), QString("Точек: 40, на графике: 40. «Общее сопротивление» не выше цели "
                               "начиная с %1\u00a0м. «Rи основн» не выше цели начиная с %2\u00a0м.")
                           .arg(from_total, from_impulse));
  target->setText("2,5");
  QCOMPARE(PointsOf(SeriesNamed<QCPCurve>("TargetLine")[0]).first().y(), 2.5);
  target->setText("abc");
  QVERIFY(SeriesNamed<QCPCurve>("TargetLine").isEmpty());
  QVERIFY(NoteText().endsWith("Цель «abc» не является числом."));
  target->setText("");
  QVERIFY(SeriesNamed<QCPCurve>("TargetLine").isEmpty());
  QCOMPARE(NoteText(), "Точек: 40, на графике: 40.");
}

void SweepWindowTest::HoverShowsTheExactTexts_data() {
  QTest::addColumn<char>("mark");
  QTest::newRow("decimal comma") << ',';
  QTest::newRow("decimal point") << '.';
}

// The point under the pointer: its input as the range gives it, and each result's digits as its
// field holds them, with the window's decimal mark and without the field's padding.
void SweepWindowTest::HoverShowsTheExactTexts() {
  QFETCH(char, mark);
  cleanup();
  Open(mark);
  const QString point(QChar::fromLatin1(mark));
  Sweep(RayLength, "0" + point + "5", "3", "0" + point + "5");
  QCPCurve* points = SeriesNamed<QCPCurve>("Pointsmain_impulse_resistance")[0];
  Hover(points, 2);
  const MemoryWindow run = SingleRun(RayLength, "1" + std::string(1, mark) + "5", mark);
  const auto number = [&](Field result) {
    return QString::fromStdString(run.Value(result)).trimmed().replace('.', point);
  };
  QCOMPARE(window_->findChild<QLabel*>("PointInfo")->text(),
           "Длина лучей, м = 1" + point + "5    Общее сопротивление: " + number(TotalResistance) +
               "    Rи основн: " + number(MainImpulseResistance));
  // Rods give a total with two decimals in eight places: the padding is the field's, not the
  // number's.
  QVERIFY(run.Value(TotalResistance).starts_with("    "));
  QVERIFY(run.Value(TotalResistance).find('.') != std::string::npos);
}

void SweepWindowTest::PointsAsCsv_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("separator");
  QTest::newRow("decimal comma") << ',' << ";";
  QTest::newRow("decimal point") << '.' << ",";
}

void SweepWindowTest::PointsAsCsv() {
  QFETCH(char, mark);
  QFETCH(QString, separator);
  cleanup();
  Open(mark);
  // A text that needs quoting, in a field no run reads here.
  form_->Edit16->setText("a;\"b,");
  Sweep(RayLength, "0", "1,5", "0,5");
  QTemporaryDir folder;
  const QString path = folder.filePath("points.csv");
  bool saved = false;
  QVERIFY(QMetaObject::invokeMethod(window_, "SaveCsv", Q_RETURN_ARG(bool, saved),
                                    Q_ARG(QString, path)));
  QVERIFY(saved);
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  // Lines end as terrak-batch's do.
  QVERIFY(!bytes.contains('\r'));
  QVERIFY(bytes.endsWith(QByteArray::fromStdString(std::string(kCsvLineEnd))));
  const QStringList lines = QString::fromUtf8(bytes).split("\n");
  QCOMPARE(lines.size(), 6);  // the header, four points, and the end of the last line
  QCOMPARE(lines[5], "");
  const QString header = lines[0];
  QVERIFY2(
      header.startsWith(QStringList{
          "ray_length", "total_resistance", "electrode_current", "impulse_coefficient",
          "main_impulse_resistance", "main_resistance", "rod_impulse_coefficient", "rod_resistance",
          "rod_utilization_factor", "rod_impulse_resistance", "error", "soil_resistivity"}
                            .join(separator)),
      qPrintable(header));
  QVERIFY(!header.contains(separator + "ray_length"));
  QVERIFY(header.endsWith(QStringList{"section", "contour_shape", "layout", "rod_soil_resistivity",
                                      "angle_steel", "natural_grounding", "reinforce"}
                              .join(separator)));
  const QString quoted = "\"a;\"\"b,\"";
  const QString depth = mark == ',' ? "0,8" : "0.8";
  const QString texts[] = {"0", "0" + QString(QChar(mark)) + "5", "1",
                           "1" + QString(QChar(mark)) + "5"};
  for (int i = 0; i < 4; ++i) {
    const MemoryWindow run = SingleRun(RayLength, texts[i].toStdString(), mark);
    QStringList expected{texts[i]};
    // The results as a spreadsheet of the window's locale reads them: its mark, no padding.
    for (int f = static_cast<int>(kFirstResult); f < kFieldCount; ++f) {
      expected << QString::fromStdString(SpreadsheetNumber(run.Value(static_cast<Field>(f)), mark));
    }
    expected << (i == 0 ? "Floating point division by zero" : "");
    expected << "100"
             << "80" << depth;
    QVERIFY2(lines[i + 1].startsWith(expected.join(separator) + separator),
             qPrintable(lines[i + 1]));
    QVERIFY(lines[i + 1].contains(separator + quoted + separator));
    QVERIFY2(!lines[i + 1].contains(separator + " "), qPrintable(lines[i + 1]));
    QVERIFY(lines[i + 1].endsWith(
        QStringList{"pipe", "diameter", "horizontal", "100", "false", "false", "true"}.join(
            separator)));
  }
}

void SweepWindowTest::PictureAsPng() {
  Sweep(RayLength, "1", "40", "1");
  QTemporaryDir folder;
  const QString path = folder.filePath("sweep.png");
  bool saved = false;
  QVERIFY(QMetaObject::invokeMethod(window_, "SavePicture", Q_RETURN_ARG(bool, saved),
                                    Q_ARG(QString, path)));
  QVERIFY(saved);
  const QImage picture(path, "PNG");
  QVERIFY(!picture.isNull());
  // The chart, and the fixed inputs under it.
  QCOMPARE(picture.size(), window_->findChild<QWidget*>("Picture")->size());
  QVERIFY(picture.height() > window_->findChild<QCustomPlot*>("Chart")->height());
  // Not a blank picture: the curves' colour is in it.
  bool blue = false;
  for (int y = 0; y < picture.height() && !blue; ++y) {
    for (int x = 0; x < picture.width() && !blue; ++x)
      blue = picture.pixelColor(x, y) == QColor(0x1f, 0x5f, 0xbf);
  }
  QVERIFY(blue);
  QVERIFY(!QMetaObject::invokeMethod(window_, "SavePicture", Q_RETURN_ARG(bool, saved),
                                     Q_ARG(QString, "/nonexistent/sweep.png")) ||
          !saved);
}

void SweepWindowTest::FailedSavesLeaveNothingAndSaySo_data() {
  QTest::addColumn<QString>("target");  // inside the test's folder
  QTest::newRow("missing folder") << "gone/sweep";
  QTest::newRow("the path is a folder") << "taken";
  QTest::newRow("the folder is a file") << "plain/sweep";
}

// A file that cannot be written is no file at all: the note says why, and neither a part of it
// nor a temporary file stays behind; a folder in its place is left as it was.
void SweepWindowTest::FailedSavesLeaveNothingAndSaySo() {
  QFETCH(QString, target);
  Sweep(RayLength, "1", "3", "1");
  QTemporaryDir folder;
  QVERIFY(QDir(folder.path()).mkpath("taken.csv"));
  QVERIFY(QDir(folder.path()).mkpath("taken.png"));
  QFile plain(folder.filePath("plain"));
  QVERIFY(plain.open(QIODevice::WriteOnly));
  QCOMPARE(plain.write("kept"), 4);
  plain.close();
  const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  auto* note = window_->findChild<QLabel*>("Note");
  const struct {
    const char* method;
    const char* suffix;
    const char* said;
  } saves[] = {{"SaveCsv", ".csv", "Не удалось записать точки в файл "},
               {"SavePicture", ".png", "Не удалось записать рисунок в файл "}};
  for (const auto& save : saves) {
    const QString path = folder.filePath(target + save.suffix);
    bool saved = true;
    QVERIFY(QMetaObject::invokeMethod(window_, save.method, Q_RETURN_ARG(bool, saved),
                                      Q_ARG(QString, path)));
    QVERIFY2(!saved, save.method);
    QVERIFY2(note->text().startsWith(save.said + path), qPrintable(note->text()));
  }
  QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
  QVERIFY(QFileInfo(folder.filePath("taken.csv")).isDir());
  QVERIFY(QDir(folder.filePath("taken.csv")).isEmpty());
  QVERIFY(plain.open(QIODevice::ReadOnly));
  QCOMPARE(plain.readAll(), QByteArray("kept"));
}

void SweepWindowTest::PresentTakesTheMainWindowAsItIsNow() {
  Sweep(RayLength, "1", "3", "1");
  const double before = PointsOf(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]).first().y();
  form_->Edit10->setText("0,5");
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  QMetaObject::invokeMethod(window_, "Present");
  WaitForPlot(plotted);
  auto* choice = window_->findChild<QComboBox*>("InputChoice");
  QCOMPARE(choice->currentData().toInt(), static_cast<int>(RayLength));
  QCOMPARE(choice->itemText(choice->findData(static_cast<int>(Depth))), "Глубина, м (сейчас 0,5)");
  // Every number input by what it is; the two widths told apart.
  QCOMPARE(choice->count(), static_cast<int>(kFirstResult));
  QCOMPARE(choice->itemText(choice->findData(static_cast<int>(StripWidth))),
           "Ширина полосы, см (сейчас 4)");
  MemoryWindow expected = SingleRun(Depth, "0,5");
  const double after = PointsOf(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]).first().y();
  QVERIFY(after != before);
  QCOMPARE(after, NumberOf(expected.Value(TotalResistance)));
}

// "(сейчас N)" tells the main window's text as it is now, also while the sweep window is open
// and when the calculation writes a diameter back.
void SweepWindowTest::InputListFollowsTheMainWindow() {
  Sweep(RayLength, "1", "3", "1");
  auto* choice = window_->findChild<QComboBox*>("InputChoice");
  const auto item = [&](Field field) {
    return choice->itemText(choice->findData(static_cast<int>(field)));
  };
  QCOMPARE(item(Depth), "Глубина, м (сейчас 0,8)");
  form_->Edit10->setText("1,25");
  QTRY_COMPARE(item(Depth), "Глубина, м (сейчас 1,25)");
  // The chosen input stays chosen.
  QCOMPARE(choice->currentData().toInt(), static_cast<int>(RayLength));
  form_->RadioGroup1->ClickItem(1);
  form_->Button1->click();
  QTRY_COMPARE(item(ElectrodeDiameter), "Диаметр стержня, см (сейчас 1,42729929292222)");
}

// What the pointer showed belongs to the chart it pointed at: a new plot, or a range refused,
// takes it away.
void SweepWindowTest::PointInfoBelongsToTheChartShown() {
  auto* info = window_->findChild<QLabel*>("PointInfo");
  const QString hint = info->text();
  Sweep(RayLength, "1", "5", "1");
  QCPCurve* points = SeriesNamed<QCPCurve>("Pointstotal_resistance")[0];
  Hover(points, 1);
  QVERIFY(info->text().startsWith("Длина лучей, м = 2"));
  Sweep(Depth, "0,5", "1", "0,1");
  QCOMPARE(info->text(), hint);
  points = SeriesNamed<QCPCurve>("Pointstotal_resistance")[0];
  Hover(points, 0);
  QVERIFY(info->text().startsWith("Глубина, м = 0,5"));
  Sweep(Depth, "1", "x", "1");
  QCOMPARE(info->text(), hint);
}

void SweepWindowTest::AxisFromTheData_data() {
  QTest::addColumn<int>("input");
  QTest::addColumn<QString>("from");
  QTest::addColumn<QString>("to");
  QTest::addColumn<QString>("step");
  // Values from about 3 to about 400 ohms: the axis once ran from -100.
  QTest::newRow("positive, far from zero") << int(RayLength) << "1"
                                           << "40"
                                           << "1";
  QTest::newRow("positive, one point") << int(RayLength) << "5"
                                       << "5"
                                       << "1";
  // A depth far below the rays' length makes the spreading resistance negative.
  QTest::newRow("negative") << int(Depth) << "100"
                            << "1000"
                            << "100";
}

// The y axis holds every value; it crosses zero only where the values do.
void SweepWindowTest::AxisFromTheData() {
  QFETCH(int, input);
  QFETCH(QString, from);
  QFETCH(QString, to);
  QFETCH(QString, step);
  form_->CheckBox3->setChecked(false);
  Sweep(static_cast<Field>(input), from, to, step);
  double low = 1e300, high = -1e300;
  for (const char* name : {"Pointstotal_resistance", "Pointsmain_impulse_resistance"}) {
    for (const QPointF& p : PointsOf(SeriesNamed<QCPCurve>(name)[0])) {
      low = std::min(low, p.y());
      high = std::max(high, p.y());
    }
  }
  QVERIFY(low <= high);
  QCPAxis* y = window_->findChild<QCustomPlot*>("Chart")->yAxis;
  QVERIFY(y);
  QVERIFY2(y->range().lower <= low && high <= y->range().upper,
           qPrintable(QString("%1..%2 in %3..%4")
                          .arg(low)
                          .arg(high)
                          .arg(y->range().lower)
                          .arg(y->range().upper)));
  if (low >= 0) QVERIFY2(y->range().lower >= 0, qPrintable(QString::number(y->range().lower)));
  if (high <= 0) QVERIFY2(y->range().upper <= 0, qPrintable(QString::number(y->range().upper)));
  if (QTest::currentDataTag() == QString("negative")) QVERIFY(high < 0);
}

// A curve that is above the target everywhere, or at the end of the range, is named so.
void SweepWindowTest::TargetNeverReached() {
  Sweep(RayLength, "1", "10", "1");
  auto* target = window_->findChild<QLineEdit*>("Target");
  target->setText("0,001");
  QCOMPARE(NoteText(),
           "Точек: 10, на графике: 10. «Общее сопротивление» выше цели во всех "
           "точках. «Rи основн» выше цели во всех точках.");
  QCOMPARE(SeriesNamed<QCPCurve>("TargetLine").size(), 1);
  // Below somewhere, above at the end: the impulse resistance rises where the ray length enters
  // a longer band of the impulse table.
  Sweep(RayLength, "1", "10", "1");
  const QList<QPointF> impulse =
      PointsOf(SeriesNamed<QCPCurve>("Pointsmain_impulse_resistance")[0]);
  double lowest = impulse[0].y();
  for (const QPointF& p : impulse) lowest = std::min(lowest, p.y());
  QVERIFY2(impulse.last().y() > lowest, "no rise at the end of the range");
  target->setText(QString::number(lowest, 'f', 10).replace('.', ','));
  QVERIFY2(NoteText().contains("«Rи основн» выше цели в конце диапазона."), qPrintable(NoteText()));
}

// One point: the target line is drawn across the axis all the same.
void SweepWindowTest::TargetLineWithASinglePoint() {
  Sweep(RayLength, "7", "7", "1");
  QCOMPARE(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]->dataCount(), 1);
  window_->findChild<QLineEdit*>("Target")->setText("10");
  const QList<QCPCurve*> line = SeriesNamed<QCPCurve>("TargetLine");
  QCOMPARE(line.size(), 1);
  const QList<QPointF> points = PointsOf(line[0]);
  QCOMPARE(points.size(), 2);
  QVERIFY(points[0].x() < 7 && 7 < points[1].x());
  QCOMPARE(points[0].y(), 10.0);
  QCOMPARE(points[1].y(), 10.0);
}

// Each input in the list says which one it is: no two share a name.
void SweepWindowTest::InputNamesAreDistinct() {
  QMetaObject::invokeMethod(window_, "Present");
  auto* choice = window_->findChild<QComboBox*>("InputChoice");
  std::set<QString> names;
  for (int i = 0; i < choice->count(); ++i) {
    const QString name = choice->itemText(i).section(" (сейчас ", 0, 0);
    QVERIFY2(names.insert(name).second, qPrintable(name));
    QVERIFY2(!name.endsWith(','), qPrintable(name));
  }
  const auto item = [&](Field field) {
    return choice->itemText(choice->findData(static_cast<int>(field))).section(" (сейчас ", 0, 0);
  };
  QCOMPARE(item(StripWidth), "Ширина полосы, см");
  QCOMPARE(item(ContourWidth), "Ширина контура, м");
  QCOMPARE(item(ContourLength), "Длина контура, м");
  QCOMPARE(item(StripThickness), "Толщина полосы, см");
}

// The calculation's messages, English in the main window's box, are Russian in the note; the
// CSV keeps them as terrak-batch writes them.
void SweepWindowTest::MessagesInRussian() {
  form_->CheckBox2->setChecked(true);
  form_->Edit23->setText("x");
  Sweep(RayLength, "1", "2", "1");
  QCOMPARE(NoteText(),
           "Точек: 2, на графике: 0. Не рассчитаны и пропущены: 2 (1: «x» не "
           "является числом; 2: «x» не является числом).");
  form_->Edit23->setText("1");
  form_->Edit2->setText("4,5");
  Sweep(RayLength, "1", "1", "1");
  QCOMPARE(NoteText(),
           "Точек: 1, на графике: 0. Не рассчитаны и пропущены: 1 (1: «4,5» не "
           "является целым числом).");
  form_->Edit2->setText("4");
  Sweep(Depth, "-1", "-1", "1");
  QVERIFY2(NoteText().contains("(-1: недопустимая операция"), qPrintable(NoteText()));
  QVERIFY(!NoteText().contains("Invalid"));
}

// Under the chart, and so in its picture: the inputs that stayed fixed and counted.
void SweepWindowTest::FixedInputsUnderTheChart() {
  Sweep(RayLength, "1", "3", "1");
  const QString fixed = window_->findChild<QLabel*>("FixedInputs")->text();
  for (const char* part :
       {"Проводимость, Ом·м: 100", "Ток молнии, кА: 80", "Глубина, м: 0,8",
        "Сечение заземлителя: Труба", "Диаметр стержня, см: 1,4273", "Заземлитель: Горизонтальный",
        "Кол-во лучей: 4", "Усиление стержнями: да", "Кол-во стержней усиления: 3",
        "Проводимость у стержней, Ом·м: 100", "Естественный заземлитель: нет"}) {
    QVERIFY2(fixed.contains(QString::fromUtf8(part)), qPrintable(QString(part) + "\n" + fixed));
  }
  // The swept input is no fixed one; inputs the calculation did not read are left out.
  QVERIFY(!fixed.contains("Длина лучей"));
  QVERIFY(!fixed.contains("Ширина полосы"));
  QVERIFY(!fixed.contains("Диаметр контура"));
  QVERIFY(window_->findChild<QWidget*>("Picture")->isAncestorOf(
      window_->findChild<QLabel*>("FixedInputs")));
}

// The points are computed on another thread: meanwhile the window answers, shows its progress
// and offers to stop; the chart comes when they are done.
void SweepWindowTest::ComputedOffTheWindowsThread() {
  cleanup();
  Open(',', true);
  QMetaObject::invokeMethod(window_, "Present");
  GatedJob* first = gated_host_->last;
  QVERIFY(first);
  auto* progress = window_->findChild<QProgressBar*>("Progress");
  auto* stop = window_->findChild<QPushButton*>("StopButton");
  QVERIFY(progress->isVisibleTo(window_));
  QVERIFY(stop->isVisibleTo(window_) && stop->isEnabled());
  QCOMPARE(progress->maximum(), 40);
  // The window's thread goes on: its timers fire and a typed target goes in.
  bool fired = false;
  QTimer::singleShot(20, [&] { fired = true; });
  QTRY_VERIFY(fired);
  auto* target = window_->findChild<QLineEdit*>("Target");
  target->setText("10");
  QTRY_VERIFY(first->thread.load() != nullptr);
  QVERIFY(first->thread.load() != QThread::currentThread());
  QVERIFY(SeriesNamed<QCPCurve>("Pointstotal_resistance").isEmpty());

  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  first->open = true;
  WaitForPlot(plotted);
  QCOMPARE(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]->dataCount(), 40);
  QVERIFY(!stop->isVisibleTo(window_));
  QCOMPARE(SeriesNamed<QCPCurve>("TargetLine").size(), 1);
  QCOMPARE(reporter_->reports, QStringList());
}

// "Остановить" ends the computation; the points done so far (here none) are plotted and the
// note says so. A new plot drops a computation under way without a word.
void SweepWindowTest::StopKeepsThePointsComputed() {
  cleanup();
  Open(',', true);
  QMetaObject::invokeMethod(window_, "Present");
  QCOMPARE(gated_host_->prepared, 1);
  QSignalSpy plotted(window_, SIGNAL(Plotted()));
  QTest::mouseClick(window_->findChild<QPushButton*>("PlotButton"), Qt::LeftButton);
  // The first computation was stopped and nothing of it shown.
  QCOMPARE(gated_host_->prepared, 2);
  QCOMPARE(plotted.count(), 0);
  GatedJob* job = gated_host_->last;
  QTest::mouseClick(window_->findChild<QPushButton*>("StopButton"), Qt::LeftButton);
  job->open = true;
  WaitForPlot(plotted);
  QCOMPARE(plotted.count(), 1);
  QVERIFY2(NoteText().startsWith("Расчет остановлен: рассчитано точек 0 из 40, на графике: 0."),
           qPrintable(NoteText()));
  QVERIFY(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]->dataCount() == 0);
  QVERIFY(!window_->findChild<QPushButton*>("StopButton")->isVisibleTo(window_));
}

// The most points the window takes, computed off its thread and plotted.
void SweepWindowTest::TenThousandPoints() {
  Sweep(RayLength, "0,01", "100", "0,01");
  QCOMPARE(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]->dataCount(), 10000);
  // Thousands apart by a no-break space.
  QCOMPARE(NoteText(), QString("Точек: 10\u00a0000, на графике: 10\u00a0000."));
  // The steps of the impulse table stay steps.
  QCOMPARE(SeriesNamed<QCPCurve>("Stepstotal_resistance")[0]->dataCount(), 2 * 10000 - 1);
}

// Four rays have Dwight's star: its value at each point, dashed and joined straight, on by
// default; the box hides it and the axis follows the curves shown; the hovered point tells it
// beside the method's texts. The target speaks of the method's curves alone.
void SweepWindowTest::IndependentValueAsADashedCurve() {
  Sweep(RayLength, "1", "10", "1");
  auto* show = window_->findChild<QCheckBox*>("ShowIndependent");
  QVERIFY(show);
  QVERIFY(show->isChecked());
  QVERIFY(show->isEnabled());
  const QList<QCPCurve*> points = SeriesNamed<QCPCurve>("Pointsindependent_resistance");
  QCOMPARE(points.size(), 1);
  QCOMPARE(points[0]->dataCount(), 10);
  for (int i = 0; i < 10; ++i) {
    const std::optional<double> expected = IndependentAt(RayLength, std::to_string(i + 1));
    QVERIFY(expected);
    QCOMPARE(PointsOf(points[0])[i], QPointF(i + 1, *expected));
  }
  const QList<QCPCurve*> line = SeriesNamed<QCPCurve>("Stepsindependent_resistance");
  QCOMPARE(line.size(), 1);
  QCOMPARE(line[0]->pen().style(), Qt::DashLine);
  QCOMPARE(PointsOf(line[0]), PointsOf(points[0]));
  QVERIFY(line[0]->visible());
  QCOMPARE(SeriesNamed<QCPCurve>("Stepstotal_resistance")[0]->pen().style(), Qt::SolidLine);

  Hover(points[0], 2);
  QCOMPARE(window_->findChild<QLabel*>("PointInfo")->text().section("    ", 0, 0),
           "Длина лучей, м = 3");
  const QString value = QString::number(*IndependentAt(RayLength, "3"), 'f', 2).replace('.', ',');
  QCOMPARE(window_->findChild<QLabel*>("IndependentInfo")->text(),
           "Независимая оценка: " + value + " Ом (Dwight 1936, звезда из 4 лучей)");

  window_->findChild<QLineEdit*>("Target")->setText("0,001");
  QVERIFY2(!NoteText().contains("Независимая"), qPrintable(NoteText()));

  // Hidden: the axis holds the method's curves alone.
  QCPAxis* y = window_->findChild<QCustomPlot*>("Chart")->yAxis;
  const double shown_top = y->range().upper;
  show->setChecked(false);
  QVERIFY(!line[0]->visible());
  QVERIFY(!points[0]->visible());
  QVERIFY(window_->findChild<QLabel*>("IndependentInfo")->text().isEmpty());
  double highest = 0;
  for (const char* name : {"Pointstotal_resistance", "Pointsmain_impulse_resistance"}) {
    for (const QPointF& p : PointsOf(SeriesNamed<QCPCurve>(name)[0])) {
      highest = std::max(highest, p.y());
    }
  }
  double independent_top = 0;
  for (const QPointF& p : PointsOf(points[0])) independent_top = std::max(independent_top, p.y());
  QVERIFY(independent_top > highest);
  QVERIFY(y->range().upper < shown_top);
  QVERIFY(y->range().upper >= highest);
  Hover(points[0], 2);
  QVERIFY(window_->findChild<QLabel*>("IndependentInfo")->text().isEmpty());
  show->setChecked(true);
  QVERIFY(line[0]->visible());
  QCOMPARE(y->range().upper, shown_top);
}

// Five rays have no independent formula: no curve, the box has nothing to show; two rays on
// either side of them have theirs.
void SweepWindowTest::NoIndependentCurveWithoutAFormula() {
  form_->Edit2->setText("5");
  Sweep(RayLength, "1", "3", "1");
  QCOMPARE(SeriesNamed<QCPCurve>("Pointsindependent_resistance")[0]->dataCount(), 0);
  QVERIFY(SeriesNamed<QCPCurve>("Stepsindependent_resistance").isEmpty());
  QVERIFY(!window_->findChild<QCheckBox*>("ShowIndependent")->isEnabled());
  QCOMPARE(SeriesNamed<QCPCurve>("Pointstotal_resistance")[0]->dataCount(), 3);
  QCOMPARE(NoteText(), "Точек: 3, на графике: 3.");
  QCPCurve* total = SeriesNamed<QCPCurve>("Pointstotal_resistance")[0];
  Hover(total, 0);
  QCOMPARE(window_->findChild<QLabel*>("IndependentInfo")->text(),
           "Независимая оценка: нет формулы");

  // Stepping the count: the points with a formula are on the curve, the gap at 5 breaks it.
  Sweep(RayCount, "3", "8", "1");
  QList<qreal> xs;
  for (const QPointF& p : PointsOf(SeriesNamed<QCPCurve>("Pointsindependent_resistance")[0]))
    xs << p.x();
  QCOMPARE(xs, (QList<qreal>{3, 4, 6, 8}));
  QCOMPARE(SeriesNamed<QCPCurve>("Stepsindependent_resistance").size(), 3);
  QVERIFY(window_->findChild<QCheckBox*>("ShowIndependent")->isEnabled());
}

void SweepWindowTest::ComparedValueBesideTheIndependent_data() {
  QTest::addColumn<int>("layout");
  QTest::addColumn<QString>("name");
  QTest::newRow("rays") << static_cast<int>(TElectrodeLayout::elHorizontal) << "R/(n·η)";
  QTest::newRow("contour") << static_cast<int>(TElectrodeLayout::elContour) << "R основн";
  QTest::newRow("vertical") << static_cast<int>(TElectrodeLayout::elVertical) << "R основн";
}

// The dashed independent curve comes with the handbook value it is compared with, at the same
// points, drawn as the method's steps and named in the legend; the box shows and hides the two
// together, legend entries included.
void SweepWindowTest::ComparedValueBesideTheIndependent() {
  QFETCH(int, layout);
  QFETCH(QString, name);
  form_->PageControl1->setCurrentIndex(layout);
  Sweep(SoilResistivity, "50", "300", "50");
  const QList<QCPCurve*> points = SeriesNamed<QCPCurve>("Pointscompared_resistance");
  QCOMPARE(points.size(), 1);
  QCOMPARE(points[0]->name(), name);
  QList<QPointF> expected;
  for (int soil = 50; soil <= 300; soil += 50) {
    const std::optional<CrossCheck> main =
        MainCheckAt(SoilResistivity, std::to_string(soil), layout);
    QVERIFY(main && main->HasIndependent());
    expected.append({double(soil), main->handbook});
  }
  QCOMPARE(PointsOf(points[0]), expected);
  QCOMPARE(PointsOf(SeriesNamed<QCPCurve>("Pointsindependent_resistance")[0]).size(), 6);
  const QList<QCPCurve*> steps = SeriesNamed<QCPCurve>("Stepscompared_resistance");
  QCOMPARE(steps.size(), 1);
  QCOMPARE(steps[0]->pen().style(), Qt::SolidLine);
  QCOMPARE(PointsOf(steps[0]).size(), 2 * 6 - 1);
  QVERIFY(steps[0]->pen().color() !=
          SeriesNamed<QCPCurve>("Stepsindependent_resistance")[0]->pen().color());

  const auto legend = [this] {
    QStringList names;
    QCPLegend* entries = window_->findChild<QCustomPlot*>("Chart")->legend;
    for (int i = 0; i < entries->itemCount(); ++i) {
      auto* item = qobject_cast<QCPPlottableLegendItem*>(entries->item(i));
      if (item) names << item->plottable()->name();
    }
    return names;
  };
  window_->findChild<QLineEdit*>("Target")->setText("10");
  QCOMPARE(legend(), (QStringList{"Общее сопротивление", "Rи основн", "Независимая оценка", name,
                                  "Цель: 10 Ом"}));
  auto* show = window_->findChild<QCheckBox*>("ShowIndependent");
  show->setChecked(false);
  QVERIFY(!steps[0]->visible());
  QVERIFY(!points[0]->visible());
  QCOMPARE(legend(), (QStringList{"Общее сопротивление", "Rи основн", "Цель: 10 Ом"}));
  show->setChecked(true);
  QVERIFY(steps[0]->visible());
  QCOMPARE(legend().size(), 5);
}

// The same independent value, from one setting of the main window, as each place says it: the
// checks panel's cell, the report's line, the sweep window's line for the hovered point and
// terrak-batch's column. The first three write the same text; the batch writes its results'
// eight decimals, which round to that text. Above one ohm and below it, with either mark.
void SweepWindowTest::IndependentValueSaidAlikeEverywhere_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<QString>("soil");
  QTest::addColumn<QString>("length");
  QTest::addColumn<QString>("text");
  QTest::newRow("above one ohm") << ',' << "100"
                                 << "3"
                                 << "14,02";
  QTest::newRow("below one ohm") << ',' << "10"
                                 << "40"
                                 << "0,1602";
  QTest::newRow("with a point") << '.' << "10"
                                << "40"
                                << "0.1602";
}

void SweepWindowTest::IndependentValueSaidAlikeEverywhere() {
  QFETCH(char, mark);
  QFETCH(QString, soil);
  QFETCH(QString, length);
  QFETCH(QString, text);
  cleanup();
  Open(mark);
  form_->ComboBox2->setEditText(soil);
  form_->Edit3->setText(length);
  form_->Go();
  QVERIFY(form_->LastRun());
  const CrossCheck main = *FindCrossChecks(*form_->LastCalculation()).main;
  QVERIFY(main.HasIndependent());

  form_->ShowChecks();
  QCOMPARE(form_->ChecksWindow()->CrossCheckTable()->item(0, 2)->text(), text);

  const QString report = CalculationReport(*form_->LastRun(), ReportOptions{}).plain;
  QVERIFY2(report.contains(QString("независимая оценка %1 Ом").arg(text)), qPrintable(report));

  Sweep(RayLength, length, length, "1");
  QCPCurve* total = SeriesNamed<QCPCurve>("Pointstotal_resistance")[0];
  Hover(total, 0);
  QCOMPARE(window_->findChild<QLabel*>("IndependentInfo")->text(),
           QString("Независимая оценка: %1 Ом (Dwight 1936, звезда из 4 лучей)").arg(text));

  WindowAdapter adapter(*form_);
  const InputSet set = TakeInputSet(adapter, mark);
  InputSetWindow batch_window;
  batch_window.Start(set);
  batch::ChecksListener checks;
  checks.Start(ProtectionLevel::None);
  QVERIFY(!RunGo(batch_window, &checks));
  QVERIFY(checks.Cells());
  const std::string& column = checks.Cells()->independent;
  QCOMPARE(column, OhmsColumnText(main.independent));
  QCOMPARE(QString::fromStdString(OhmsText(std::strtod(column.c_str(), nullptr), mark)), text);
}

}  // namespace terrak

QTEST_MAIN(terrak::SweepWindowTest)
#include "sweep_window_test.moc"
