#include "ui/calculation_report.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QStringList>
#include <QTextDocument>
#include <vector>

#include "calc/grounding_window.h"
#include "numtext/numtext.h"
#include "terrak_version.h"
#include "ui/identity.h"
#include "ui/input_names.h"
#include "ui/report_layout.h"
#include "ui/run_checks.h"
#include "ui/whole_file.h"

namespace terrak {

namespace {

struct Row {
  QString name;
  QString value;
  QString unit;
};

struct Section {
  QString title;
  std::vector<Row> rows;
};

QString Count(int value) {
  return QString::number(value);
}

// The report writes "е" for "ё", as in its title; the window's own texts keep theirs.
QString ReportSpelling(QString text) {
  return text.replace(QStringLiteral("ё"), QStringLiteral("е"))
      .replace(QStringLiteral("Ё"), QStringLiteral("Е"));
}

// "Проверка метода": every check of the run at the level chosen, and the independent values,
// one electrode a line. Lines, not a table: its five columns would squeeze the page's tables.
QStringList CheckLines(const FinishedRun& run, ProtectionLevel level) {
  const RunChecks checks = CheckRun(run.record, level);
  const char mark = run.decimal_mark;
  QStringList lines;
  lines << QStringLiteral("Уровень защиты по IEC 62305: %1.").arg(LevelCaption(level));
  if (checks.checks.empty()) lines << QStringLiteral("Ни одна проверка не применима.");
  for (const MethodCheck& check : checks.checks) {
    lines << QStringLiteral("%1 (%2): %3")
                 .arg(QString::fromLatin1(CodeText(check.Code())), SeverityName(check.Severity()),
                      CheckText(check, mark));
  }
  for (const CrossCheckRow& row : CrossCheckRows(checks.cross, run.record, mark)) {
    lines << QStringLiteral("%1: по методике %2 Ом, независимая оценка %3 Ом (%4), отношение %5%6.")
                 .arg(
                     row.electrode, row.handbook, row.independent, row.formula, row.ratio,
                     row.disagrees ? QStringLiteral(" — вне ") + AgreementBounds(mark) : QString());
  }
  for (QString& line : lines) line = ReportSpelling(line);
  return lines;
}

class ReportBuilder {
 public:
  explicit ReportBuilder(const FinishedRun& run) : r_(run.record), mark_(run.decimal_mark) {}

  std::vector<Section> Sections() const { return {Inputs(), Intermediates(), Results()}; }

  QStringList Formulas() const;

 private:
  QString Read(Field field) const {
    return QString::fromStdString(r_.read.at(static_cast<std::size_t>(field)).value_or(""));
  }
  bool WasRead(Field field) const {
    return r_.read.at(static_cast<std::size_t>(field)).has_value();
  }
  bool WasWritten(Field field) const {
    return r_.written.at(static_cast<std::size_t>(field)).has_value();
  }
  QString Written(Field field) const {
    return QString::fromStdString(r_.written.at(static_cast<std::size_t>(field)).value_or(""));
  }
  // A result's text inside a formula: without the padding that right-aligns it in its field,
  // and with the decimal mark of the formula's other numbers.
  QString Shown(Field field) const {
    return Written(field).trimmed().replace(QLatin1Char('.'), QLatin1Char(mark_));
  }
  // A value of the report's own, for reading: eight decimals, trailing zeros dropped.
  // 27.0493548889045 -> "27,04935489", 0.8 -> "0,8", 1 -> "1".
  QString Number(double value) const {
    return QString::fromStdString(MessageNumber(value, 8, true, mark_));
  }
  QString StepText(const StepNumber& number) const;

  Section Inputs() const;
  Section Intermediates() const;
  Section Results() const;

