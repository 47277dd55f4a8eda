// The calculation report: offered only after a whole run, built from that run's own texts, and
// its PDF, read back with pdftotext, holds the window's inputs, the working values and the
// result texts. Its tables keep their columns on paper for every run, each unit stands once, the
// numbers of a formula share the window's decimal mark, the time is the run's, and a report
// whose inputs have since changed says so.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLibrary>
#include <QLineEdit>
#include <QMimeData>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextTable>
#include <QtTest>
#include <functional>
#include <optional>

#include "numtext/extended.h"
#include "recording_reporter.h"
#include "support/decimal_mark_scope.h"
#include "terrak_version.h"
#include "ui/calculation_report.h"
#include "ui/combo_box.h"
#include "ui/input_set_commands.h"
#include "ui/main_window.h"
#include "ui/print_module.h"
#include "ui/radio_group.h"
#include "ui/report_dialog.h"
#include "ui/report_layout.h"

namespace terrak {
namespace {

const QStringList kResults = {"Edit19", "Edit7",  "Edit8",  "Edit9", "Edit22",
                              "Edit14", "Edit20", "Edit21", "Edit18"};

// The text of a PDF as pdftotext lays it out, with runs of spaces made single.
QString PdfText(const QString& path) {
  QProcess process;
  process.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return QString();
  return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

int PdfPages(const QString& path) {
  QProcess process;
  process.start("pdfinfo", {path});
  if (!process.waitForFinished(30000) || process.exitCode() != 0) return -1;
  const QRegularExpressionMatch pages =
      QRegularExpression("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption)
          .match(QString::fromUtf8(process.readAllStandardOutput()));
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

// The lines of text that a table cell's blocks are laid out in, and whether each line that goes
// on in the next one ends between words.
struct CellLines {
  int lines = 0;
  bool broken_mid_word = false;
};

CellLines LinesOf(const QTextTableCell& cell) {
  CellLines found;
  for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
    const QTextBlock block = it.currentBlock();
    if (!block.isValid() || block.layout() == nullptr) continue;
    const QString text = block.text();
    const int count = block.layout()->lineCount();
    found.lines += count;
    for (int i = 0; i + 1 < count; ++i) {
      const QTextLine line = block.layout()->lineAt(i);
      const int end = line.textStart() + line.textLength();
      const bool at_space =
          (end > 0 && text.at(end - 1).isSpace()) || (end < text.size() && text.at(end).isSpace());
      if (!at_space) found.broken_mid_word = true;
    }
  }
  return found;
}

// Sets the window as a worked example has it.
using Setting = std::function<void(TForm1&)>;

void RodsOn(TForm1& form) {
  form.CheckBox3->setChecked(true);
}

// Every check box and every choice that adds a row: a strip, a rectangular contour, rods and a
// natural grounding.
void EverythingOn(TForm1& form) {
  form.RadioGroup1->ClickItem(1);
  form.PageControl1->setCurrentIndex(1);
  form.RadioGroup2->ClickItem(1);
  form.CheckBox3->setChecked(true);
  form.CheckBox2->setChecked(true);
}

void VerticalAngleSteel(TForm1& form) {
  form.PageControl1->setCurrentIndex(2);
  form.CheckBox1->setChecked(true);
  form.CheckBox2->setChecked(true);
  form.Edit3->setText("12");
}

// Long texts typed where numbers go, which the run reads as they are.
void LongTexts(TForm1& form) {
  form.CheckBox3->setChecked(true);
  form.Edit10->setText("0,80000000000000000000000000000000000000000000000000000001");
  form.Edit3->setText(QString(60, '0') + "1");
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void OfferedOnlyAfterAWholeRun();
  void TablesHoldOnPaper_data();
  void TablesHoldOnPaper();
  void UnitsStandOnce();
  void FormulasUseTheWindowsMark_data();
  void FormulasUseTheWindowsMark();
  void FormulaLinesShowTheStepsNumbers();
  void TimeIsTheRunsNotTheReports();
  void OutOfDateReportSaysSo();
  void ObjectNameInTheTitle();
  void PdfIsNamedAfterTheInputFile();
  void OneSpellingOfRaschet();
  void PdfHoldsTheWindowsTexts_data();
  void PdfHoldsTheWindowsTexts();
  void CopiesHtmlAndPlainText();
  void NothingIsMadeBeforeItIsAskedFor();
  void PrintingIsAModuleOfItsOwn();
  void ErrorsGoToTheWindowsReporter();

 private:
  std::optional<DecimalMarkScope> mark_;
  RecordingReporter* reporter_ = nullptr;
  TForm1* form_ = nullptr;
  QTemporaryDir dir_;
};

void ReportTest::initTestCase() {
  ResetArithmetic();
  QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
           "pdftotext is missing: scripts/setup installs poppler-utils");
}

void ReportTest::init() {
  mark_.emplace(',');
  reporter_ = new RecordingReporter;
  form_ = new TForm1(*reporter_);
  form_->show();
}

void ReportTest::cleanup() {
  delete form_;
  delete reporter_;
  mark_.reset();
}

void ReportTest::OfferedOnlyAfterAWholeRun() {
  QVERIFY(!form_->ReportAction()->isEnabled());
  form_->ReportAction()->trigger();
  QCOMPARE(form_->Report(), nullptr);

  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QVERIFY(form_->ReportAction()->isEnabled());
  QVERIFY(form_->LastCalculation());

  // A run that stops half-way leaves a window no report describes.
  form_->CheckBox2->setChecked(true);
  form_->Edit23->setText("x");
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports.size(), 1);
  QVERIFY(!form_->ReportAction()->isEnabled());
  QCOMPARE(form_->LastCalculation(), nullptr);

  form_->Edit23->setText("1");
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QVERIFY(form_->ReportAction()->isEnabled());
  form_->ReportAction()->trigger();
  QVERIFY(form_->Report());
  QVERIFY(form_->Report()->isVisible());
  QVERIFY(form_->Report()->Preview()->toPlainText().contains("0.96434856"));
}

void ReportTest::PdfHoldsTheWindowsTexts_data() {
  QTest::addColumn<bool>("rods");
  QTest::addColumn<bool>("strip");
  QTest::addColumn<QStringList>("working");  // working values the report must show
  QTest::newRow("defaults with natural grounding")
      << false << false
      << QStringList{"строка 3, столбец 8", "Коэффициент использования лучей η 1",
                     "I_осн = I = 80 кА", "Импульсное сопротивление основного", "27,04935489 Ом"};
  QTest::newRow("strip with two rods")
      << true << true
      << QStringList{"строка 3, столбец 1", "Ток одного стержня", "Эквивалентный диаметр полосы",
                     "1,42729929292222"};
}

void ReportTest::PdfHoldsTheWindowsTexts() {
  QFETCH(bool, rods);
  QFETCH(bool, strip);
  QFETCH(QStringList, working);
  if (rods) {
    form_->CheckBox3->setChecked(true);
    form_->Edit13->setText("2");
  } else {
    form_->CheckBox2->setChecked(true);
  }
  if (strip) {
    form_->RadioGroup1->SetItemIndex(1);
    form_->RadioGroup1Click();
  }
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  form_->ReportAction()->trigger();
  QVERIFY(form_->Report());
  const QString pdf =
      dir_.filePath(QString("report-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
  QVERIFY(form_->Report()->SavePdf(pdf));
  const QString text = PdfText(pdf);
  QVERIFY2(!text.isEmpty(), "pdftotext read nothing");

  QVERIFY(text.contains("Расчет заземлителя молниезащиты"));
  QVERIFY(text.contains(kVersion));
  QVERIFY(text.contains(QDate::currentDate().toString("dd.MM.yyyy")));
  // Every input the run read, with its caption, as the window holds it.
  QStringList inputs = {"Глубина 0,8 м", "Ток молнии 80 кА", "Проводимость 100 Ом·м"};
  if (strip) {
    inputs << "Толщина полосы 0,4 см"
           << "Ширина полосы 4 см";
  } else {
    inputs << "Диаметр стержня 1,4273 см";
  }
  if (rods)
    inputs << "Кол-во стержней усиления 2"
           << "Диаметр стержней усиления 0,5 см";
  for (const QString& input : inputs)
    QVERIFY2(text.contains(input), qPrintable(input + "\n" + text));
  for (const QString& value : working)
    QVERIFY2(text.contains(value), qPrintable(value + "\n" + text));
  // Every result the window shows, with its caption.
  for (const QString& name : kResults) {
    const QString shown = form_->findChild<QLineEdit*>(name)->text().trimmed();
    if (shown.isEmpty()) continue;
    const QString caption = form_->findChild<QLineEdit*>(name)->accessibleName();
    QVERIFY2(text.contains(caption + " " + shown), qPrintable(caption + " " + shown + "\n" + text));
  }
}

void ReportTest::CopiesHtmlAndPlainText() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  form_->ReportAction()->trigger();
  form_->Report()->findChild<QPushButton*>("CopyButton")->click();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  QVERIFY(data);
  QVERIFY(data->hasHtml());
  QVERIFY(data->html().contains("<table"));
  QVERIFY(data->html().contains("27.04935489"));
  QVERIFY(data->text().contains("Rи основн\t27.04935489\tОм"));
  QVERIFY(data->text().contains("Коэфф импульса\t    0.38\t"));
}

void ReportTest::NothingIsMadeBeforeItIsAskedFor() {
  QCOMPARE(form_->findChild<ReportDialog*>(), nullptr);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(form_->findChild<ReportDialog*>(), nullptr);
  form_->ReportAction()->trigger();
  QVERIFY(form_->findChild<ReportDialog*>());
}

// Printing comes from its own module, so that the program does not load print support at start;
// the module gives the entry the report looks for.
void ReportTest::PrintingIsAModuleOfItsOwn() {
  QLibrary module(QStringLiteral(TERRAK_PRINT_MODULE));
  QVERIFY2(module.load(), qPrintable(module.errorString()));
  QVERIFY(module.resolve(kPrintHtmlSymbol) != nullptr);
}

// Printing without the module and a PDF that cannot be written are reported as every handler's
// errors are, to the window's reporter, in the one box.
void ReportTest::ErrorsGoToTheWindowsReporter() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  form_->ReportAction()->trigger();
  QVERIFY(form_->Report());
  // The test program's folder has no print module beside it.
  form_->Report()->findChild<QPushButton*>("PrintButton")->click();
  QCOMPARE(reporter_->reports.size(), 1);
  QVERIFY2(reporter_->reports[0].startsWith("Модуль печати terrak_print"),
           qPrintable(reporter_->reports[0]));
  QVERIFY2(reporter_->reports[0].contains("не найден"), qPrintable(reporter_->reports[0]));

  QVERIFY(!form_->Report()->SavePdf(dir_.filePath("no such folder/отчёт.pdf")));
  QCOMPARE(reporter_->reports.size(), 2);
  QCOMPARE(reporter_->reports[1],
           "Не удалось сохранить файл «отчёт.pdf»: нет места на диске или нет доступа.");
  QVERIFY(form_->Report()->isVisible());
}

void ReportTest::TablesHoldOnPaper_data() {
  QTest::addColumn<Setting>("setting");
  QTest::addColumn<int>("pages");  // of the report up to its formulas; 0: not checked
  QTest::newRow("defaults with rods") << Setting(RodsOn) << 1;
  QTest::newRow("every check and option") << Setting(EverythingOn) << 0;
  QTest::newRow("vertical, angle steel, natural") << Setting(VerticalAngleSteel) << 0;
  QTest::newRow("long texts") << Setting(LongTexts) << 0;
}

// Laid out for the PDF's page as the PDF is: each table spans the page with its columns in fixed
// shares, and every name stands on one or two lines, broken only between words, whatever the
// values (the current beyond the impulse table, whose note once squeezed the names).
void ReportTest::TablesHoldOnPaper() {
  QFETCH(Setting, setting);
  QFETCH(int, pages);
  setting(*form_);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  form_->ReportAction()->trigger();
  const ReportTexts& texts = form_->Report()->Texts();
  if (QTest::currentDataTag() == QString("defaults with rods")) {
    QVERIFY(texts.plain.contains("(ток вне таблицы: взят крайний столбец)"));
  }

  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QPdfWriter writer(&bytes);
  SetUpReportPdf(writer, texts.title);
  QTextDocument document;
  document.setHtml(texts.html);
  LayOutReport(document, writer);
  const qreal page_width = document.pageSize().width();
  QVERIFY(page_width > 0);

  int tables = 0;
  for (QTextFrame* frame : document.rootFrame()->childFrames()) {
    auto* table = qobject_cast<QTextTable*>(frame);
    if (table == nullptr) continue;
    ++tables;
    QCOMPARE(table->columns(), 3);
    const QList<QTextLength> widths = table->format().columnWidthConstraints();
    QCOMPARE(widths.size(), 3);
    QCOMPARE(widths[0], QTextLength(QTextLength::PercentageLength, kNameColumnPercent));
    QCOMPARE(widths[1], QTextLength(QTextLength::PercentageLength, kValueColumnPercent));
    QCOMPARE(widths[2], QTextLength(QTextLength::PercentageLength, kUnitColumnPercent));
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    QVERIFY(layout->frameBoundingRect(table).width() >= 0.98 * page_width);
    for (int row = 0; row < table->rows(); ++row) {
      // The name column keeps its share: the value starts where the share ends.
      const qreal name_left =
          layout->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block()).left();
      const qreal value_left =
          layout->blockBoundingRect(table->cellAt(row, 1).firstCursorPosition().block()).left();
      QVERIFY2(
          value_left - name_left >= (kNameColumnPercent - 2) * page_width / 100,
          qPrintable(
              QString("row %1: %2 of %3").arg(row).arg(value_left - name_left).arg(page_width)));
      const QTextTableCell name = table->cellAt(row, 0);
      const CellLines lines = LinesOf(name);
      const QString text = QTextCursor(name.firstCursorPosition()).block().text();
      QVERIFY2(lines.lines >= 1 && lines.lines <= 2,
               qPrintable(QString("%1: %2 lines").arg(text).arg(lines.lines)));
      QVERIFY2(!lines.broken_mid_word, qPrintable(text));
    }
  }
  QCOMPARE(tables, 3);
  if (pages > 0) {
    // The report up to its formulas fills as many pages as before; the method checks follow.
    QTextBlock checks = document.begin();
    while (checks.isValid() && checks.text() != "Формулы метода") checks = checks.next();
    while (checks.isValid() && checks.text() != "Проверка метода") checks = checks.next();
    QVERIFY(checks.isValid());
    const qreal end = document.documentLayout()->blockBoundingRect(checks.previous()).bottom();
    QVERIFY2(end <= pages * document.pageSize().height(),
             qPrintable(QString("%1 of %2").arg(end).arg(document.pageSize().height())));
  }

