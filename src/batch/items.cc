#include "batch/items.h"

#include <array>
#include <vector>

#include "calc/control_names.h"

namespace terrak::batch {
namespace {

struct ChoiceItems {
  std::span<const std::string_view> names;
  std::vector<ShortText> short_names;
};

std::array<ChoiceItems, kChoiceCount> MakeItems() {
  std::array<ChoiceItems, kChoiceCount> items;
  for (int c = 0; c < kChoiceCount; ++c) {
    ChoiceItems& choice = items[static_cast<std::size_t>(c)];
    choice.names = ItemNames(static_cast<Choice>(c));
    for (const std::string_view name : choice.names)
      choice.short_names.push_back(ShortTextOf(name));
  }
  return items;
}

// Made at start-up: the names are constant data, and a function-local table would cost every
// look-up a check that it is made.
const std::array<ChoiceItems, kChoiceCount> kItems = MakeItems();

const ChoiceItems& Items(Choice choice) {
  return kItems[static_cast<std::size_t>(choice)];
}

}  // namespace

std::span<const std::string_view> ItemNamesOf(Choice choice) {
  return Items(choice).names;
}

std::string_view ItemName(Choice choice, int item) {
  const std::span<const std::string_view> names = Items(choice).names;
  return item >= 0 && static_cast<std::size_t>(item) < names.size() ? names[item] : "";
}

int ItemOfShortText(Choice choice, const ShortText& name) {
  const std::vector<ShortText>& names = Items(choice).short_names;
  // Every name is compared, so that which one matches takes no branch.
  int item = -1;
  for (std::size_t i = 0; i < names.size(); ++i) {
    item = names[i] == name ? static_cast<int>(i) : item;
  }
  return item;
}

}  // namespace terrak::batch