  const CalculationRecord& r_;
  const char mark_;
};

Section ReportBuilder::Inputs() const {
  const TGroundingInput& in = r_.input;
  Section section{QStringLiteral("Исходные данные"), {}};
  auto field = [&](Field f) {
    if (!WasRead(f)) return;
    const auto name = NameOf(f);
    section.rows.push_back({name.name, Read(f), name.unit});
  };
  auto choice = [&](Choice c, int item) {
    section.rows.push_back({NameOf(c).name, ItemCaption(c, item), NameOf(c).unit});
  };
  auto check = [&](Switch s, bool on) { section.rows.push_back({NameOf(s).name, YesNo(on), {}}); };
  field(Field::SoilResistivity);
  field(Field::LightningCurrent);
  field(Field::Depth);
  choice(Choice::Section, static_cast<int>(in.Section));
  field(Field::ElectrodeDiameter);
  field(Field::StripThickness);
  field(Field::StripWidth);
  choice(Choice::Layout, static_cast<int>(in.Layout));
  field(Field::RayCount);
  field(Field::RayLength);
  if (in.Layout == TElectrodeLayout::elContour) {
    choice(Choice::ContourShape, static_cast<int>(in.ContourShape));
  }
  field(Field::ContourDiameter);
  field(Field::ContourLength);
  field(Field::ContourWidth);
  if (in.Layout == TElectrodeLayout::elVertical) check(Switch::AngleSteel, in.AngleSteel);
  check(Switch::Reinforce, in.Reinforce);
  if (in.Reinforce) {
    field(Field::RodCount);
    field(Field::RodLength);
    field(Field::RodDiameter);
    section.rows.push_back(
        {NameOf(Choice::RodSoil).name,
         in.RodSoilResistivity == 0 ? QStringLiteral("не выбрана") : Count(in.RodSoilResistivity),
         NameOf(Choice::RodSoil).unit});
  }
  check(Switch::NaturalGrounding, in.NaturalGrounding);
  field(Field::NaturalResistance);
  return section;
}

Section ReportBuilder::Intermediates() const {
  const TGroundingInput& in = r_.input;
  Section section{QStringLiteral("Промежуточные величины"), {}};
  auto add = [&](const QString& name, const QString& value, const char* unit) {
    section.rows.push_back({name, value, QString::fromUtf8(unit)});
  };
  // The two diameters the run wrote back, as the window shows them.
  if (in.Section == TElectrodeSection::esStrip && WasWritten(Field::ElectrodeDiameter)) {
    add(QStringLiteral("Эквивалентный диаметр полосы (в поле «Диаметр стержня»)"),
        Written(Field::ElectrodeDiameter), "см");
  }
  if (in.Layout == TElectrodeLayout::elContour && in.ContourShape == TContourShape::csRectangle) {
    add(QStringLiteral("Эквивалентный диаметр контура (в поле «Контур, м»)"),
        Written(Field::ContourDiameter), "м");
  }
  add(QStringLiteral("Коэффициент использования лучей η"), Number(r_.result.RayUtilizationFactor),
      "");
  if (in.Reinforce) {
    add(QStringLiteral("Сопротивление группы стержней R_г = R_с / m"),
        Number(r_.rod_group_resistance), "Ом");
  }
  add(QStringLiteral("Ток основного заземлителя I_осн"), Number(r_.main_current), "кА");
  if (in.Reinforce) {
    add(QStringLiteral("Ток группы стержней I_ст"), Number(r_.rod_group_current), "кА");
    add(QStringLiteral("Ток одного стержня I_1"), Number(r_.rod_current), "кА");
  }
  auto lookup = [&](const QString& name, const ImpulseLookup& l) {
    QString text = QStringLiteral("строка %1, столбец %2").arg(l.row).arg(l.column);
    if (l.clamped) text += QStringLiteral(" (ток вне таблицы: взят крайний столбец)");
    add(name, text, "");
  };
  lookup(QStringLiteral("Таблица импульсных коэффициентов, основной заземлитель"), r_.main_impulse);
  if (in.Reinforce) {
    lookup(QStringLiteral("Таблица импульсных коэффициентов, стержни"), r_.rod_impulse);
    add(QStringLiteral("Длина основного заземлителя (для стержней)"), Number(r_.main_length), "м");
  }
  if (in.NaturalGrounding) {
    add(QStringLiteral("Импульсное сопротивление основного заземлителя без естественного"),
        Number(r_.main_impulse_alone), "Ом");
  }
  return section;
}

Section ReportBuilder::Results() const {
  Section section{QStringLiteral("Результаты"), {}};
  for (int i = kInputCount; i < kFieldCount; ++i) {
    const auto field = static_cast<Field>(i);
    const QString shown = Written(field);
    if (shown.isEmpty()) continue;  // the rod fields a run without rods empties
    section.rows.push_back({NameOf(field).name, shown, NameOf(field).unit});
  }
  return section;
}

// Each formula as the report writes it, with %1, %2 … standing for the step's numbers in order.
QString FormulaText(Formula formula) {
  switch (formula) {
    case Formula::StripDiameter:
      return QStringLiteral("d = √(4·a·b / π) = √(4·%1·%2 / π) = %3 м");
    case Formula::RayResistance:
      return QStringLiteral(
          "R = ρ / (2π·L) · [ln(2L / d) + ln(L / (2h))] = %1 / (2π·%2) · "
          "[ln(2·%2 / %3) + ln(%2 / (2·%4))] = %5 Ом");
    case Formula::ContourDiameter:
      return QStringLiteral("D = √(4·A·B / π) = √(4·%1·%2 / π) = %3 м");
    case Formula::ContourResistance:
      return QStringLiteral(
          "R = ρ / (2π²·D) · [ln(8D / d) + ln(π·D / (4h))] = %1 / (2π²·%2) · "
          "[ln(8·%2 / %3) + ln(π·%2 / (4·%4))] = %5 Ом");
    case Formula::VerticalResistance:
      return QStringLiteral("R = ρ / (2π·L) · ln(4L / d) = %1 / (2π·%2) · ln(4·%2 / %3) = %4 Ом");
    case Formula::AngleSteelResistance:
      return QStringLiteral(
          "R = ρ / (2π·L) · ln(4L / (%5·d)) = %1 / (2π·%2) · ln(4·%2 / (%5·%3)) = %4 Ом");
    case Formula::RayFactor:
      return QStringLiteral("η = %1 (лучей n = %2, длина L = %3 м)");
    case Formula::RodResistance:
      return QStringLiteral(
          "R_с = (ln(2h / d_с) + %6·ln((2l + l/2) / (2l − l/2))) · ρ_с / (2π·l) "
          "= (ln(2·%1 / %2) + %6·ln(5/3)) · %3 / (2π·%4) = %5 Ом");
    case Formula::RodGroup:
      return QStringLiteral("R_г = R_с / m = %1 / %2 = %3 Ом");
    case Formula::MainShare:
      return QStringLiteral("s = min(R_г, R) / max(R_г, R);  I_осн = s·I = %1 кА");
    case Formula::RodCurrents:
      return QStringLiteral("I_ст = (1 − s)·I_осн = %1 кА;  I_1 = I_ст / m = %2 кА");
    case Formula::WholeCurrent:
      return QStringLiteral("I_осн = I = %1 кА");
    case Formula::ElectrodeCurrent:
      return QStringLiteral("I_э = I_осн / n = %1 / %2 = %3 кА");
    case Formula::MainImpulseCoefficient:
      return QStringLiteral("α = таблица(строка %1, столбец %2) = %3");
    case Formula::MainImpulse:
    case Formula::MainImpulseAlone:
      return QStringLiteral("R_и = R·α / (n·η) = %1·%2 / (%3·%4) = %5 Ом");
    case Formula::NaturalParallel:
      return QStringLiteral("R_и = R_е·R_и / (R_е + R_и) = %1·%2 / (%1 + %2) = %3 Ом");
    case Formula::RodImpulseCoefficient:
      return QStringLiteral("α_с = таблица(строка %1, столбец %2) = %3");
    case Formula::RodImpulse:
      return QStringLiteral("R_си = I_1·α_с = %1·%2 = %3");
    case Formula::RodFactor:
      return QStringLiteral("η_с = %1 (стержней m = %2, отношение L_осн / l = %3 / %4)");
    case Formula::TotalWithRods:
      return QStringLiteral(
          "R_общ = (R_си·R_и / (R_си + R_и)) / η_с = (%1·%2 / (%1 + %2)) / %3 = %4 Ом");
    case Formula::TotalWithoutRods:
      return QStringLiteral("Без стержней общее сопротивление равно R = %1 Ом");
  }
  return QString();
}

QString ReportBuilder::StepText(const StepNumber& number) const {
  switch (number.kind) {
    case StepNumber::Kind::Count:
      return Count(static_cast<int>(number.value));
    case StepNumber::Kind::Result:
      return Shown(number.field);
    case StepNumber::Kind::Value:
      break;
  }
  return Number(number.value);
}

QStringList ReportBuilder::Formulas() const {
  QStringList lines;
  for (const FormulaStep& step : r_.steps) {
    QString line = FormulaText(step.formula);
    // One number at a time takes the lowest mark left: %1, then %2, wherever each stands.
    for (std::size_t i = 0; i < step.count; ++i) line = line.arg(StepText(step.numbers[i]));
    lines << line;
  }
  return lines;
}

// The report's look, the same in the preview, on paper, in the PDF and pasted elsewhere: a
// common font, and tables whose columns keep their shares of the width, so that a long value
// wraps in its own column and never squeezes the names.
constexpr char kStyle[] =
    "body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 9pt; }"
    "h2 { font-size: 12pt; margin-bottom: 2px; }"
    "h3 { font-size: 10pt; margin-top: 8px; margin-bottom: 2px; }"
    "p { margin-top: 0px; margin-bottom: 0px; }"
    "td, th { vertical-align: top; }";

}  // namespace

ReportTexts CalculationReport(const FinishedRun& run, const ReportOptions& options) {
  const ReportBuilder builder(run);
  ReportTexts texts;
  texts.title = QStringLiteral("Расчет заземлителя молниезащиты");
  if (!options.object_name.isEmpty()) {
    texts.title += QStringLiteral(". Объект: %1").arg(options.object_name);
  }
  if (options.stale) {
    texts.title += QStringLiteral(" (устарел: исходные данные изменены после расчета)");
  }
  const QString stamp = run.finished.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
  const QString program =
      QStringLiteral("Программа «%1», версия %2")
          .arg(QString::fromUtf8(kApplicationTitle), QString::fromLatin1(kVersion));
  QString& html = texts.html;
  QString& plain = texts.plain;
  html = QStringLiteral("<html><head><meta charset=\"utf-8\"><style>%1</style></head><body>")
             .arg(QString::fromLatin1(kStyle));
  html += QStringLiteral("<h2>%1</h2><p>Дата и время расчета: %2. %3</p>")
              .arg(texts.title.toHtmlEscaped(), stamp, program.toHtmlEscaped());
  plain = QStringLiteral("%1\nДата и время расчета: %2\n%3\n").arg(texts.title, stamp, program);
  for (const Section& section : builder.Sections()) {
    html += QStringLiteral(
                "<h3>%1</h3><table width=\"100%\" border=\"1\" cellspacing=\"0\" "
                "cellpadding=\"1\">")
                .arg(section.title.toHtmlEscaped());
    html += QStringLiteral(
                "<tr><th align=\"left\" width=\"%1%\">Величина</th>"
                "<th align=\"left\" width=\"%2%\">Значение</th>"
                "<th align=\"left\" width=\"%3%\">Единица</th></tr>")
                .arg(kNameColumnPercent)
                .arg(kValueColumnPercent)
                .arg(kUnitColumnPercent);
    plain += QStringLiteral("\n%1\nВеличина\tЗначение\tЕдиница\n").arg(section.title);
    for (const Row& row : section.rows) {
      // The window's texts keep their leading spaces, as the field shows them; a long value
      // wraps inside its column.
      html +=
          QStringLiteral(
              "<tr><td>%1</td><td style=\"white-space: pre-wrap\">%2</td><td>%3</td></tr>")
              .arg(row.name.toHtmlEscaped(), row.value.toHtmlEscaped(), row.unit.toHtmlEscaped());
      plain += QStringLiteral("%1\t%2\t%3\n").arg(row.name, row.value, row.unit);
    }
    html += QStringLiteral("</table>");
  }
  html += QStringLiteral("<h3>Формулы метода</h3>");
  plain += QStringLiteral("\nФормулы метода\n");
  for (const QString& line : builder.Formulas()) {
    html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    plain += line + '\n';
  }
  html += QStringLiteral("<h3>Проверка метода</h3>");
  plain += QStringLiteral("\nПроверка метода\n");
  for (const QString& line : CheckLines(run, options.level)) {
    html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    plain += line + '\n';
  }
  html += QStringLiteral("</body></html>");
  return texts;
}

void SetUpReportPdf(QPdfWriter& writer, const QString& title) {
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                   QMarginsF(15, 12, 15, 12), QPageLayout::Millimeter));
  writer.setResolution(300);
  writer.setTitle(title);
  writer.setCreator(QString::fromUtf8(kApplicationTitle));
}

bool WriteReportPdf(const ReportTexts& texts, const QString& path) {
  // Laid out in memory first, so that the file gets one write.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    SetUpReportPdf(writer, texts.title);
    QTextDocument document;
    document.setHtml(texts.html);
    PaintReport(document, writer);
  }
  return WriteWholeFile(path, pdf.data()).Ok();
}

}  // namespace terrak
