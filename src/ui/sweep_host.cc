#include "ui/sweep_host.h"

#include <QWidget>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "calc/control_names.h"
#include "calc/ohms_text.h"
#include "calc/sweep_grid.h"
#include "inputset/cells.h"
#include "inputset/columns.h"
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
  FormSweepJob(const InputSet& inputs, Field input, std::vector<std::string> texts)
      : computation_(WindowOf(inputs), input, std::move(texts)), inputs_(inputs) {}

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
    run.compared = std::move(computation_.Compared());
    run.compared_name = QString::fromStdString(computation_.ComparedName());
    run.planned = computation_.Count();
    if (!computation_.Failure().empty()) {
      run.error =
          QStringLiteral("Расчет прерван: %1").arg(QString::fromStdString(computation_.Failure()));
    }
    run.inputs = inputs_;
    run.input_read = computation_.InputRead();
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
};

// A point as the columns read it: the swept input's text at the point, the others as they were
// when the sweep was prepared, the point's results and error.
class PointRow {
 public:
  PointRow(const InputSet& inputs, Field swept, const SweepPoint& point)
      : inputs_(inputs), swept_(swept), point_(point) {}
  std::string_view Text(Field field) const {
    if (field == swept_) return point_.input;
    return IsResult(field) ? point_.Result(field) : inputs_.Text(field);
  }
  const InputSet& Set() const { return inputs_; }
  const std::string* Error() const { return point_.Failed() ? &point_.error : nullptr; }
  std::string_view CheckText(Column::Kind) const { return {}; }
  std::string_view CarriedText(std::size_t) const { return {}; }

 private:
  const InputSet& inputs_;
  const Field swept_;
  const SweepPoint& point_;
};

}  // namespace

std::vector<SweepInput> FormSweepHost::Inputs() const {
  WindowAdapter window(form_);
  std::vector<SweepInput> inputs;
  for (int i = 0; i < kInputCount; ++i) {
    const auto field = static_cast<Field>(i);
    const ReadableName name = NameOf(field);
    inputs.push_back({field, name.Caption(), QString::fromUtf8(window.Text(field)), name.unit});
  }
  return inputs;
}

QString FormSweepHost::Key(Field field) const {
  return FromView(terrak::Key(field));
}

QChar FormSweepHost::DecimalMark() const {
  return QChar::fromLatin1(terrak::DecimalMark());
}

QString FormSweepHost::ResultNumber(std::string_view result) const {
  return QString::fromStdString(terrak::ResultNumber(result, terrak::DecimalMark()));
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
  InputSet inputs = TakeInputSet(window, terrak::DecimalMark());
  // Beside the controls, as a saved set has them: the level the checks judge by, the object.
  inputs.protection_level = form_.Level();
  inputs.object_name = form_.ObjectName().toStdString();

  return std::make_unique<FormSweepJob>(inputs, input, std::move(grid));
}

void FormSweepHost::WatchInputs(QObject* receiver, std::function<void()> changed) {
  QObject::connect(&form_, &TForm1::InputsChanged, receiver, std::move(changed));
}

QByteArray FormSweepHost::PointsCsv(Field input, const SweepRun& run) const {
  // As a spreadsheet of the window's locale opens it: its separator, its mark in the numbers.
  const CsvForm form = CsvFormFor(terrak::DecimalMark());
  const std::vector<Column> columns = SweepColumns(input);
  std::string csv;
  AppendCsvHeader(csv, columns, {}, form.separator);
  for (const SweepPoint& point : run.points) {
    AppendCsvRow(csv, columns, PointRow(run.inputs, input, point), form);
  }
  return QByteArray::fromStdString(csv);
}

}  // namespace terrak
