// Passes a calculation's operations on to the window and notes the field it read last, which is
// the one whose text a reader rejected when the run stops with a conversion error, and the fields
// it wrote.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/grounding_window.h"

namespace terrak {

class FieldTracker : public GroundingWindow {
 public:
  explicit FieldTracker(GroundingWindow& window) : window_(window) {}

  std::string_view Text(Field field) override {
    last_read_ = field;
    return window_.Text(field);
  }
  void SetText(Field field, std::string text) override {
    window_.SetText(field, std::move(text));
    written_.push_back(field);
  }
  int Chosen(Choice choice) override { return window_.Chosen(choice); }
  bool Checked(Switch check) override { return window_.Checked(check); }

  std::optional<Field> LastRead() const { return last_read_; }
  const std::vector<Field>& Written() const { return written_; }

 private:
  GroundingWindow& window_;
  std::optional<Field> last_read_;
  std::vector<Field> written_;
};

}  // namespace terrak
