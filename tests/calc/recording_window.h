// An in-memory main window for runs of Go without widgets: it holds the texts, indexes and check
// states, and logs every read and write in order. Shared by the tests, the benchmark and the
// fuzzer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "calc/grounding_window.h"

namespace terrak {

class RecordingWindow : public TGroundingWindow {
 public:
  struct Event {
    bool write;
    std::string control;  // "Edit11", "ComboBox2", "CheckBox3", ...
    std::string text;     // the text written; empty for a read
  };

  std::string& Text(TEditBox edit) { return edits_[static_cast<int>(edit)]; }
  const std::string& Text(TEditBox edit) const { return edits_[static_cast<int>(edit)]; }

  std::string comboBox2Text;
  int radioGroup1 = 0, radioGroup2 = 0, comboBox1 = 0, activePage = 0;
  bool checkBox1 = false, checkBox2 = false, checkBox3 = false;
  bool recording = true;  // off for timing
  std::vector<Event> events;

  // "read Edit10", "write Edit22", ... in order.
  std::vector<std::string> Trace() const {
    std::vector<std::string> trace;
    for (const Event& e : events) {
      std::string entry = e.write ? "write " : "read ";
      entry += e.control;
      trace.push_back(std::move(entry));
    }
    return trace;
  }

  std::string EditText(TEditBox edit) override {
    if (recording) Log(false, EditName(edit));
    return Text(edit);
  }
  void SetEditText(TEditBox edit, const std::string& text) override {
    if (recording) Log(true, EditName(edit), text);
    Text(edit) = text;
  }
  std::string ComboBox2Text() override {
    if (recording) Log(false, "ComboBox2");
    return comboBox2Text;
  }
  int RadioGroup1ItemIndex() override {
    if (recording) Log(false, "RadioGroup1");
    return radioGroup1;
  }
  int RadioGroup2ItemIndex() override {
    if (recording) Log(false, "RadioGroup2");
    return radioGroup2;
  }
  int ComboBox1ItemIndex() override {
    if (recording) Log(false, "ComboBox1");
    return comboBox1;
  }
  int PageControl1ActivePageIndex() override {
    if (recording) Log(false, "PageControl1");
    return activePage;
  }
  bool CheckBox1Checked() override {
    if (recording) Log(false, "CheckBox1");
    return checkBox1;
  }
  bool CheckBox2Checked() override {
    if (recording) Log(false, "CheckBox2");
    return checkBox2;
  }
  bool CheckBox3Checked() override {
    if (recording) Log(false, "CheckBox3");
    return checkBox3;
  }

  static std::string EditName(TEditBox edit) {
    std::string name = "Edit";  // appended, not "Edit" + ..., which GCC 12 -O3 misreads
    name += std::to_string(static_cast<int>(edit));
    return name;
  }

 private:
  void Log(bool write, std::string control, std::string text = {}) {
    events.push_back({write, std::move(control), std::move(text)});
  }

  std::array<std::string, 24> edits_;  // by edit number; [0] unused
};

// The window as it opens: the default texts with "," as the decimal mark, the first page, a
// pipe, a contour by its diameter, nothing checked, the result fields empty.
inline RecordingWindow DefaultWindow() {
  using enum TEditBox;
  static constexpr struct {
    TEditBox edit;
    const char* text;
  } kTexts[] = {{Edit1, "80"}, {Edit10, "0,8"}, {Edit11, "1,4273"}, {Edit5, "0,4"}, {Edit6, "4"},
                {Edit2, "1"},  {Edit3, "1"},    {Edit15, "8"},      {Edit16, "1"},  {Edit17, "1"},
                {Edit13, "4"}, {Edit4, "2"},    {Edit12, "0,5"},    {Edit23, "1"}};
  RecordingWindow w;
  // Built, then moved in: GCC 12 at -O3 warns wrongly about assigning a literal to a string.
  w.comboBox2Text = std::string("100");
  for (const auto& [edit, text] : kTexts) w.Text(edit) = std::string(text);
  return w;
}

}  // namespace terrak
