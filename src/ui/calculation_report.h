// The report of one finished calculation, in Russian: what was put in, the working values that
// lead to the results, the results with the window's own texts, where the method stands on thin
// ice for this run (its checks and the independent values), and the method's formulas with
// this run's numbers. Built only from the record the calculation handed over; nothing is computed
// again, and the texts the window shows are shown as they are. The report's own numbers (working
// values, numbers in formulas) are rounded to eight decimals, with the window's decimal mark.
#pragma once

#include <QDateTime>
#include <QString>

#include "calc/calculation_record.h"
#include "calc/protection_level.h"

class QPdfWriter;

namespace terrak {

// A run that went through to its end, kept for the report.
struct FinishedRun {
  CalculationRecord record;
  QDateTime finished;       // when the run ended
  char decimal_mark = ',';  // the mark of the texts it read and wrote
};

struct ReportOptions {
  // The window's inputs have changed since the run: the title says the report is out of date.
  bool stale = false;
  // "Объект": the name of what is grounded, shown in the title when not empty.
  QString object_name;
  // The level the section "Проверка метода" judges the run by.
  ProtectionLevel level = ProtectionLevel::None;
};

struct ReportTexts {
  QString title;  // the heading, also the PDF's title
  QString html;   // for the preview, printing, PDF and pasting as tables
  QString plain;  // the same rows, cells separated by tabs
};

ReportTexts CalculationReport(const FinishedRun& run, const ReportOptions& options);

// The table's columns as shares of the page's width, in per cent: the name, the value, the unit.
inline constexpr int kNameColumnPercent = 50;
inline constexpr int kValueColumnPercent = 38;
inline constexpr int kUnitColumnPercent = 12;

// The PDF's page: A4 portrait with margins of 15 mm at the sides and 12 mm above and below, at
// 300 dpi.
void SetUpReportPdf(QPdfWriter& writer, const QString& title);

// Lays the report out into a PDF file, atomically; false when it cannot be written.
bool WriteReportPdf(const ReportTexts& texts, const QString& path);

}  // namespace terrak
