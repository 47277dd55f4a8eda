// The sweep window's view of the main window: its inputs by name and unit, its inputs at the
// moment of each sweep, and the engine that runs the points.
#pragma once

#include "ui/sweep_module.h"

namespace terrak {

class TForm1;

class FormSweepHost : public SweepHost {
 public:
  explicit FormSweepHost(TForm1& form) : form_(form) {}

  std::vector<SweepInput> Inputs() const override;
  QString Key(Field field) const override;
  QChar DecimalMark() const override;
  QString ResultNumber(std::string_view result) const override;
  std::unique_ptr<SweepJob> Prepare(Field input, const QString& from, const QString& to,
                                    const QString& step, QString* error) override;
  QByteArray PointsCsv(Field input, const SweepRun& run) const override;
  void WatchInputs(QObject* receiver, std::function<void()> changed) override;

 private:
  TForm1& form_;
};

}  // namespace terrak
