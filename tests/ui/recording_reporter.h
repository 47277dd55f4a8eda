// A reporter that keeps what the window would have shown, for the tests to read.
#pragma once

#include <QStringList>

#include "ui/error_report.h"

namespace terrak {

class RecordingReporter : public ErrorReporter {
 public:
  void Report(const QString& text) override { reports.append(text); }

  QStringList reports;
};

}  // namespace terrak
