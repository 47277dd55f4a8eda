// The main window: every input of a calculation and every result, in the places laid out for a
// 96 dpi screen, with the handlers that show and hide groups of controls, filter typed keys,
// run the calculation, ask for the About window and close the program.
#pragma once

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace terrak {

class ErrorReporter;
class NumPadFilter;
class SweepLauncher;
class TCloseButton;
class TComboBox;
class TRadioGroup;
class TUpDown;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Every handler reports the errors it meets to the reporter.
  explicit TForm1(ErrorReporter& reporter, QWidget* parent = nullptr);

  // The window's controls, by the names the calculation and the tests know them by.
  QMenu* N1;
  QAction* Exit;
  QAction* Sweep1;
  QAction* About1;

  QLabel* Label10;
  TComboBox* ComboBox2;
  QLabel* Label1;
  QLineEdit* Edit1;
  TUpDown* UpDown1;
  QLabel* Label11;
  QLineEdit* Edit10;

  TRadioGroup* RadioGroup1;
  QWidget* Panel2;
  QLabel* Label9;
  QLineEdit* Edit11;
  QWidget* Panel1;
  QLabel* Label4;
  QLabel* Label5;
  QLineEdit* Edit5;
  QLineEdit* Edit6;

  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QLabel* Label2;
  QLineEdit* Edit2;
  TUpDown* UpDown3;
  QLabel* Label3;
  QLineEdit* Edit3;
  QWidget* TabSheet2;
  TRadioGroup* RadioGroup2;
  QWidget* Panel5;
  QLabel* Label17;
  QLineEdit* Edit15;
  QWidget* Panel6;
  QLabel* Label18;
  QLabel* Label19;
  QLineEdit* Edit16;
  QLineEdit* Edit17;
  QWidget* TabSheet3;
  QCheckBox* CheckBox1;

  QCheckBox* CheckBox2;
  QLineEdit* Edit23;

  QCheckBox* CheckBox3;
  QLabel* Label14;
  QLineEdit* Edit13;
  TUpDown* UpDown2;
  QLabel* Label12;
  QLineEdit* Edit4;
  QLabel* Label13;
  QLineEdit* Edit12;
  QLabel* Label8;
  TComboBox* ComboBox1;

  QPushButton* Button1;
  TCloseButton* BitBtn1;

  QLabel* Label20;
  QLineEdit* Edit19;
  QLabel* Label6;
  QLineEdit* Edit7;
  QLabel* Label7;
  QLineEdit* Edit8;
  QLabel* Label21;
  QLineEdit* Edit9;
  QLabel* Label24;
  QLineEdit* Edit22;
  QLabel* Label16;
  QLineEdit* Edit14;
  QLabel* Label22;
  QLineEdit* Edit20;
  QLabel* Label23;
  QLineEdit* Edit21;
  QLabel* Label15;
  QLineEdit* Edit18;

 signals:
  // The user chose "About"; the program shows its About window.
  void AboutRequested();

 public slots:
  void Go();
  void RadioGroup1Click();
  void RadioGroup2Click();
  void CheckBox2Click();
  void PageControl1Change();
  void About1Click();
  // Opens the sweep window, loading its module the first time.
  void Sweep1Click();
  void ExitProg();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void CreateMenu();
  void CreateControls(QWidget* client);
  void LabelFields();
  void FitCaptions();
  void SetTabOrder();
  void BindHandlers();

  ErrorReporter& reporter_;
  NumPadFilter* num_pad_;
  SweepLauncher* sweep_launcher_;
};

}  // namespace terrak
