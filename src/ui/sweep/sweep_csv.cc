#include "ui/sweep/sweep_csv.h"

#include <QStringList>

namespace terrak {

namespace {

QString CsvField(const QString& text, QChar separator) {
  if (!text.contains(separator) && !text.contains('"') && !text.contains('\n') &&
      !text.contains('\r')) {
    return text;
  }
  QString quoted = text;
  quoted.replace("\"", "\"\"");
  return "\"" + quoted + "\"";
}

void AddRow(QString& csv, const QStringList& fields, QChar separator) {
  QStringList row;
  for (const QString& field : fields) row << CsvField(field, separator);
  csv += row.join(separator) + "\r\n";
}

}  // namespace

QString SweepCsv(const SweepHost& host, Field input, const SweepRun& run, QChar separator) {
  QStringList header{host.Key(input)};
  for (int i = static_cast<int>(kFirstResult); i < kFieldCount; ++i) {
    header << host.Key(static_cast<Field>(i));
  }
  header << "error";
  for (const auto& [key, text] : run.fixed_inputs) header << key;

  QString csv;
  AddRow(csv, header, separator);
  for (const SweepPoint& point : run.points) {
    QStringList row{QString::fromStdString(point.input)};
    for (const std::string& text : point.results) row << QString::fromStdString(text);
    row << QString::fromStdString(point.error);
    for (const auto& [key, text] : run.fixed_inputs) row << text;
    AddRow(csv, row, separator);
  }
  return csv;
}

}  // namespace terrak
