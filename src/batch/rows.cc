#include "batch/rows.h"

#include <nlohmann/json.hpp>

#include "batch/input_error.h"

namespace terrak::batch {

void BuildInputSet(const Item& item, const MemoryWindow& defaults, char mark,
                   MemoryWindow& window) {
  // Assignment keeps the strings' buffers: no allocation per row for short texts.
  if (item.ready) {
    window = *item.ready;
    return;
  }
  const Origin& origin = *item.origin;
  if (origin.format == TextFormat::Csv) {
    // Only what the columns do not set; they usually set most of it.
    for (const Field field : origin.header.unset_fields) {
      // Mostly results, which start empty: clearing keeps the buffer and costs no call.
      const std::string& text = defaults.Value(field);
      if (text.empty()) {
        window.Value(field).clear();
      } else {
        window.Value(field) = text;
      }
    }
  } else {
    for (int i = 0; i < kFieldCount; ++i) {
      window.Value(static_cast<Field>(i)) = defaults.Value(static_cast<Field>(i));
    }
  }
  for (int i = 0; i < kChoiceCount; ++i) {
    window.Value(static_cast<Choice>(i)) = defaults.Value(static_cast<Choice>(i));
  }
  for (int i = 0; i < kSwitchCount; ++i) {
    window.Value(static_cast<Switch>(i)) = defaults.Value(static_cast<Switch>(i));
  }
  try {
    switch (origin.format) {
      case TextFormat::Csv:
        ApplyCsvRecord(origin.header, item.fields, mark, window, item.ascii);
        break;
      case TextFormat::JsonLines:
        ApplyJsonObject(ParseJsonObject(item.text), mark, window);
        break;
      case TextFormat::SavedFile: {
        const nlohmann::json object = ParseJsonObject(item.text);
        if (!object.contains("format")) {
          throw InputError("not a saved input set: no \"format\": \"terrak-input-set\"");
        }
        ApplyJsonObject(object, mark, window);
        break;
      }
    }
  } catch (const InputError& e) {
    std::string where = origin.name;
    if (origin.format != TextFormat::SavedFile) where += ":" + std::to_string(item.line);
    throw InputError(where + ": " + e.what());
  }
}

FileRows::FileRows(std::vector<InputFile> files, char separator)
    : files_(std::move(files)), separator_(separator) {}

void FileRows::Fail(const std::string& what) const {
  throw InputError(input_->Name() + ": " + what);
}

bool FileRows::Open() {
  csv_.reset();
  input_.reset();
  if (next_file_ == files_.size()) return false;
  const InputFile& file = files_[next_file_++];
  input_ = std::make_unique<ByteInput>(file.path);
  auto origin = std::make_unique<Origin>();
  origin->name = input_->Name();
  origin->format = file.format;
  line_ = 0;
  rows_of_file_ = 0;
  saved_file_done_ = false;
  if (file.format == TextFormat::Csv) {
    csv_ = std::make_unique<CsvReader>(*input_, separator_);
    std::vector<std::string> names;
    if (!csv_->Next(names)) Fail("empty: no header and no rows");
    try {
      origin->header = ReadCsvHeader(names);
    } catch (const InputError& e) {
      throw InputError(origin->name + ":" + std::to_string(csv_->RecordLine()) + ": " + e.what());
    }
  }
  origins_.push_back(std::move(origin));
  return true;
}

bool FileRows::Next(Item& item) {
  for (;;) {
    if (!input_ && !Open()) return false;
    item.origin = origins_.back().get();
    item.ready.reset();
    bool got = false;
    switch (item.origin->format) {
      case TextFormat::Csv:
        got = csv_->Next(item.fields);
        item.line = csv_->RecordLine();
        item.ascii = csv_->RecordIsAscii();
        if (!got && rows_of_file_ == 0) Fail("a header but no rows");
        break;
      case TextFormat::JsonLines:
        got = NextJsonLine(item);
        if (!got && rows_of_file_ == 0) Fail("no rows");
        break;
      case TextFormat::SavedFile:
        if (!saved_file_done_) {
          ReadSavedFile(item);
          saved_file_done_ = got = true;
        }
        break;
    }
    if (got) {
      ++rows_of_file_;
      return true;
    }
    input_.reset();
  }
}

bool FileRows::NextJsonLine(Item& item) {
  input_->SkipByteOrderMark();
  for (;;) {
    item.text.clear();
    int c = input_->Get();
    if (c < 0) return false;
    item.line = ++line_;
    for (; c >= 0 && c != '\n'; c = input_->Get()) {
      if (item.text.size() == kMaxFieldBytes) {
        throw InputError(input_->Name() + ":" + std::to_string(line_) + ": a line longer than " +
                         std::to_string(kMaxFieldBytes) + " bytes");
      }
      item.text.push_back(static_cast<char>(c));
    }
    if (item.text.find_first_not_of(" \t\r") != std::string::npos) return true;
  }
}

void FileRows::ReadSavedFile(Item& item) {
  input_->SkipByteOrderMark();
  item.text.clear();
  item.line = 1;
  for (int c = input_->Get(); c >= 0; c = input_->Get()) {
    if (item.text.size() == kMaxFieldBytes) {
      Fail("longer than " + std::to_string(kMaxFieldBytes) + " bytes: not a saved input set");
    }
    item.text.push_back(static_cast<char>(c));
  }
}

}  // namespace terrak::batch
