#include "ui/calculation_report.h"

#include <QBuffer>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextDocument>
#include <vector>

#include "calc/calculation_record.h"
#include "calc/grounding_window.h"
#include "numtext/numtext.h"
#include "terrak_version.h"
#include "ui/identity.h"

namespace terrak {

namespace {

struct Row {
  QString caption;
  QString text;
  QString unit;
};

struct Section {
  QString title;
  std::vector<Row> rows;
};

// A value the window does not show, in the program's own general format.
QString Number(long double value) {
  return QString::fromStdString(GeneralText(value));
}

QString Count(int value) {
  return QString::number(value);
}

class ReportBuilder {
 public:
  explicit ReportBuilder(const CalculationRecord& record) : r_(record) {}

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
  // A result's text without the padding that right-aligns it in its field.
  QString Shown(Field field) const { return Written(field).trimmed(); }
  static QString YesNo(bool value) { return value ? QStringLiteral("да") : QStringLiteral("нет"); }

  Section Inputs() const;
  Section Intermediates() const;
  Section Results() const;

  const CalculationRecord& r_;
};

Section ReportBuilder::Inputs() const {
  const TGroundingInput& in = r_.input;
  Section section{QStringLiteral("Исходные данные"), {}};
  auto field = [&](Field f, const char* caption, const char* unit) {
    if (WasRead(f))
      section.rows.push_back({QString::fromUtf8(caption), Read(f), QString::fromUtf8(unit)});
  };
  auto choice = [&](const char* caption, const QString& text) {
    section.rows.push_back({QString::fromUtf8(caption), text, QString()});
  };
  field(Field::SoilResistivity, "Проводимость", "Ом·м");
  field(Field::LightningCurrent, "Ток молнии", "кА");
  field(Field::Depth, "Глубина, м", "м");
  choice("Размер заземлителя, см", in.Section == TElectrodeSection::esPipe
                                       ? QStringLiteral("Труба")
                                       : QStringLiteral("Полоса"));
  field(Field::ElectrodeDiameter, "Диаметр стержня", "см");
  field(Field::StripThickness, "Толщина", "см");
  field(Field::StripWidth, "Ширина", "см");
  const QString pages[] = {QStringLiteral("Горизонтальный"), QStringLiteral("Контурный"),
                           QStringLiteral("Вертикальный")};
  const int page = static_cast<int>(in.Layout);
  choice("Заземлитель", page >= 0 && page < 3 ? pages[page] : QString::number(page));
  field(Field::RayCount, "Кол-во лучей", "шт.");
  field(Field::RayLength, "Длина лучей, м", "м");
  if (in.Layout == TElectrodeLayout::elContour) {
    choice("Размер контура, м", in.ContourShape == TContourShape::csDiameter
                                    ? QStringLiteral("Диаметр")
                                    : QStringLiteral("Прямоугольник"));
  }
  field(Field::ContourDiameter, "Контур, м", "м");
  field(Field::ContourLength, "Длина,", "м");
  field(Field::ContourWidth, "Ширина", "м");
  if (in.Layout == TElectrodeLayout::elVertical) choice("Уголковая сталь", YesNo(in.AngleSteel));
  choice("Усилить стержнем", YesNo(in.Reinforce));
  if (in.Reinforce) {
    field(Field::RodCount, "Кол-во шт", "шт.");
    field(Field::RodLength, "Длина м", "м");
    field(Field::RodDiameter, "Диаметр cм", "см");
    section.rows.push_back(
        {QStringLiteral("Проводимость (стержни)"),
         in.RodSoilResistivity == 0 ? QStringLiteral("не выбрана") : Count(in.RodSoilResistivity),
         QStringLiteral("Ом·м")});
  }
  choice("Естеств заземл", YesNo(in.NaturalGrounding));
  field(Field::NaturalResistance, "Сопротивление естественного заземлителя", "Ом");
  return section;
}

Section ReportBuilder::Intermediates() const {
  const TGroundingInput& in = r_.input;
  Section section{QStringLiteral("Промежуточные величины"), {}};
  auto add = [&](const QString& caption, const QString& text, const char* unit) {
    section.rows.push_back({caption, text, QString::fromUtf8(unit)});
  };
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
  auto lookup = [&](const QString& caption, const ImpulseLookup& l) {
    QString text = QStringLiteral("строка %1, столбец %2").arg(l.row).arg(l.column);
    if (l.clamped) text += QStringLiteral(" (ток вне таблицы: взят крайний столбец)");
    add(caption, text, "");
  };
  lookup(QStringLiteral("Таблица импульсных коэффициентов, основной заземлитель"), r_.main_impulse);
  if (in.Reinforce) {
    lookup(QStringLiteral("Таблица импульсных коэффициентов, стержни"), r_.rod_impulse);
    add(QStringLiteral("Длина основного заземлителя для коэффициента стержней"),
        Number(r_.main_length), "м");
  }
  if (in.NaturalGrounding) {
    add(QStringLiteral("Импульсное сопротивление основного заземлителя без естественного"),
        Number(r_.main_impulse_alone), "Ом");
  }
  return section;
}

Section ReportBuilder::Results() const {
  Section section{QStringLiteral("Результаты"), {}};
  struct ResultRow {
    Field field;
    const char* caption;
    const char* unit;
  };
  const ResultRow results[] = {
      {Field::TotalResistance, "Общее сопротивление", "Ом"},
      {Field::ElectrodeCurrent, "Ток на заземлитель", "кА"},
      {Field::ImpulseCoefficient, "Коэфф импульса", ""},
      {Field::MainImpulseResistance, "Rи основн", "Ом"},
      {Field::MainResistance, "R основн", "Ом"},
      {Field::RodImpulseCoefficient, "ai Усиления", ""},
      {Field::RodResistance, "R трубы", "Ом"},
      {Field::RodUtilizationFactor, "Коэф. исп. труб", ""},
      {Field::RodImpulseResistance, "Сопр стержней", ""},
  };
  for (const ResultRow& shown : results) {
    if (Written(shown.field).isEmpty()) continue;  // the rod fields a run without rods empties
    section.rows.push_back(
        {QString::fromUtf8(shown.caption), Written(shown.field), QString::fromUtf8(shown.unit)});
  }
  return section;
}

QStringList ReportBuilder::Formulas() const {
  const TGroundingInput& in = r_.input;
  QStringList lines;
  const QString rho = Count(in.SoilResistivity);
  const QString h = Number(in.Depth);
  const QString l = Number(in.RayLength);
  const QString d = Number(in.ElectrodeDiameter);
  const QString n = Count(in.RayCount);
  const QString eta = Number(r_.result.RayUtilizationFactor);
  const QString r = Shown(Field::MainResistance);
  if (in.Section == TElectrodeSection::esStrip) {
    lines << QStringLiteral("d = √(4·a·b / π) = √(4·%1·%2 / π) = %3 м")
                 .arg(Number(in.StripThickness), Number(in.StripWidth), d);
  }
  switch (in.Layout) {
    case TElectrodeLayout::elHorizontal:
      lines << QStringLiteral(
                   "R = ρ / (2π·L) · [ln(2L / d) + ln(L / (2h))] = %1 / (2π·%2) · "
                   "[ln(2·%2 / %3) + ln(%2 / (2·%4))] = %5 Ом")
                   .arg(rho, l, d, h, r);
      break;
    case TElectrodeLayout::elContour: {
      const QString big_d = Number(in.ContourDiameter);
      if (in.ContourShape == TContourShape::csRectangle) {
        lines << QStringLiteral("D = √(4·A·B / π) = √(4·%1·%2 / π) = %3 м")
                     .arg(Number(in.ContourLength), Number(in.ContourWidth), big_d);
      }
      lines << QStringLiteral(
                   "R = ρ / (2π²·D) · [ln(8D / d) + ln(π·D / (4h))] = %1 / (2π²·%2) · "
                   "[ln(8·%2 / %3) + ln(π·%2 / (4·%4))] = %5 Ом")
                   .arg(rho, big_d, d, h, r);
      break;
    }
    case TElectrodeLayout::elVertical:
      lines << (in.AngleSteel
                    ? QStringLiteral("R = ρ / (2π·L) · ln(4L / (0,95·d)) = %1 / (2π·%2) · "
                                     "ln(4·%2 / (0,95·%3)) = %4 Ом")
                    : QStringLiteral("R = ρ / (2π·L) · ln(4L / d) = %1 / (2π·%2) · ln(4·%2 / %3) "
                                     "= %4 Ом"))
                   .arg(rho, l, d, r);
      break;
  }
  lines << QStringLiteral("η = %1 (лучей n = %2, длина L = %3 м)").arg(eta, n, l);
  const QString i_main = Number(r_.main_current);
  if (in.Reinforce) {
    const QString m = Count(in.RodCount);
    const QString rod_r = Shown(Field::RodResistance);
    lines << QStringLiteral(
                 "R_с = (ln(2h / d_с) + 0,5·ln((2l + l/2) / (2l − l/2))) · ρ_с / (2π·l) "
                 "= (ln(2·%1 / %2) + 0,5·ln(5/3)) · %3 / (2π·%4) = %5 Ом")
                 .arg(h, Number(in.RodDiameter), Count(in.RodSoilResistivity), Count(in.RodLength),
                      rod_r);
    lines << QStringLiteral("R_г = R_с / m = %1 / %2 = %3 Ом")
                 .arg(rod_r, m, Number(r_.rod_group_resistance));
    lines << QStringLiteral("s = min(R_г, R) / max(R_г, R);  I_осн = s·I = %1 кА").arg(i_main);
    lines << QStringLiteral("I_ст = (1 − s)·I_осн = %1 кА;  I_1 = I_ст / m = %2 кА")
                 .arg(Number(r_.rod_group_current), Number(r_.rod_current));
  } else {
    lines << QStringLiteral("I_осн = I = %1 кА").arg(i_main);
  }
  lines << QStringLiteral("I_э = I_осн / n = %1 / %2 = %3 кА")
               .arg(i_main, n, Shown(Field::ElectrodeCurrent));
  lines << QStringLiteral("α = таблица(строка %1, столбец %2) = %3")
               .arg(r_.main_impulse.row)
               .arg(r_.main_impulse.column)
               .arg(Shown(Field::ImpulseCoefficient));
  const QString alone = Number(r_.main_impulse_alone);
  if (in.NaturalGrounding) {
    const QString rn = Number(in.NaturalResistance);
    lines << QStringLiteral("R_и = R·α / (n·η) = %1·%2 / (%3·%4) = %5 Ом")
                 .arg(r, Shown(Field::ImpulseCoefficient), n, eta, alone);
    lines << QStringLiteral("R_и = R_е·R_и / (R_е + R_и) = %1·%2 / (%1 + %2) = %3 Ом")
                 .arg(rn, alone, Shown(Field::MainImpulseResistance));
  } else {
    lines << QStringLiteral("R_и = R·α / (n·η) = %1·%2 / (%3·%4) = %5 Ом")
                 .arg(r, Shown(Field::ImpulseCoefficient), n, eta,
                      Shown(Field::MainImpulseResistance));
  }
  if (in.Reinforce) {
    lines << QStringLiteral("α_с = таблица(строка %1, столбец %2) = %3")
                 .arg(r_.rod_impulse.row)
                 .arg(r_.rod_impulse.column)
                 .arg(Shown(Field::RodImpulseCoefficient));
    lines << QStringLiteral("R_си = I_1·α_с = %1·%2 = %3")
                 .arg(Number(r_.rod_current), Shown(Field::RodImpulseCoefficient),
                      Shown(Field::RodImpulseResistance));
    lines << QStringLiteral("η_с = %1 (стержней m = %2, отношение L_осн / l = %3 / %4)")
                 .arg(Shown(Field::RodUtilizationFactor), Count(in.RodCount),
                      Number(r_.main_length), Count(in.RodLength));
    lines << QStringLiteral(
                 "R_общ = (R_си·R_и / (R_си + R_и)) / η_с = (%1·%2 / (%1 + %2)) / %3 "
                 "= %4 Ом")
                 .arg(Shown(Field::RodImpulseResistance), Shown(Field::MainImpulseResistance),
                      Shown(Field::RodUtilizationFactor), Shown(Field::TotalResistance));
  } else {
    lines << QStringLiteral("Без стержней общее сопротивление равно R = %1 Ом")
                 .arg(Shown(Field::TotalResistance));
  }
  return lines;
}

}  // namespace

ReportTexts CalculationReport(const CalculationRecord& record, const QDateTime& when) {
  const ReportBuilder builder(record);
  const QString title = QStringLiteral("Расчет заземлителя молниезащиты");
  const QString stamp = when.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
  const QString program =
      QStringLiteral("Программа «%1», версия %2")
          .arg(QString::fromUtf8(kApplicationTitle), QString::fromLatin1(kVersion));
  QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>");
  html += QStringLiteral("<h2>%1</h2><p>Дата и время расчета: %2<br>%3</p>")
              .arg(title.toHtmlEscaped(), stamp, program.toHtmlEscaped());
  QString plain = QStringLiteral("%1\nДата и время расчета: %2\n%3\n").arg(title, stamp, program);
  for (const Section& section : builder.Sections()) {
    html += QStringLiteral("<h3>%1</h3><table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">")
                .arg(section.title.toHtmlEscaped());
    html += QStringLiteral(
        "<tr><th align=\"left\">Величина</th><th align=\"left\">Значение</th>"
        "<th align=\"left\">Единица</th></tr>");
    plain += QStringLiteral("\n%1\nВеличина\tЗначение\tЕдиница\n").arg(section.title);
    for (const Row& row : section.rows) {
      // The window's texts keep their leading spaces, as the field shows them.
      html +=
          QStringLiteral("<tr><td>%1</td><td style=\"white-space: pre\">%2</td><td>%3</td></tr>")
              .arg(row.caption.toHtmlEscaped(), row.text.toHtmlEscaped(), row.unit.toHtmlEscaped());
      plain += QStringLiteral("%1\t%2\t%3\n").arg(row.caption, row.text, row.unit);
    }
    html += QStringLiteral("</table>");
  }
  html += QStringLiteral("<h3>Формулы метода</h3>");
  plain += QStringLiteral("\nФормулы метода\n");
  for (const QString& line : builder.Formulas()) {
    html += QStringLiteral("<p>%1</p>").arg(line.toHtmlEscaped());
    plain += line + '\n';
  }
  html += QStringLiteral("</body></html>");
  return {html, plain};
}

bool WriteReportPdf(const QString& html, const QString& path) {
  // Laid out in memory first, so that the file gets one write whose count tells whether the disk
  // took all of it.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Расчет заземлителя молниезащиты"));
    writer.setCreator(QString::fromUtf8(kApplicationTitle));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
  if (file.write(pdf.data()) != pdf.data().size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace terrak
