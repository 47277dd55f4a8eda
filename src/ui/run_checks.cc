#include "ui/run_checks.h"

#include "calc/check_messages.h"
#include "calc/grounding_input.h"
#include "calc/ohms_text.h"

namespace terrak {

namespace {

QString Ohms(double value, char mark) {
  return QString::fromStdString(OhmsText(value, mark));
}

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString DisagreementText(const CrossCheck& check, const CrossCheckRow& row) {
  return QStringLiteral(
             "Независимая оценка (%1) — %2 Ом, по методике — %3 Ом: отношение %4 вне "
             "%5.")
      .arg(FromView(FormulaName(check.formula)), row.independent, row.handbook, row.ratio,
           AgreementBounds());
}

CrossCheckRow RowOf(const CrossCheck& check, const QString& electrode, char mark) {
  CrossCheckRow row;
  row.electrode = electrode;
  row.handbook = Ohms(check.handbook, mark);
  row.formula = FromView(FormulaName(check.formula));
  if (check.HasIndependent()) {
    row.independent = Ohms(check.independent, mark);
    row.ratio = QString::fromStdString(MessageNumber(check.ratio, 2, false, mark));
  } else {
    row.independent = row.ratio = QStringLiteral("—");
  }
  row.disagrees = check.Disagrees();
  return row;
}

QString MainElectrodeName(const CalculationRecord& record) {
  return QStringLiteral("Основной заземлитель, ") +
         FromView(ComparedValueName(record.input.Layout));
}

}  // namespace

QStringList RunChecks::Codes() const {
  QStringList codes;
  for (const MethodCheck& check : checks) codes << FromView(CodeText(check.Code()));
  return codes;
}

QString RunChecks::Reasons(Field field) const {
  QStringList reasons;
  for (const MethodCheck& check : checks) {
    if (check.Severity() == CheckSeverity::Warning && check.Concerns(field)) {
      reasons << FromView(CodeText(check.Code())) + QStringLiteral(": ") + CheckText(check);
    }
  }
  for (const std::optional<CrossCheck>& check : {cross.main, cross.rod}) {
    if (check && check->field == field && check->Disagrees()) {
      reasons << DisagreementText(*check, RowOf(*check, QString(), DecimalMark()));
    }
  }
  return reasons.join('\n');
}

RunChecks CheckRun(const CalculationRecord& record, ProtectionLevel level) {
  RunChecks run;
  run.cross = FindCrossChecks(record);
  run.checks = FindMethodChecks(record, level, run.cross);
  return run;
}

QString SeverityName(CheckSeverity severity) {
  return severity == CheckSeverity::Warning ? QStringLiteral("предупреждение")
                                            : QStringLiteral("замечание");
}

QString LevelCaption(ProtectionLevel level) {
  return FromView(LevelItem(level).caption);
}

QString CheckText(const MethodCheck& check, char mark) {
  return QString::fromStdString(CheckMessage(check, mark));
}

std::vector<CrossCheckRow> CrossCheckRows(const CrossChecks& cross, const CalculationRecord& record,
                                          char mark) {
  std::vector<CrossCheckRow> rows;
  if (cross.main) rows.push_back(RowOf(*cross.main, MainElectrodeName(record), mark));
  if (cross.rod) rows.push_back(RowOf(*cross.rod, QStringLiteral("Один стержень, R трубы"), mark));
  return rows;
}

QString AgreementBounds(char mark) {
  return QString::fromStdString(MessageNumber(kAgreementLow, 1, false, mark)) +
         QStringLiteral("…") +
         QString::fromStdString(MessageNumber(kAgreementHigh, 1, false, mark));
}

}  // namespace terrak
