// Rows of CSV: a header of keys (as in a saved file), then records. A record sets what its
// columns name and leaves the rest of the set as it is: the window's defaults when every row
// starts from them. Texts are taken as they are, choices by their item's name, switches as true
// or false.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inputset/input_set.h"
#include "inputset/keys.h"

namespace terrak {

class CsvColumns {
 public:
  // The header's names. Throws InputSetProblem: NotUtf8, RepeatedKey; UnknownKey when `strict`,
  // else a column of no key's name is kept as it is (Unknown()), for the caller to carry.
  explicit CsvColumns(std::span<const std::string> names, bool strict = true);

  std::size_t size() const { return columns_.size(); }
  const KeyMeaning& Column(std::size_t i) const { return columns_[i]; }
  const std::string& Name(std::size_t i) const { return names_[i]; }
  // The columns of no key's name, in their order.
  const std::vector<std::size_t>& Unknown() const { return unknown_; }

  // Sets `set` from one record. Texts come in the record's decimal_mark column, else in the
  // set's, and are written into the set's mark. `ascii`: the record is known to be plain ASCII,
  // so no field needs a UTF-8 check. Throws InputSetProblem naming the first faulty column:
  // WrongFieldCount, NotUtf8, BadMark, NotItem, NotSwitch, NotLimit, NotInputSet, BadVersion,
  // NewerVersion.
  void Read(std::span<const std::string_view> fields, InputSet& set, bool ascii = false) const;

 private:
  struct TextColumn {
    std::size_t column;
    std::size_t input;  // the index of the input's text in the set
  };

  std::vector<KeyMeaning> columns_;
  std::vector<std::string> names_;
  std::vector<std::size_t> unknown_;
  std::optional<std::size_t> mark_column_;
  // Worked out once for every row: the texts, taken as they are, and the columns that are looked
  // up or checked, in their order, so that a row with two faults names the first.
  std::vector<TextColumn> text_columns_;
  std::vector<std::size_t> checked_columns_;
};

}  // namespace terrak
