// The window operations that a calculation needs, and nothing else of the window. The Qt window
// binds them to its widgets; tests bind them to a recording fake.
#pragma once

#include <string>

namespace terrak {

// The edit boxes of the main window, by their names.
enum class TEditBox {
  Edit1 = 1,
  Edit2,
  Edit3,
  Edit4,
  Edit5,
  Edit6,
  Edit7,
  Edit8,
  Edit9,
  Edit10,
  Edit11,
  Edit12,
  Edit13,
  Edit14,
  Edit15,
  Edit16,
  Edit17,
  Edit18,
  Edit19,
  Edit20,
  Edit21,
  Edit22,
  Edit23,
};

class TGroundingWindow {
 public:
  virtual ~TGroundingWindow() = default;

  virtual std::string EditText(TEditBox edit) = 0;
  virtual void SetEditText(TEditBox edit, const std::string& text) = 0;
  virtual std::string ComboBox2Text() = 0;

  virtual int RadioGroup1ItemIndex() = 0;
  virtual int RadioGroup2ItemIndex() = 0;
  virtual int ComboBox1ItemIndex() = 0;  // -1 when no item is chosen
  virtual int PageControl1ActivePageIndex() = 0;

  virtual bool CheckBox1Checked() = 0;
  virtual bool CheckBox2Checked() = 0;
  virtual bool CheckBox3Checked() = 0;
};

}  // namespace terrak
