// The method checks and the independent cross-check of one finished run, at the protection level
// the window holds, with the Russian texts the window, its checks panel and the report show them
// in. Formed when a run ends and again when the level changes; the run itself is not repeated.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "calc/calculation_record.h"
#include "calc/cross_check.h"
#include "calc/method_checks.h"
#include "calc/protection_level.h"
#include "numtext/numtext.h"

namespace terrak {

struct RunChecks {
  std::vector<MethodCheck> checks;
  CrossChecks cross;

  // None when nothing applies and the cross-checks agree.
  std::optional<CheckSeverity> Highest() const { return HighestSeverity(checks, cross); }
  // The codes in the order of the list: "ray-too-short, over-10-ohm".
  QStringList Codes() const;
  // Why a result field is in doubt: the message of each warning that concerns it, and of a
  // cross-check of it that disagrees, one a line; empty when none does.
  QString Reasons(Field field) const;
};

RunChecks CheckRun(const CalculationRecord& record, ProtectionLevel level);

// "предупреждение", "замечание".
QString SeverityName(CheckSeverity severity);
// The level as the checks panel and the report name it: "нет", "I" … "IV".
QString LevelCaption(ProtectionLevel level);

// A check's message, its numbers with `mark` as the point: the mark in force for the window, the
// run's for its report.
QString CheckText(const MethodCheck& check, char mark = DecimalMark());

// A row of the cross-check table, its numbers with `mark` as the point.
struct CrossCheckRow {
  QString electrode;  // "Основной заземлитель, R/(n·η)", "Один стержень, R трубы"
  QString handbook;     // "38,96"
  QString independent;  // "71,54"; "—" without a formula
  QString formula;      // "Dwight 1936, звезда из 6 лучей"
  QString ratio;        // "0,54"; "—" without a formula
  bool disagrees = false;
};
std::vector<CrossCheckRow> CrossCheckRows(const CrossChecks& cross, const CalculationRecord& record,
                                          char mark = DecimalMark());

// The ratio's bounds as the table's heading says them: "0,9…1,1".
QString AgreementBounds(char mark = DecimalMark());

}  // namespace terrak
