// Binds the operations a calculation needs to the controls of the main window. Texts cross as
// UTF-8; a page, item or check state is read as the window shows it at that moment.
#pragma once

#include <array>

#include "calc/grounding_window.h"

class QLineEdit;

namespace terrak {

class TForm1;

class TWindowAdapter : public TGroundingWindow {
 public:
  explicit TWindowAdapter(TForm1& form);

  std::string EditText(TEditBox edit) override;
  void SetEditText(TEditBox edit, const std::string& text) override;
  std::string ComboBox2Text() override;

  int RadioGroup1ItemIndex() override;
  int RadioGroup2ItemIndex() override;
  int ComboBox1ItemIndex() override;
  int PageControl1ActivePageIndex() override;

  bool CheckBox1Checked() override;
  bool CheckBox2Checked() override;
  bool CheckBox3Checked() override;

 private:
  QLineEdit* Box(TEditBox edit) const;

  TForm1& form_;
  std::array<QLineEdit*, 23> edits_;
};

}  // namespace terrak
