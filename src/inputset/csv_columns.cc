#include "inputset/csv_columns.h"

#include <set>

#include "inputset/problem.h"
#include "inputset/saved_file.h"
#include "inputset/utf8.h"
#include "inputset/values.h"

namespace terrak {

namespace {
using Kind = InputSetProblem::Kind;
}  // namespace

CsvColumns::CsvColumns(std::span<const std::string> names, bool strict) {
  std::set<std::string_view> seen;
  for (const std::string& name : names) {
    if (!IsUtf8(name)) throw InputSetProblem(Kind::NotUtf8).InColumn(static_cast<int>(size()) + 1);
    const KeyMeaning meaning = MeaningOfKey(name);
    if (meaning.kind == KeyMeaning::Kind::Unknown) {
      if (strict) throw InputSetProblem(Kind::UnknownKey, name);
      unknown_.push_back(columns_.size());
    }
    if (!seen.insert(name).second) throw InputSetProblem(Kind::RepeatedKey, name);
    switch (meaning.kind) {
      case KeyMeaning::Kind::Text:
        text_columns_.push_back({columns_.size(), static_cast<std::size_t>(meaning.field)});
        break;
      case KeyMeaning::Kind::DecimalMark:
        mark_column_ = columns_.size();
        break;
      case KeyMeaning::Kind::Choice:
      case KeyMeaning::Kind::Switch:
      case KeyMeaning::Kind::ProtectionLevel:
      case KeyMeaning::Kind::ObjectName:
      case KeyMeaning::Kind::ResistanceLimit:
      case KeyMeaning::Kind::LimitAppliesTo:
      case KeyMeaning::Kind::Format:
      case KeyMeaning::Kind::Version:
        checked_columns_.push_back(columns_.size());
        break;
      case KeyMeaning::Kind::Result:
      case KeyMeaning::Kind::Unknown:
        break;
    }
    columns_.push_back(meaning);
    names_.push_back(name);
  }
}

void CsvColumns::Read(std::span<const std::string_view> fields, InputSet& set, bool ascii) const {
  if (fields.size() != columns_.size()) {
    throw InputSetProblem(Kind::WrongFieldCount)
        .Counted(static_cast<std::int64_t>(fields.size()),
                 static_cast<std::int64_t>(columns_.size()));
  }
  if (!ascii) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (!IsUtf8(fields[i])) {
        throw InputSetProblem(Kind::NotUtf8).InColumn(static_cast<int>(i) + 1);
      }
    }
  }
  char row_mark = set.decimal_mark;
  if (mark_column_) row_mark = DecimalMarkOf(fields[*mark_column_]);
  for (const TextColumn& column : text_columns_) {
    std::string& text = set.texts[column.input];
    text = fields[column.column];
    ChangeDecimalMark(text, row_mark, set.decimal_mark);
  }
  for (const std::size_t i : checked_columns_) {
    const KeyMeaning& column = columns_[i];
    switch (column.kind) {
      case KeyMeaning::Kind::Choice:
        set.Chosen(column.choice) = ItemOf(column.choice, fields[i]);
        break;
      case KeyMeaning::Kind::Switch:
        set.Checked(column.check) = SwitchOf(column.check, fields[i]);
        break;
      case KeyMeaning::Kind::ProtectionLevel:
        set.protection_level = LevelOf(fields[i]);
        break;
      case KeyMeaning::Kind::ObjectName:
        set.object_name = fields[i];
        break;
      case KeyMeaning::Kind::ResistanceLimit:
        LimitOhmsOf(fields[i], row_mark);
        set.resistance_limit = fields[i];
        ChangeDecimalMark(set.resistance_limit, row_mark, set.decimal_mark);
        break;
      case KeyMeaning::Kind::LimitAppliesTo:
        set.limit_applies_to = LimitAppliesToOf(fields[i]);
        break;
      case KeyMeaning::Kind::Format:
        CheckFormatName(fields[i]);
        break;
      case KeyMeaning::Kind::Version:
        CheckFormatVersion(fields[i]);
        break;
      case KeyMeaning::Kind::Text:
      case KeyMeaning::Kind::DecimalMark:
      case KeyMeaning::Kind::Result:
      case KeyMeaning::Kind::Unknown:
        break;
    }
  }
}

}  // namespace terrak
