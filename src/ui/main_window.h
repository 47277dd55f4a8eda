// The main window: every input of a calculation and every result, in the places laid out for a
// 96 dpi screen, with the handlers that show and hide groups of controls, filter typed keys,
// run the calculation, ask for the About window and close the program.
#pragma once

#include <QMainWindow>
#include <memory>

#include "calc/grounding_window.h"
#include "calc/protection_level.h"
#include "inputset/input_set.h"

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace terrak {

// Calculates from anywhere in the window; the button's tooltip names it.
inline constexpr QKeyCombination kCalculateKey = Qt::Key_F9;

struct CalculationRecord;
struct FinishedRun;
struct ReportOptions;
struct RunChecks;
class ChecksLine;
class ChecksPanel;
class ErrorReporter;
class InputSetCommands;
class NumPadFilter;
class ReportDialog;
class ReturnKeyFilter;
class SweepLauncher;
class TCloseButton;
class TComboBox;
class TRadioGroup;
class TUpDown;
class WindowRun;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Every handler reports the errors it meets to the reporter.
  explicit TForm1(ErrorReporter& reporter, QWidget* parent = nullptr);
  ~TForm1() override;

  // The saved input sets of the File menu.
  InputSetCommands& InputSets() { return *input_sets_; }
  // The inputs of the set that are no control of the window: the protection level the method
  // checks judge by, and the object's name the report is titled with. Setting one that differs
  // marks the set changed and says ExtrasChanged.
  ProtectionLevel Level() const { return level_; }
  void SetLevel(ProtectionLevel level);
  const QString& ObjectName() const { return object_name_; }
  void SetObjectName(const QString& name);
  // The record of the last calculation that ended normally, while no later run has stopped
  // half-way; null otherwise. The report shows it.
  const CalculationRecord* LastCalculation() const;
  // The same run with the moment it ended; null when there is none.
  const FinishedRun* LastRun() const;
  // Whether an input has changed since the last run ended: its report is then out of date.
  bool InputsChangedSinceRun();
  // What the report of the last run says besides the run itself.
  ReportOptions CurrentReportOptions();
  // The report's preview, once it has been asked for.
  ReportDialog* Report() const { return report_; }
  // The method checks of the last run at the level set now; null when there is no run.
  const RunChecks* Checks() const;
  // The line under the results that tells them, and the panel it opens, once opened.
  ChecksLine* ChecksButton() const { return checks_line_; }
  ChecksPanel* ChecksWindow() const;
  // Empties the results and forgets the last run, as at start; "Отчёт…" is offered again after
  // the next calculation.
  void ForgetCalculation();

  // The menu added to the window's own items: the File menu (which also holds Exit), its
  // commands for input sets and the report of the last calculation, and the menu bar's item for
  // the sweep window.
  QMenu* FileMenu() const { return file_menu_; }
  QAction* NewAction() const { return new_action_; }         // "Новый"
  QAction* OpenAction() const { return open_action_; }       // "Открыть…"
  QMenu* RecentMenu() const { return recent_menu_; }         // "Последние файлы"
  QAction* SaveAction() const { return save_action_; }       // "Сохранить"
  QAction* SaveAsAction() const { return save_as_action_; }  // "Сохранить как…"
  QAction* ReportAction() const { return report_action_; }   // "Отчёт…"
  QAction* SweepAction() const { return sweep_action_; }     // "График…"

  // The window's controls, by the names the calculation and the tests know them by.
  QAction* Exit;    // closes the program
  QAction* About1;  // shows the About window

  QLabel* Label10;       // "Проводимость"
  TComboBox* ComboBox2;  // soil resistivity of the main electrode (its text counts)
  QLabel* Label1;        // "Ток молнии"
  QLineEdit* Edit1;      // lightning current
  TUpDown* UpDown1;      // arrows of the lightning current
  QLabel* Label11;       // "Глубина, м"
  QLineEdit* Edit10;     // burial depth

  TRadioGroup* RadioGroup1;  // cross-section: pipe or strip
  QWidget* Panel2;           // the pipe's input
  QLabel* Label9;            // "Диаметр стержня"
  QLineEdit* Edit11;         // electrode diameter; a strip's equivalent diameter is written here
  QWidget* Panel1;           // the strip's inputs
  QLabel* Label4;            // "Толщина"
  QLabel* Label5;            // "Ширина"
  QLineEdit* Edit5;          // strip thickness
  QLineEdit* Edit6;          // strip width

  QTabWidget* PageControl1;  // layout: the active page
  QWidget* TabSheet1;        // page "Горизонтальный"
  QLabel* Label2;            // "Кол-во лучей"
  QLineEdit* Edit2;          // ray count
  TUpDown* UpDown3;          // arrows of the ray count
  QLabel* Label3;            // "Длина лучей, м"
  QLineEdit* Edit3;          // ray length, also of the vertical electrode
  QWidget* TabSheet2;        // page "Контурный"
  TRadioGroup* RadioGroup2;  // contour shape: diameter or rectangle
  QWidget* Panel5;           // the contour diameter's input
  QLabel* Label17;           // "Контур, м"
  QLineEdit* Edit15;         // contour diameter; a rectangle's equivalent diameter is written here
  QWidget* Panel6;           // the rectangle's inputs
  QLabel* Label18;           // "Длина,"
  QLabel* Label19;           // "Ширина"
  QLineEdit* Edit16;         // contour length
  QLineEdit* Edit17;         // contour width
  QWidget* TabSheet3;        // page "Вертикальный"
  QCheckBox* CheckBox1;      // angle steel

  QCheckBox* CheckBox2;  // natural grounding
  QLineEdit* Edit23;     // natural grounding resistance

  QCheckBox* CheckBox3;  // reinforce with rods
  QLabel* Label14;       // "Кол-во шт"
  QLineEdit* Edit13;     // rod count
  TUpDown* UpDown2;      // arrows of the rod count
  QLabel* Label12;       // "Длина м"
  QLineEdit* Edit4;      // rod length, whole metres
  QLabel* Label13;       // "Диаметр cм"
  QLineEdit* Edit12;     // rod diameter
  QLabel* Label8;        // "Проводимость" of the rods
  TComboBox* ComboBox1;  // soil resistivity at the rods (the chosen item counts)

  QPushButton* Button1;   // "Рассчитать"
  TCloseButton* BitBtn1;  // "&Выход"

  QLabel* Label20;    // "Общее сопротивление"
  QLineEdit* Edit19;  // total resistance
  QLabel* Label6;     // "Ток на заземлитель"
  QLineEdit* Edit7;   // current of one electrode
  QLabel* Label7;     // "Коэфф импульса"
  QLineEdit* Edit8;   // impulse coefficient
  QLabel* Label21;    // "Rи основн"
  QLineEdit* Edit9;   // impulse resistance of the main electrode
  QLabel* Label24;    // "R основн"
  QLineEdit* Edit22;  // spreading resistance of the main electrode
  QLabel* Label16;    // "ai Усиления"
  QLineEdit* Edit14;  // impulse coefficient of one rod
  QLabel* Label22;    // "R трубы"
  QLineEdit* Edit20;  // resistance of one rod
  QLabel* Label23;    // "Коэф. исп. труб"
  QLineEdit* Edit21;  // utilization factor of the rods
  QLabel* Label15;    // "Сопр стержней"
  QLineEdit* Edit18;  // impulse value of the rods

 signals:
  // The user chose "About"; the program shows its About window.
  void AboutRequested();
  // The protection level or the object's name changed.
  void ExtrasChanged();
  // The text, item or state of an input changed, by the user, a file or the calculation's own
  // write-back.
  void InputsChanged();

 public slots:
  void Go();
  void RadioGroup1Click();
  void RadioGroup2Click();
  void CheckBox2Click();  // serves CheckBox3: the rods' inputs show with it
  void PageControl1Change();
  void About1Click();
  // Opens the sweep window, loading its module the first time.
  void OpenSweepWindow();
  void ExitProg();
  // Shows the report of the last calculation, making its preview the first time.
  void ShowReport();
  // Shows the checks panel "Проверка расчёта", making it the first time.
  void ShowChecks();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenu();
  void CreateControls(QWidget* client);
  void LabelFields();
  void FitCaptions();
  void SetTabOrder();
  void DescribeResults();
  void BindHandlers();
  void WatchInputs();
  void InputsEdited();
  // The report, when open, follows the run and whether the inputs still are its own.
  void FollowRun();
  void SelectRejected(Field field);

  ErrorReporter& reporter_;
  QMenu* file_menu_;
  QAction* new_action_;
  QAction* open_action_;
  QMenu* recent_menu_;
  QAction* save_action_;
  QAction* save_as_action_;
  QAction* report_action_;
  QAction* sweep_action_;
  NumPadFilter* num_pad_;
  ReturnKeyFilter* return_key_;
  SweepLauncher* sweep_launcher_;
  InputSetCommands* input_sets_ = nullptr;
  WindowRun* run_ = nullptr;
  ReportDialog* report_ = nullptr;  // made when first asked for
  ChecksLine* checks_line_ = nullptr;
  ProtectionLevel level_ = ProtectionLevel::None;
  QString object_name_;
};

}  // namespace terrak
