// A main window held in memory: the texts, chosen items and check states of every control the
// calculation touches, starting as the real window opens. The batch tool runs Go on it; tests,
// benchmarks and fuzzers build on it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "calc/grounding_input.h"
#include "calc/grounding_window.h"

namespace terrak {

class MemoryWindow : public GroundingWindow {
 public:
  // The window's defaults, decimal texts written with the given mark; the result fields empty.
  explicit MemoryWindow(char decimal_mark = ',');

  std::string_view Text(Field field) override { return Value(field); }
  void SetText(Field field, std::string text) override { Value(field) = std::move(text); }
  int Chosen(Choice choice) override { return Value(choice); }
  bool Checked(Switch check) override { return Value(check); }

  std::string& Value(Field field) { return texts_.at(static_cast<std::size_t>(field)); }
  const std::string& Value(Field field) const { return texts_.at(static_cast<std::size_t>(field)); }
  int& Value(Choice choice) { return chosen_.at(static_cast<std::size_t>(choice)); }
  int Value(Choice choice) const { return chosen_.at(static_cast<std::size_t>(choice)); }
  bool& Value(Switch check) { return checked_.at(static_cast<std::size_t>(check)); }
  bool Value(Switch check) const { return checked_.at(static_cast<std::size_t>(check)); }

  // Chooses a page or item by what it is.
  void Choose(TElectrodeSection section) { Value(Choice::Section) = static_cast<int>(section); }
  void Choose(TContourShape shape) { Value(Choice::ContourShape) = static_cast<int>(shape); }
  void Choose(TElectrodeLayout layout) { Value(Choice::Layout) = static_cast<int>(layout); }

 private:
  std::array<std::string, kFieldCount> texts_;
  std::array<int, kChoiceCount> chosen_{};
  std::array<bool, kSwitchCount> checked_{};
};

}  // namespace terrak