  // The PDF itself: as many pages, and every name whole in its text.
  const QString pdf =
      dir_.filePath(QString("tables-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
  QVERIFY(form_->Report()->SavePdf(pdf));
  QCOMPARE(PdfPages(pdf), document.pageCount());
  const QString text = PdfText(pdf);
  for (const char* name : {"Коэффициент использования лучей η", "Ток основного заземлителя I_осн",
                           "Общее сопротивление", "Проводимость"}) {
    QVERIFY2(text.contains(QString::fromUtf8(name)), name);
  }
}

// A unit stands in the unit column only: no name carries it again.
void ReportTest::UnitsStandOnce() {
  EverythingOn(*form_);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  form_->ReportAction()->trigger();
  int rows = 0;
  for (const QString& line : form_->Report()->Texts().plain.split('\n')) {
    const QStringList cells = line.split('\t');
    if (cells.size() != 3 || cells[2].isEmpty() || cells[2] == "Единица") continue;
    ++rows;
    for (const QString& unit : {cells[2], QString("шт"), QString(", м"), QString(", см")}) {
      QVERIFY2(!cells[0].endsWith(unit) && !cells[0].contains(unit + ","), qPrintable(line));
    }
  }
  QVERIFY(rows > 10);
  QVERIFY(form_->Report()->Texts().plain.contains("Глубина\t0,8\tм"));
  QVERIFY(form_->Report()->Texts().plain.contains("Кол-во стержней усиления\t4\t\n"));
}

void ReportTest::FormulasUseTheWindowsMark_data() {
  QTest::addColumn<char>("mark");
  QTest::addColumn<Setting>("setting");
  for (char mark : {',', '.'}) {
    QTest::addRow("mark %c, everything", mark) << mark << Setting(EverythingOn);
    QTest::addRow("mark %c, vertical", mark) << mark << Setting(VerticalAngleSteel);
    QTest::addRow("mark %c, rods", mark) << mark << Setting(RodsOn);
  }
}

// Every number of a formula line has the window's mark, also those taken from the results'
// texts, which always have "."; the report's own numbers have at most eight decimals, while the
// tables keep the window's texts as they are.
void ReportTest::FormulasUseTheWindowsMark() {
  QFETCH(char, mark);
  QFETCH(Setting, setting);
  cleanup();
  mark_.emplace(mark);
  reporter_ = new RecordingReporter;
  form_ = new TForm1(*reporter_);
  form_->show();
  setting(*form_);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  form_->ReportAction()->trigger();
  const QString plain = form_->Report()->Texts().plain;
  const QString formulas = plain.section("Формулы метода\n", 1);
  QVERIFY(formulas.count('\n') >= 6);
  const QString other = mark == ',' ? "." : ",";
  const QRegularExpression wrong_mark("\\d" + QRegularExpression::escape(other) + "\\d");
  QVERIFY2(!wrong_mark.match(formulas).hasMatch(), qPrintable(formulas));
  const QRegularExpression long_fraction("\\d[.,]\\d{9,}");
  QVERIFY2(!long_fraction.match(formulas).hasMatch(), qPrintable(formulas));
  // The working values, apart from the diameters the window itself shows.
  const QString working =
      plain.section("Промежуточные величины\n", 1).section("\nРезультаты\n", 0, 0);
  for (const QString& line : working.split('\n')) {
    if (line.contains("в поле")) continue;
    QVERIFY2(!long_fraction.match(line).hasMatch(), qPrintable(line));
  }
  // The results as the window shows them, point and padding included.
  QVERIFY(plain.contains("Коэфф импульса\t" + form_->Edit8->text() + "\t"));
  QVERIFY(plain.contains("Общее сопротивление\t" + form_->Edit19->text() + "\tОм"));
  // A result inside a formula: its digits, the window's mark.
  QVERIFY(formulas.contains(form_->Edit22->text().trimmed().replace('.', QChar(mark))));
}

// The formulas' lines show the numbers of the record's steps and nothing of their own: a
// constant or a working value that differs in the record differs in the line, and a record
// built by hand shows its steps alone.
void ReportTest::FormulaLinesShowTheStepsNumbers() {
  VerticalAngleSteel(*form_);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QCOMPARE(reporter_->reports, QStringList());
  QVERIFY(form_->LastRun());
  FinishedRun run = *form_->LastRun();
  const QString before = CalculationReport(run, {}).plain;
  QVERIFY2(before.contains("ln(4L / (0,95·d))"), qPrintable(before));
  int changed = 0;
  for (FormulaStep& step : run.record.steps) {
    if (step.formula == Formula::AngleSteelResistance) {
      step.numbers[4].value = 0.9;
      ++changed;
    } else if (step.formula == Formula::RayFactor) {
      step.numbers[0].value = 0.625;
      ++changed;
    }
  }
  QCOMPARE(changed, 2);
  const QString after = CalculationReport(run, {}).plain;
  QVERIFY2(after.contains("ln(4L / (0,9·d))") && !after.contains("0,95"), qPrintable(after));
  QVERIFY2(after.contains("\nη = 0,625 (лучей n = "), qPrintable(after));

  FinishedRun made{CalculationRecord{}, QDateTime::currentDateTime(), '.'};
  made.record.written.at(static_cast<std::size_t>(Field::RodResistance)) = " 12.5";
  made.record.steps = {
      FormulaStep(Formula::RodGroup, {StepNumber::Result(Field::RodResistance, 12.5),
                                      StepNumber::Count(7), StepNumber::Value(1.25)}),
      FormulaStep(Formula::WholeCurrent, {StepNumber::Value(30)})};
  const QString formulas = CalculationReport(made, {})
                               .plain.section("\nФормулы метода\n", 1)
                               .section("\nПроверка метода\n", 0, 0);
  QCOMPARE(formulas, "R_г = R_с / m = 12.5 / 7 = 1.25 Ом\nI_осн = I = 30 кА\n");
}

void ReportTest::TimeIsTheRunsNotTheReports() {
  const QDateTime before = QDateTime::currentDateTime();
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  const QDateTime after = QDateTime::currentDateTime();
  QVERIFY(form_->LastRun());
  const QDateTime finished = form_->LastRun()->finished;
  QVERIFY(before <= finished && finished <= after);
  // Opened later, in another second.
  QTest::qWait(1100);
  form_->ReportAction()->trigger();
  const QString stamp = finished.toString("dd.MM.yyyy HH:mm:ss");
  QVERIFY2(form_->Report()->Texts().plain.contains("Дата и время расчета: " + stamp),
           qPrintable(form_->Report()->Texts().plain.left(200)));
  QVERIFY(!form_->Report()->Texts().plain.contains(
      QDateTime::currentDateTime().toString("dd.MM.yyyy HH:mm:ss")));
}

// Marked in its title, the preview's window and the PDF's title as long as the window's inputs
// differ from the run's; an open preview follows edits and new runs.
void ReportTest::OutOfDateReportSaysSo() {
  const QString mark = "(устарел: исходные данные изменены после расчета)";
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  form_->ReportAction()->trigger();
  ReportDialog* report = form_->Report();
  QVERIFY(!report->Texts().title.contains(mark));
  QCOMPARE(report->windowTitle(), "Отчет о расчете");

  form_->Edit10->setText("0,9");
  QVERIFY(report->Texts().title.contains(mark));
  QVERIFY(report->Texts().plain.startsWith("Расчет заземлителя молниезащиты " + mark));
  QCOMPARE(report->windowTitle(), "Отчет о расчете (устарел)");
  // The report still tells its own run.
  QVERIFY(report->Texts().plain.contains("Глубина\t0,8\tм"));
  form_->ReportAction()->trigger();
  QVERIFY(report->Texts().title.contains(mark));

  // Back as the run had it: true again.
  form_->Edit10->setText("0,8");
  QVERIFY(!report->Texts().title.contains(mark));
  // Another choice counts too, also one the run did not read.
  form_->CheckBox2->setChecked(true);
  QVERIFY(report->Texts().title.contains(mark));

  // A new run: the open report shows it.
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QVERIFY(!report->Texts().title.contains(mark));
  QVERIFY(report->Texts().plain.contains(form_->Edit9->text()));
  // A run that stops half-way leaves the report of the one before, out of date.
  form_->Edit23->setText("x");
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QVERIFY(report->Texts().title.contains(mark));
  const QString pdf = dir_.filePath("out-of-date.pdf");
  QVERIFY(report->SavePdf(pdf));
  QVERIFY(PdfText(pdf).contains(mark));
}

// The object's name, when the window gives one, heads the report.
void ReportTest::ObjectNameInTheTitle() {
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  QVERIFY(form_->LastRun());
  ReportOptions options;
  QVERIFY(!CalculationReport(*form_->LastRun(), options).title.contains("Объект"));
  options.object_name = "Склад № 2 <корпус Б>";
  const ReportTexts texts = CalculationReport(*form_->LastRun(), options);
  QCOMPARE(texts.title, "Расчет заземлителя молниезащиты. Объект: Склад № 2 <корпус Б>");
  QVERIFY(texts.html.contains("Объект: Склад № 2 &lt;корпус Б&gt;"));
  QVERIFY(texts.plain.startsWith(texts.title + "\n"));
  QCOMPARE(form_->CurrentReportOptions().object_name, QString());

  // Typed in the preview, the name is the window's, kept with its input set; naming the object
  // dates no result.
  form_->ShowReport();
  ReportDialog* report = form_->Report();
  QVERIFY(report);
  // Key by key with each character's text: QTest::keyClicks takes Latin-1 letters only.
  for (const QChar letter : QString("Склад 2")) {
    QTest::sendKeyEvent(QTest::Click, report->ObjectNameEdit(), Qt::Key_unknown, QString(letter),
                        Qt::NoModifier);
  }
  QCOMPARE(form_->ObjectName(), "Склад 2");
  QCOMPARE(report->Texts().title, "Расчет заземлителя молниезащиты. Объект: Склад 2");
  QVERIFY(!report->Options().stale);
  QVERIFY(form_->InputSets().Modified() || form_->InputSets().Path().isEmpty());
  // A name from elsewhere (a file opened) shows in the field.
  form_->SetObjectName("Вышка");
  QCOMPARE(report->ObjectNameEdit()->text(), "Вышка");
  QCOMPARE(report->Texts().title, "Расчет заземлителя молниезащиты. Объект: Вышка");
}

// The PDF is offered under the input file's name, in its folder.
void ReportTest::PdfIsNamedAfterTheInputFile() {
  QCOMPARE(DefaultPdfPath(""), "отчет.pdf");
  QCOMPARE(DefaultPdfPath("/data/site 4/вышка.terrak"), "/data/site 4/вышка.pdf");
  QCOMPARE(DefaultPdfPath("/data/a.b.terrak"), "/data/a.b.pdf");
  QCOMPARE(DefaultPdfPath("/data/plain"), "/data/plain.pdf");

  const QString input = dir_.filePath("мачта.terrak");
  QVERIFY(form_->InputSets().SaveAs(input));
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  form_->ReportAction()->trigger();
  QString offered;
  std::function<void(int)> answer = [&](int tries) {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      if (tries > 0) QTimer::singleShot(10, [&answer, tries] { answer(tries - 1); });
      return;
    }
    offered = dialog->selectedFiles().value(0);
    dialog->reject();
  };
  QTimer::singleShot(10, [&answer] { answer(500); });
  form_->Report()->findChild<QPushButton*>("PdfButton")->click();
  QCOMPARE(offered, dir_.filePath("мачта.pdf"));
}

// The report's own texts write "расчет" with "е", as the program's title does; the window's own
// captions stay as they are ("Отчёт…").
void ReportTest::OneSpellingOfRaschet() {
  EverythingOn(*form_);
  QTest::mouseClick(form_->Button1, Qt::LeftButton);
  form_->ReportAction()->trigger();
  ReportDialog* report = form_->Report();
  QVERIFY(!report->Texts().html.contains(QString::fromUtf8("ё"), Qt::CaseInsensitive));
  QVERIFY(!report->windowTitle().contains(QString::fromUtf8("ё")));
  for (QPushButton* button : report->findChildren<QPushButton*>()) {
    QVERIFY2(!button->text().contains(QString::fromUtf8("ё")), qPrintable(button->text()));
  }
  QCOMPARE(form_->ReportAction()->text(), "Отчёт…");
  QVERIFY(form_->Report()->isVisible());
}

}  // namespace terrak

QTEST_MAIN(terrak::ReportTest)
#include "report_test.moc"
