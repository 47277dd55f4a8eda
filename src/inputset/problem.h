// What is wrong with a saved input set or a row: one kind per rule, with what the rule met, so
// that the window says it in Russian and terrak-batch in English, for the same reason.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace terrak {

class InputSetProblem : public std::exception {
 public:
  enum class Kind {
    Empty,            // no bytes but white space
    TooLarge,         // more than kMaxSavedFileBytes
    NotUtf8,          // bytes that are not UTF-8 (in `column` of a CSV record, when known)
    NotJson,          // `position`: the byte where the JSON broke; `text`: what the parser said
    NotObject,        // JSON, but not one object
    RepeatedKey,      // `key` appears twice
    UnknownKey,       // `key` names nothing an input set holds
    NotInputSet,      // no "format", or `text` is another format's name
    BadVersion,       // `text` is not a whole number of at least 1
    NewerVersion,     // `text` is above the version this program reads
    Missing,          // a saved file without `key`
    BadMark,          // the decimal mark `text` is neither "," nor "."
    NotText,          // `key` holds `text`, where a text in quotes belongs
    NotItem,          // `key` holds `text`, which is none of its choice's item names
    NotSwitch,        // `key` holds `text`, where true or false belongs
    NotLimit,         // `key` holds `text`, which is neither empty nor a positive number
    WrongFieldCount,  // a CSV record of `count` fields under a header of `expected`
  };

  explicit InputSetProblem(Kind kind) : kind_(kind) {}
  InputSetProblem(Kind kind, std::string key, std::string text = {})
      : kind_(kind), key_(std::move(key)), text_(std::move(text)) {}

  Kind kind() const { return kind_; }
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  std::int64_t position() const { return position_; }
  int column() const { return column_; }  // from 1; 0 when none
  std::int64_t count() const { return count_; }
  std::int64_t expected() const { return expected_; }

  InputSetProblem& At(std::int64_t position) {
    position_ = position;
    return *this;
  }
  InputSetProblem& InColumn(int column) {
    column_ = column;
    return *this;
  }
  InputSetProblem& Counted(std::int64_t count, std::int64_t expected) {
    count_ = count;
    expected_ = expected;
    return *this;
  }

  const char* what() const noexcept override { return "not an input set"; }

 private:
  Kind kind_;
  std::string key_;
  std::string text_;
  std::int64_t position_ = 0;
  int column_ = 0;
  std::int64_t count_ = 0;
  std::int64_t expected_ = 0;
};

}  // namespace terrak
