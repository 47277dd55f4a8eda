#include "ui/main_window.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <utility>

#include "calc/choice_items.h"
#include "calc/grounding_input.h"
#include "inputset/defaults.h"
#include "numtext/numtext.h"
#include "ui/checks_line.h"
#include "ui/checks_panel.h"
#include "ui/close_button.h"
#include "ui/combo_box.h"
#include "ui/error_report.h"
#include "ui/input_names.h"
#include "ui/input_set_commands.h"
#include "ui/num_pad.h"
#include "ui/radio_group.h"
#include "ui/report_dialog.h"
#include "ui/return_key.h"
#include "ui/sweep_loader.h"
#include "ui/up_down.h"
#include "ui/window_adapter.h"
#include "ui/window_font.h"
#include "ui/window_run.h"
#include "ui/window_style.h"

namespace terrak {

namespace {

constexpr int kClientWidth = 665;
constexpr int kClientHeight = 244;

// Item 0 shows the first panel, item 1 the second; the chosen one appears before the other goes,
// and any other index changes nothing. Hidden panels keep their texts.
void ShowChosenPanel(int item_index, QWidget* first, QWidget* second) {
  if (item_index != 0 && item_index != 1) return;
  QWidget* shown = item_index == 0 ? first : second;
  QWidget* hidden = shown == first ? second : first;
  shown->setVisible(true);
  hidden->setVisible(false);
}

}  // namespace

TForm1::TForm1(ErrorReporter& reporter, QWidget* parent)
    : QMainWindow(parent),
      reporter_(reporter),
      num_pad_(new NumPadFilter(reporter, this)),
      return_key_(new ReturnKeyFilter(this)),
      sweep_launcher_(new SweepLauncher(*this)) {
  setObjectName("Form1");
  setWindowTitle(tr("Заземление"));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  setFont(WindowFont());
  move(48, 227);

  CreateMenu();
  auto* client = new QWidget(this);
  client->setObjectName("Client");
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);
  // The window takes the size of its client area and menu bar, and the user cannot change it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  CreateControls(client);
  LabelFields();
  FitCaptions();
  SetTabOrder();
  DescribeResults();
  run_ = new WindowRun(*this, *checks_line_);
  BindHandlers();
  WatchInputs();
  Button1->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::BindHandlers() {
  connect(Button1, &QPushButton::clicked, this, &TForm1::Go);
  auto* calculate = new QShortcut(QKeySequence(kCalculateKey), this);
  connect(calculate, &QShortcut::activated, this, &TForm1::Go);
  connect(return_key_, &ReturnKeyFilter::Pressed, this, &TForm1::Go);
  input_sets_ = new InputSetCommands(*this, reporter_);
  connect(new_action_, &QAction::triggered, input_sets_, &InputSetCommands::NewChosen);
  connect(open_action_, &QAction::triggered, input_sets_, &InputSetCommands::OpenChosen);
  // The list is read when the menu opens, so that it shows what another window of the program
  // has added meanwhile.
  connect(file_menu_, &QMenu::aboutToShow, this,
          [this] { input_sets_->FillRecentMenu(*recent_menu_); });
  connect(save_action_, &QAction::triggered, input_sets_, &InputSetCommands::SaveChosen);
  connect(save_as_action_, &QAction::triggered, input_sets_, &InputSetCommands::SaveAsChosen);
  connect(report_action_, &QAction::triggered, this, &TForm1::ShowReport);
  connect(checks_line_, &QPushButton::clicked, this, &TForm1::ShowChecks);
  connect(run_, &WindowRun::Ended, this, &TForm1::FollowRun);
  connect(run_, &WindowRun::LevelChosen, this, &TForm1::SetLevel);
  connect(Exit, &QAction::triggered, this, &TForm1::ExitProg);
  connect(About1, &QAction::triggered, this, &TForm1::About1Click);
  connect(sweep_action_, &QAction::triggered, this, &TForm1::OpenSweepWindow);
  connect(RadioGroup1, &TRadioGroup::Clicked, this, &TForm1::RadioGroup1Click);
  connect(RadioGroup2, &TRadioGroup::Clicked, this, &TForm1::RadioGroup2Click);
  // CheckBox2Click serves CheckBox3 (the rods), on a change of state, so that unchecking it in
  // code runs the handler too.
  connect(CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::PageControl1Change);
  for (QWidget* field :
       std::initializer_list<QWidget*>{ComboBox2, Edit10, Edit5, Edit6, Edit11, Edit2, Edit3,
                                       Edit15, Edit13, Edit4, Edit12, ComboBox1, Edit23}) {
    num_pad_->Watch(field);
  }
  num_pad_->WatchOtherBoxes(this);
}

void TForm1::WatchInputs() {
  const auto edited = [this] {
    emit InputsChanged();
    InputsEdited();
  };
  const WindowAdapter window(*this);
  for (int i = 0; i < static_cast<int>(kFirstResult); ++i) {
    QObject* control = window.Control(static_cast<Field>(i));
    if (auto* combo = qobject_cast<TComboBox*>(control)) {
      connect(combo, &QComboBox::editTextChanged, this, edited);
      return_key_->Watch(combo);
      return_key_->Watch(combo->lineEdit());
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
      connect(edit, &QLineEdit::textChanged, this, edited);
      return_key_->Watch(edit);
    }
  }
  connect(ComboBox1, &QComboBox::currentIndexChanged, this, edited);
  return_key_->Watch(ComboBox1);
  if (ComboBox1->lineEdit()) return_key_->Watch(ComboBox1->lineEdit());
  return_key_->Watch(Button1);
  for (QAbstractButton* button : RadioGroup1->findChildren<QAbstractButton*>()) {
    connect(button, &QAbstractButton::toggled, this, edited);
  }
  for (QAbstractButton* button : RadioGroup2->findChildren<QAbstractButton*>()) {
    connect(button, &QAbstractButton::toggled, this, edited);
  }
  for (QCheckBox* check : {CheckBox1, CheckBox2, CheckBox3}) {
    connect(check, &QCheckBox::toggled, this, edited);
  }
  connect(PageControl1, &QTabWidget::currentChanged, this, edited);
}

void TForm1::InputsEdited() {
  // The calculation's own write-backs into the diameters are no edit.
  if (run_->Running()) return;
  // Results, checks, report and the file's mark all ask the one question: do the inputs differ
  // from those the run (or the file) holds?
  Guarded(reporter_, [&] {
    run_->InputsEdited();
    input_sets_->InputsEdited();
    if (report_ && report_->isVisible()) report_->SetOptions(CurrentReportOptions());
  });
}

const CalculationRecord* TForm1::LastCalculation() const {
  return run_->LastRecord();
}

const FinishedRun* TForm1::LastRun() const {
  return run_->Last();
}

const RunChecks* TForm1::Checks() const {
  return run_->Checks();
}

ChecksPanel* TForm1::ChecksWindow() const {
  return run_->Panel();
}

bool TForm1::InputsChangedSinceRun() {
  return run_->InputsChanged();
}

ReportOptions TForm1::CurrentReportOptions() {
  ReportOptions options;
  // Without a last run (a later one stopped half-way, or "Новый") an open report is out of date.
  options.stale = InputsChangedSinceRun();
  // The object's name is the set's, not the run's: naming the object dates no result.
  options.object_name = object_name_;
  options.level = level_;
  return options;
}

void TForm1::ForgetCalculation() {
  run_->Forget();
  run_->Judge(level_, false);
  report_action_->setEnabled(false);
  if (report_ && report_->isVisible()) report_->SetOptions(CurrentReportOptions());
}

void TForm1::ShowChecks() {
  Guarded(reporter_, [&] { run_->ShowPanel(level_); });
}

void TForm1::SelectRejected(Field field) {
  QLineEdit* edit = WindowAdapter(*this).Line(field);
  // A field on a page that is not shown stays where it is: turning the page would change the
  // layout of the next calculation.
  if (edit == nullptr || !edit->isVisible()) return;
  edit->setFocus(Qt::OtherFocusReason);
  edit->selectAll();
}

void TForm1::Go() {
  std::optional<Field> rejected;
  Guarded(reporter_, [&] { run_->Run(level_, rejected); });
  if (rejected) SelectRejected(*rejected);
}

void TForm1::FollowRun() {
  // The calculation's write-backs into inputs are no change to the set.
  input_sets_->KeepWrittenInputs(run_->Written());
  report_action_->setEnabled(LastRun() != nullptr);
  // An open report follows the window: the new run, or its old one marked out of date.
  if (report_ && report_->isVisible()) {
    if (LastRun()) {
      report_->SetRun(*LastRun(), CurrentReportOptions());
    } else {
      report_->SetOptions(CurrentReportOptions());
    }
  }
}

void TForm1::ShowReport() {
  Guarded(reporter_, [&] {
    if (!LastRun()) return;
    if (report_ == nullptr) {
      report_ = new ReportDialog(
          reporter_, [this] { return input_sets_->Path(); }, this);
      connect(report_, &ReportDialog::ObjectNameEdited, this, &TForm1::SetObjectName);
    }
    report_->SetRun(*LastRun(), CurrentReportOptions());
    report_->Present();
  });
}

void TForm1::SetLevel(ProtectionLevel level) {
  if (level == level_) return;
  level_ = level;
  input_sets_->InputsEdited();
  // The level is no input of the run: its checks are judged again at once, stale or not.
  if (ChecksWindow()) ChecksWindow()->SetLevel(level_);
  if (LastRun()) run_->Judge(level_, InputsChangedSinceRun());
  if (report_ && report_->isVisible()) {
    Guarded(reporter_, [&] { report_->SetOptions(CurrentReportOptions()); });
  }
  emit ExtrasChanged();
}

void TForm1::SetObjectName(const QString& name) {
  if (name == object_name_) return;
  object_name_ = name;
  input_sets_->InputsEdited();
  if (report_ && report_->isVisible()) {
    Guarded(reporter_, [&] { report_->SetOptions(CurrentReportOptions()); });
  }
  emit ExtrasChanged();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!input_sets_->MayDropChanges()) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

void TForm1::RadioGroup1Click() {
  Guarded(reporter_, [&] { ShowChosenPanel(RadioGroup1->ItemIndex(), Panel2, Panel1); });
}

void TForm1::RadioGroup2Click() {
  Guarded(reporter_, [&] { ShowChosenPanel(RadioGroup2->ItemIndex(), Panel5, Panel6); });
}

void TForm1::CheckBox2Click() {
  Guarded(reporter_, [&] {
    const bool reinforce = CheckBox3->isChecked();
    for (QWidget* rod : std::initializer_list<QWidget*>{Label14, Edit13, Label12, Edit4, Label13,
                                                        Edit12, UpDown2, ComboBox1, Label8}) {
      rod->setVisible(reinforce);
    }
  });
}

void TForm1::PageControl1Change() {
  Guarded(reporter_, [&] {
    if (PageControl1->currentIndex() == static_cast<int>(TElectrodeLayout::elVertical)) {
      // Unchecking runs CheckBox2Click right here when the box was checked.
      CheckBox3->setChecked(false);
      CheckBox3->setVisible(false);
    } else {
      CheckBox3->setVisible(true);
    }
  });
}

void TForm1::About1Click() {
  Guarded(reporter_, [&] { emit AboutRequested(); });
}

void TForm1::OpenSweepWindow() {
  Guarded(reporter_, [&] { sweep_launcher_->Open(); });
}

void TForm1::ExitProg() {
  Guarded(reporter_, [&] { close(); });
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LocaleChange) {
    Guarded(reporter_, [] { SetDecimalMark(DecimalMarkFromLocale()); });
  }
  QMainWindow::changeEvent(event);
}

}  // namespace terrak
