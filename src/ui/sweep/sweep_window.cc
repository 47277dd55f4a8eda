/*
 * Builds the window's controls, starts a computation from the boxes and turns its end into a
 * chart, a note or a saved file. Plot asks the host for a job and gives it to the thread; while
 * that runs, a timer moves the progress bar, and Finished brings control back to Computed, which
 * keeps the run in run_ and draws it. From then on input_ and run_ describe the plotted run,
 * whatever the boxes say, and the CSV is made from them. The list of inputs is filled from the
 * host on showing and refreshed through its watch callback.
 */
#include "ui/sweep/sweep_window.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "ui/sweep/step_lines.h"
#include "ui/sweep/sweep_messages.h"
#include "ui/sweep/sweep_thread.h"
#include "ui/whole_file.h"
#include "ui/window_place.h"

namespace terrak {

namespace {

// How often the progress bar follows the computation.
constexpr int kProgressMilliseconds = 50;

const char kPointHint[] = "Наведите указатель на точку, чтобы увидеть её значения.";

QLineEdit* MakeBox(QWidget* parent, const char* name, const QString& text, int width) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(name);
  box->setFixedWidth(width);
  return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

SweepWindow::SweepWindow(SweepHost& host, QWidget* owner)
    : QWidget(owner, Qt::Window), host_(host), thread_(new SweepThread(this)) {
  setObjectName("SweepWindow");
  setWindowTitle("График");
  resize(900, 660);
  BuildControls();
  EnableSaving();
  progress_timer_.setInterval(kProgressMilliseconds);
  connect(&progress_timer_, &QTimer::timeout, this, &SweepWindow::ShowProgress);
  connect(thread_, &SweepThread::Finished, this, &SweepWindow::Computed);
  // Many inputs change at once when a file is opened: the list is redone once after them.
  refresh_timer_.setSingleShot(true);
  // With a zero interval the timer fires once control is back in the event loop, and a start while
  // it is pending begins it anew, so a burst of ten changes gives one refresh.
  refresh_timer_.setInterval(0);
  connect(&refresh_timer_, &QTimer::timeout, this, &SweepWindow::RefreshInputTexts);
  host_.WatchInputs(this, [this] { refresh_timer_.start(); });
}

SweepWindow::~SweepWindow() {
  // The widgets and thread_ are children, deleted later by the base class's destructor, so Cancel
  // can still use them here.
  Cancel();
}

void SweepWindow::BuildControls() {
  input_choice_ = new QComboBox(this);
  input_choice_->setObjectName("InputChoice");
  input_choice_->setAccessibleName("Величина");
  from_ = MakeBox(this, "From", "1", 70);
  to_ = MakeBox(this, "To", "40", 70);
  step_ = MakeBox(this, "Step", "1", 70);
  from_->setAccessibleName("от");
  to_->setAccessibleName("до");
  step_->setAccessibleName("шаг");
  plot_button_ = MakeButton(this, "PlotButton", "Построить");
  plot_button_->setDefault(true);
  stop_button_ = MakeButton(this, "StopButton", "Остановить");
  stop_button_->hide();
  target_ = MakeBox(this, "Target", QString(), 90);
  target_->setAccessibleName("Целевое сопротивление, Ом");
  target_->setPlaceholderText("нет");
  save_picture_ = MakeButton(this, "SavePictureButton", "Сохранить рисунок…");
  save_csv_ = MakeButton(this, "SaveCsvButton", "Сохранить точки…");

  auto* range = new QHBoxLayout;
  range->addWidget(new QLabel("Величина:", this));
  range->addWidget(input_choice_, 1);
  for (auto [caption, box] : {std::pair{"от", from_}, {"до", to_}, {"шаг", step_}}) {
    auto* label = new QLabel(caption, this);
    label->setBuddy(box);
    range->addWidget(label);
    range->addWidget(box);
  }
  range->addWidget(plot_button_);
  range->addWidget(stop_button_);

  auto* target_row = new QHBoxLayout;
  auto* target_label = new QLabel("Целевое сопротивление, Ом:", this);
  target_label->setBuddy(target_);
  target_row->addWidget(target_label);
  target_row->addWidget(target_);
  show_independent_ = new QCheckBox("Независимая оценка", this);
  show_independent_->setObjectName("ShowIndependent");
  show_independent_->setChecked(true);
  show_independent_->setToolTip(
      "Сопротивление основного заземлителя по независимой формуле (Dwight 1936 или средний "
      "потенциал), штриховой линией: для лучей оно сравнимо с R/(n·η), для контура и "
      "вертикального электрода — с «R основн»");
  target_row->addWidget(show_independent_);
  target_row->addStretch(1);
  target_row->addWidget(save_picture_);
  target_row->addWidget(save_csv_);

  progress_ = new QProgressBar(this);
  progress_->setObjectName("Progress");
  progress_->hide();

  picture_ = new QWidget(this);
  picture_->setObjectName("Picture");
  picture_->setAutoFillBackground(true);
  // The picture is saved as it is painted, so it gets black text on white whatever the desktop's
  // theme; without the automatic fill above, the window colour would not be painted for a child
  // widget.
  QPalette white = picture_->palette();
  white.setColor(QPalette::Window, Qt::white);
  white.setColor(QPalette::WindowText, Qt::black);
  picture_->setPalette(white);
  fixed_ = new QLabel(picture_);
  fixed_->setObjectName("FixedInputs");
  fixed_->setWordWrap(true);
  // Plain text keeps a "<" or "&" in an input's text from being taken as markup.
  fixed_->setTextFormat(Qt::PlainText);
  fixed_->setContentsMargins(8, 0, 8, 6);
  auto* picture_layout = new QVBoxLayout(picture_);
  picture_layout->setContentsMargins(0, 0, 0, 0);
  picture_layout->setSpacing(0);
  picture_layout->addWidget(BuildChart(picture_), 1);
  picture_layout->addWidget(fixed_);

  note_ = new QLabel(this);
  note_->setObjectName("Note");
  note_->setWordWrap(true);
  note_->setTextFormat(Qt::PlainText);
  point_info_ = new QLabel(kPointHint, this);
  point_info_->setObjectName("PointInfo");
  point_info_->setTextFormat(Qt::PlainText);
  point_info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  independent_info_ = new QLabel(this);
  independent_info_->setObjectName("IndependentInfo");
  independent_info_->setTextFormat(Qt::PlainText);
  independent_info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  auto* info_row = new QHBoxLayout;
  info_row->addWidget(point_info_);
  info_row->addSpacing(16);
  info_row->addWidget(independent_info_, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(range);
  layout->addLayout(target_row);
  layout->addWidget(progress_);
  layout->addWidget(picture_, 1);
  layout->addWidget(note_);
  layout->addLayout(info_row);

  // Connected last, so that the starting texts and the ticked box set above call no slot while the
  // widgets are half built.
  connect(plot_button_, &QPushButton::clicked, this, &SweepWindow::Plot);
  connect(stop_button_, &QPushButton::clicked, this, &SweepWindow::StopPlot);
  for (QLineEdit* box : {from_, to_, step_}) {
    connect(box, &QLineEdit::returnPressed, this, &SweepWindow::Plot);
  }
  connect(target_, &QLineEdit::textChanged, this, &SweepWindow::UpdateTarget);
  connect(show_independent_, &QCheckBox::toggled, this, &SweepWindow::ShowIndependent);
  connect(save_picture_, &QPushButton::clicked, this, &SweepWindow::AskPicturePath);
  connect(save_csv_, &QPushButton::clicked, this, &SweepWindow::AskCsvPath);
}

// The list is filled before Plot, which takes the swept input from its current entry. Since the
// points are computed on another thread, the window comes up without waiting for them. It is
// placed once: a later call leaves it where the user has moved it.
void SweepWindow::Present() {
  FillInputs();
  Plot();
  if (!placed_ && parentWidget()) {
    // Beside the main window, whose inputs it steps.
    PlaceBeside(*this, *parentWidget());
    placed_ = true;
  }
  show();
  raise();
  activateWindow();
}

void SweepWindow::FillInputs() {
  // Read before clear() loses it, so that refilling keeps the user's choice; the ray length is the
  // choice while the list is still empty.
  const QVariant chosen = input_choice_->currentIndex() >= 0
                              ? input_choice_->currentData()
                              : QVariant(static_cast<int>(Field::RayLength));
  inputs_ = host_.Inputs();
  input_choice_->clear();
  for (const SweepInput& input : inputs_) {
    input_choice_->addItem(QString("%1 (сейчас %2)").arg(input.caption, input.text),
                           static_cast<int>(input.field));
  }
  // findData gives -1 for a field the host no longer lists; the first entry is taken then.
  input_choice_->setCurrentIndex(std::max(0, input_choice_->findData(chosen)));
  SetChartLocale(host_.DecimalMark());
}

// The list tells each input's text in the main window as it is now, also while this window is
// open beside it.
void SweepWindow::RefreshInputTexts() {
  // Changes the entries' texts in place, which keeps the selection as it is. A different number of
  // inputs means the list itself has changed, and it is filled anew.
  std::vector<SweepInput> inputs = host_.Inputs();
  if (inputs.size() != static_cast<std::size_t>(input_choice_->count())) {
    FillInputs();
    return;
  }
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    const int item = input_choice_->findData(static_cast<int>(inputs[i].field));
    if (item < 0) continue;
    input_choice_->setItemText(item,
                               QString("%1 (сейчас %2)").arg(inputs[i].caption, inputs[i].text));
  }
  inputs_ = std::move(inputs);
}

// Falls back on the host's key when the field is not among the inputs last taken from it.
QString SweepWindow::InputCaption(Field field) const {
  for (const SweepInput& input : inputs_) {
    if (input.field == field) return input.caption;
  }
  return host_.Key(field);
}

QString SweepWindow::InputText(const std::string& text) const {
  for (const SweepInput& input : inputs_) {
    // A no-break space: the number and its unit stay on one line.
    if (input.field == input_ && !input.unit.isEmpty()) {
      return QString::fromStdString(text) + QChar(0x00A0) + input.unit;
    }
  }
  return QString::fromStdString(text);
}

// Only curves of the method's own results count: independent or handbook values alone make no
// chart worth saving.
bool SweepWindow::HasChart() const {
  return std::any_of(curves_.begin(), curves_.end(), [](const Curve& curve) {
    return curve.source == Curve::Source::Method && !curve.data.isEmpty();
  });
}

void SweepWindow::EnableSaving() {
  const bool chart = !thread_->Busy() && HasChart();
  save_picture_->setEnabled(chart);
  save_csv_->setEnabled(chart);
}

// What the pointer showed belongs to a chart that is gone.
void SweepWindow::ResetPointInfo() {
  QToolTip::hideText();
  point_info_->setText(kPointHint);
  independent_info_->clear();
}

// Switches everything that depends on a computation being under way, so that the bar, the stop
// button and the timer cannot disagree. Showing the stop button also enables it again after
// StopPlot has disabled it.
void SweepWindow::SetBusy(bool busy) {
  progress_->setVisible(busy);
  stop_button_->setVisible(busy);
  stop_button_->setEnabled(busy);
  EnableSaving();
  if (busy) {
    progress_timer_.start();
  } else {
    progress_timer_.stop();
  }
}

// Drops the computation under way: it stops after its point at hand, and nothing of it is shown.
void SweepWindow::Cancel() {
  // Blocks until the worker has finished its point at hand, so the wait is as long as the rest of
  // that point.
  thread_->Cancel();
  SetBusy(false);
}

// Drops the old computation before clearing what its chart was drawn from, then prepares the new
// job on this thread and starts it. Plotted is emitted from here when the host refuses the range,
// and from Computed otherwise, so a listener must be connected before the call.
void SweepWindow::Plot() {
  if (inputs_.empty()) FillInputs();
  Cancel();
  ClearPlot();
  run_ = {};
  xs_.clear();
  summary_.clear();
  // Fixed here for the whole run: choosing another entry in the list later does not change what
  // the plotted points and their CSV are about.
  input_ = static_cast<Field>(input_choice_->currentData().toInt());
  QString refused;
  std::unique_ptr<SweepJob> job =
      host_.Prepare(input_, from_->text(), to_->text(), step_->text(), &refused);
  // No job means the host refused the texts in the boxes; its reason goes into the note, and the
  // window stays idle.
  if (!job) {
    summary_ = refused;
    note_->setText(summary_);
    emit Plotted();
    return;
  }
  // Count is read while the job is still owned here; Start takes it away. The bar's maximum then
  // serves ShowProgress as the total.
  progress_->setRange(0, static_cast<int>(job->Count()));
  note_->clear();
  SetBusy(true);
  thread_->Start(std::move(job));
  // Called once by hand, after Start has made the thread busy, so that the bar does not show an
  // old value until the timer's first tick.
  ShowProgress();
}

void SweepWindow::ShowProgress() {
  if (!thread_->Busy()) return;
  const std::size_t done = thread_->Done();
  // With 12 points done of 40, the bar stands at 12 and its text reads "Расчет точек: 12 из 40".
  progress_->setValue(static_cast<int>(done));
  progress_->setFormat(
      QString("Расчет точек: %1 из %2")
          .arg(CountText(done), CountText(static_cast<std::size_t>(progress_->maximum()))));
}

// Unlike Cancel, this returns at once and leaves the job in place, so Finished still arrives and
// Computed plots the shortened run. The button is disabled because a second press would add
// nothing.
void SweepWindow::StopPlot() {
  thread_->Stop();
  stop_button_->setEnabled(false);
}

// By the time Finished is emitted the thread has let go of its job, so Busy is already false. The
// run is moved out, so it can be taken once.
void SweepWindow::Computed() {
  run_ = thread_->TakeRun();
  SetBusy(false);
  Draw();
  // SetBusy has asked HasChart before Draw; the buttons must be set again now that the curves may
  // have changed.
  EnableSaving();
  emit Plotted();
}

bool SweepWindow::SavePicture(const QString& path) {
  // A plot just finished may not have laid out its fixed inputs' line yet.
  if (picture_->layout() != nullptr) picture_->layout()->activate();
  // The PNG is encoded in memory first, so a failed encoding leaves the file at the path
  // untouched.
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  if (picture_->grab().save(&png, "PNG") && WriteWholeFile(path, png.data()).Ok()) return true;
  note_->setText("Не удалось записать рисунок в файл " + path + ".");
  return false;
}

bool SweepWindow::SaveCsv(const QString& path) {
  // Written from the finished run and the input it swept, not from the boxes, so the file agrees
  // with the chart.
  const FileWrite written = WriteWholeFile(path, host_.PointsCsv(input_, run_));
  if (written.Ok()) return true;
  note_->setText("Не удалось записать точки в файл " + path + ": " + written.reason + ".");
  return false;
}

void SweepWindow::AskPicturePath() {
  const QString path =
      QFileDialog::getSaveFileName(this, "Сохранить рисунок", "sweep.png", "Рисунок PNG (*.png)");
  // An empty path means that the dialog was dismissed. The result needs no check here, as a
  // failure is already told in the note.
  if (!path.isEmpty()) SavePicture(path);
}

void SweepWindow::AskCsvPath() {
  const QString path =
      QFileDialog::getSaveFileName(this, "Сохранить точки", "sweep.csv", "Таблица CSV (*.csv)");
  if (!path.isEmpty()) SaveCsv(path);
}

}  // namespace terrak
