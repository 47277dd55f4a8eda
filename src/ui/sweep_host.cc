#include "ui/sweep_host.h"

#include <QWidget>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "calc/control_names.h"
#include "calc/ohms_text.h"
#include "calc/sweep_grid.h"
#include "inputset/csv_text.h"
#include "inputset/items.h"
#include "inputset/keys.h"
#include "inputset/window_copy.h"
#include "numtext/numtext.h"
#include "ui/input_names.h"
#include "ui/main_window.h"
#include "ui/sweep_computation.h"
#include "ui/window_adapter.h"

namespace terrak {

namespace {

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A sweep of the main window's inputs as they were when it was prepared.
class FormSweepJob : public SweepJob {
 public:
  FormSweepJob(const InputSet& inputs, Field input, std::vector<std::string> texts,
               std::vector<std::pair<QString, QString>> fixed_inputs)
      : computation_(WindowOf(inputs), input, std::move(texts)),
        inputs_(inputs),
        fixed_inputs_(std::move(fixed_inputs)) {}

  std::size_t Count() const override { return computation_.Count(); }
  std::size_t Done() const override { return computation_.Done(); }
  void Stop() override { computation_.Stop(); }
  void Compute() override { computation_.Compute(); }

  SweepRun TakeRun() override {
    SweepRun run;
    run.points = std::move(computation_.Points());
    run.independent = std::move(computation_.Independent());
    for (const CrossCheckFormula formula : computation_.Formulas()) {
      run.independent_formulas << (formula == CrossCheckFormula::None
                                       ? QString()
                                       : FromView(FormulaName(formula)));
    }
    for (const double value : run.independent) {
      run.independent_texts << (std::isnan(value) ? QString()
                                                  : QString::fromStdString(
                                                        OhmsText(value, terrak::DecimalMark())));
    }
    run.planned = computation_.Count();
    if (!computation_.Failure().empty()) {
      run.error =
          QStringLiteral("Расчет прерван: %1").arg(QString::fromStdString(computation_.Failure()));
    }
    run.fixed_inputs = std::move(fixed_inputs_);
    const ReadInputs& read = computation_.Read();
    for (Field field : read.fields) {
      run.fixed_captions << QStringLiteral("%1: %2").arg(
          NameOf(field).Caption(), QString::fromStdString(inputs_.Text(field)));
    }
    for (Choice choice : read.choices) {
      run.fixed_captions << QStringLiteral("%1: %2").arg(
          NameOf(choice).Caption(), ItemCaption(choice, inputs_.Chosen(choice)));
    }
    for (Switch check : read.switches) {
      run.fixed_captions << QStringLiteral("%1: %2").arg(NameOf(check).Caption(),
                                                         YesNo(inputs_.Checked(check)));
    }
    return run;
  }

 private:
  SweepComputation computation_;
  const InputSet inputs_;
  std::vector<std::pair<QString, QString>> fixed_inputs_;
};

}  // namespace

std::vector<SweepInput> FormSweepHost::Inputs() const {
  WindowAdapter window(form_);
  std::vector<SweepInput> inputs;
  for (int i = 0; i < kInputCount; ++i) {
    const auto field = static_cast<Field>(i);
    inputs.push_back({field, NameOf(field).Caption(), QString::fromUtf8(window.Text(field))});
  }
  return inputs;
}

QString FormSweepHost::Key(Field field) const {
  return FromView(terrak::Key(field));
}

QChar FormSweepHost::DecimalMark() const {
  return QChar::fromLatin1(terrak::DecimalMark());
}

std::unique_ptr<SweepJob> FormSweepHost::Prepare(Field input, const QString& from,
                                                 const QString& to, const QString& step,
                                                 QString* error) {
  std::vector<std::string> grid;
  try {
    grid = SweepPoints(input, from.toStdString(), to.toStdString(), step.toStdString());
  } catch (const std::invalid_argument& e) {
    if (error) *error = QString::fromUtf8(e.what());
    return nullptr;
  }
  // Taken here, on the window's thread; the computation sees only this copy.
  WindowAdapter window(form_);
  const InputSet inputs = TakeInputSet(window, terrak::DecimalMark());

  std::vector<std::pair<QString, QString>> fixed;
  for (int i = 0; i < kInputCount; ++i) {
    const auto field = static_cast<Field>(i);
    if (field != input) {
      fixed.emplace_back(Key(field), QString::fromStdString(inputs.Text(field)));
    }
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    const auto choice = static_cast<Choice>(i);
    fixed.emplace_back(FromView(terrak::Key(choice)),
                       FromView(ItemName(choice, inputs.Chosen(choice))));
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    const auto check = static_cast<Switch>(i);
    fixed.emplace_back(FromView(terrak::Key(check)), inputs.Checked(check) ? "true" : "false");
  }
  return std::make_unique<FormSweepJob>(inputs, input, std::move(grid), std::move(fixed));
}

void FormSweepHost::WatchInputs(QObject* receiver, std::function<void()> changed) {
  QObject::connect(&form_, &TForm1::InputsChanged, receiver, std::move(changed));
}

QByteArray FormSweepHost::PointsCsv(Field input, const SweepRun& run) const {
  const char separator = CsvSeparatorFor(terrak::DecimalMark());
  std::vector<std::string> header{std::string(terrak::Key(input))};
  for (int i = kInputCount; i < kFieldCount; ++i) {
    header.emplace_back(terrak::Key(static_cast<Field>(i)));
  }
  header.emplace_back(kErrorKey);
  for (const auto& [key, text] : run.fixed_inputs) header.push_back(key.toStdString());

  std::string csv;
  const auto add_line = [&](const std::vector<std::string>& fields) {
    const std::vector<std::string_view> views(fields.begin(), fields.end());
    AppendCsvLine(csv, views, separator);
  };
  add_line(header);
  for (const SweepPoint& point : run.points) {
    std::vector<std::string> row{point.input};
    row.insert(row.end(), point.results.begin(), point.results.end());
    row.push_back(point.error);
    for (const auto& [key, text] : run.fixed_inputs) row.push_back(text.toStdString());
    add_line(row);
  }
  return QByteArray::fromStdString(csv);
}

}  // namespace terrak
