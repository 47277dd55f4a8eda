#include "batch/writing/default_csv_row.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "batch/fast/csv_row_bytes.h"
#include "calc/control_names.h"
#include "inputset/items.h"

namespace terrak::batch {
namespace {

// The inputs' texts, the choices, the switches, the level, the object's name, the results, the
// four check cells and the error: as DefaultColumns lays them out.
constexpr std::size_t kChoicesAt = kInputCount;
constexpr std::size_t kLevelAt = kChoicesAt + kChoiceCount + kSwitchCount;
constexpr std::size_t kCount = kFieldCount + kChoiceCount + kSwitchCount + 2 + 4 + 1;

// Item names, the switches' words and the level are written as they are, never quoted.
constexpr bool IsWord(std::size_t i) {
  return i >= kChoicesAt && i <= kLevelAt;
}

}  // namespace

bool AreDefaultColumns(std::span<const OutputColumn> columns) {
  static const std::vector<OutputColumn> kDefault = DefaultColumns({});
  return kDefault.size() == kCount &&
         std::equal(columns.begin(), columns.end(), kDefault.begin(), kDefault.end());
}

void AppendDefaultCsvRow(std::string& out, char separator, const RowValues& row) {
  std::array<CellText, kCount> cells;
  std::size_t n = 0;
  const auto add = [&](std::string_view text) { cells[n++] = {text.data(), text.size()}; };
  const InputSet& set = row.window.Set();
  for (int i = 0; i < kInputCount; ++i) add(row.window.Shown(static_cast<Field>(i)));
  for (int i = 0; i < kChoiceCount; ++i) {
    const auto choice = static_cast<Choice>(i);
    add(ItemName(choice, set.Chosen(choice)));
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    add(SwitchWord(set.Checked(static_cast<Switch>(i))));
  }
  add(LevelName(set.protection_level));
  add(set.object_name);
  for (int i = kInputCount; i < kFieldCount; ++i) add(row.window.Shown(static_cast<Field>(i)));
  add(CheckCell(row.checks, &RowChecks::codes));
  add(CheckCell(row.checks, &RowChecks::independent));
  add(CheckCell(row.checks, &RowChecks::formula));
  add(CheckCell(row.checks, &RowChecks::rod_independent));
  add(row.error ? std::string_view(*row.error) : std::string_view());
  const std::span<const CellText, kCount> view(cells);
  if (!AppendPlainCsvRow(out, separator, view)) {
    AppendQuotedCsvRow(out, separator, view, [](std::size_t i) { return IsWord(i); });
  }
}

}  // namespace terrak::batch
