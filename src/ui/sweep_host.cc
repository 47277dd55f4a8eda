#include "ui/sweep_host.h"

#include <QWidget>
#include <stdexcept>

#include "calc/control_names.h"
#include "calc/sweep_grid.h"
#include "numtext/numtext.h"
#include "ui/main_window.h"
#include "ui/window_adapter.h"

namespace terrak {

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::vector<SweepInput> FormSweepHost::Inputs() const {
  WindowAdapter window(form_);
  std::vector<SweepInput> inputs;
  for (int i = 0; i < static_cast<int>(kFirstResult); ++i) {
    const auto field = static_cast<Field>(i);
    const auto* control = form_.findChild<QWidget*>(QString::fromLatin1(ControlName(field)));
    inputs.push_back({field, control ? control->accessibleName() : QString(),
                      QString::fromUtf8(window.Text(field))});
  }
  // Two fields of the window share a caption ("Ширина"); their keys tell them apart.
  for (SweepInput& input : inputs) {
    int same = 0;
    for (const SweepInput& other : inputs) same += other.caption == input.caption ? 1 : 0;
    if (same > 1 || input.caption.isEmpty()) {
      input.caption = (input.caption + " (" + Key(input.field) + ")").trimmed();
    }
  }
  return inputs;
}

QString FormSweepHost::Key(Field field) const {
  return FromView(terrak::Key(field));
}

QChar FormSweepHost::DecimalMark() const {
  return QChar::fromLatin1(terrak::DecimalMark());
}

SweepRun FormSweepHost::Run(Field input, const QString& from, const QString& to,
                            const QString& step) {
  SweepRun run;
  std::vector<std::string> grid;
  try {
    grid = SweepPoints(from.toStdString(), to.toStdString(), step.toStdString());
  } catch (const std::invalid_argument& e) {
    run.error = QString::fromUtf8(e.what());
    return run;
  }
  WindowAdapter window(form_);
  const MemoryWindow inputs = InputsOf(window);
  run.points = RunSweep(inputs, input, grid);

  for (int i = 0; i < static_cast<int>(kFirstResult); ++i) {
    const auto field = static_cast<Field>(i);
    if (field != input) {
      run.fixed_inputs.emplace_back(Key(field), QString::fromStdString(inputs.Value(field)));
    }
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const auto choice = static_cast<Choice>(i);
    const auto names = ItemNames(choice);
    const int item = inputs.Value(choice);
    const QString name = item >= 0 && static_cast<std::size_t>(item) < names.size()
                             ? FromView(names[static_cast<std::size_t>(item)])
                             : QString();
    run.fixed_inputs.emplace_back(FromView(terrak::Key(choice)), name);
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const auto check = static_cast<Switch>(i);
    run.fixed_inputs.emplace_back(FromView(terrak::Key(check)),
                                  inputs.Value(check) ? "true" : "false");
  }
  return run;
}

}  // namespace terrak
