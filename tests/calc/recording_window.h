// An in-memory main window that logs every read and write by the window's control name, in
// order. Shared by the tests, the benchmark and the fuzzer.
#pragma once

#include <string>
#include <vector>

#include "calc/control_names.h"
#include "calc/memory_window.h"

namespace terrak {

class RecordingWindow : public MemoryWindow {
 public:
  struct Event {
    bool write;
    std::string control;  // "Edit11", "ComboBox2", "CheckBox3", ...
    std::string text;     // the text written; empty for a read
  };

  using MemoryWindow::MemoryWindow;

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

  std::string Text(Field field) override {
    Log(false, ControlName(field));
    return MemoryWindow::Text(field);
  }
  void SetText(Field field, const std::string& text) override {
    Log(true, ControlName(field), text);
    MemoryWindow::SetText(field, text);
  }
  int Chosen(Choice choice) override {
    Log(false, ControlName(choice));
    return MemoryWindow::Chosen(choice);
  }
  bool Checked(Switch check) override {
    Log(false, ControlName(check));
    return MemoryWindow::Checked(check);
  }

 private:
  void Log(bool write, std::string_view control, const std::string& text = {}) {
    if (recording) events.push_back({write, std::string(control), text});
  }
};

// The window as it opens, with "," as the decimal mark.
inline RecordingWindow DefaultWindow() {
  return RecordingWindow(',');
}

}  // namespace terrak
