// A reporter that keeps what the message box would have shown, so no modal loop runs in a test.
#pragma once

#include <QStringList>

#include "ui/error_report.h"

class RecordingReporter : public terrak::ErrorReporter {
 public:
  void Report(const QString& text) override { reports << text; }

  QStringList reports;
};
