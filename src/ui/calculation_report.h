// The report of one finished calculation, in Russian: what was put in, the working values that
// lead to the results, the results with the window's own texts, and the method's formulas with
// this run's numbers. Built only from the record the calculation handed over; nothing is computed
// again and no shown text is formatted anew.
#pragma once

#include <QDateTime>
#include <QString>

namespace terrak {

struct CalculationRecord;

struct ReportTexts {
  QString html;   // for the preview, printing, PDF and pasting as tables
  QString plain;  // the same rows, cells separated by tabs
};

ReportTexts CalculationReport(const CalculationRecord& record, const QDateTime& when);

// Lays the report out on A4 pages into a PDF file, atomically; false when it cannot be written.
bool WriteReportPdf(const QString& html, const QString& path);

}  // namespace terrak
