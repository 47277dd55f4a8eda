#include "batch/reading/csv_reader.h"

#include <cstdint>
#include <cstring>

#include "batch/errors.h"
#include "batch/fast/plain_bytes.h"
#include "batch/fast/plain_line.h"

namespace terrak::batch {

void CsvReader::Fail(std::int64_t line, const std::string& what) const {
  throw InputError(PlaceOf(input_.Name(), line), what);
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  if (!Next(record_)) return false;
  fields.resize(record_.size());
  for (std::size_t i = 0; i < record_.size(); ++i) fields[i].assign(record_[i]);
  return true;
}

bool CsvReader::Next(CsvRecord& record) {
  try {
    return NextRecord(record);
  } catch (const UndecodableByte& e) {
    Fail(line_, e.what());
  }
}

bool CsvReader::NextRecord(CsvRecord& record) {
  input_.SkipByteOrderMark();
  for (;;) {
    const int c = input_.Peek();
    if (c < 0) return false;
    if (c != '\n' && c != '\r') break;
    EndOfLine(input_.Get());
  }
  record_line_ = line_;
  record_ascii_ = false;
  if (NextPlainLine(record)) return true;
  std::size_t count = 0;
  for (;;) {
    if (count == kMaxFieldsPerRecord) {
      Fail(record_line_, "more than " + std::to_string(kMaxFieldsPerRecord) + " fields");
    }
    if (count == quoted_.size()) quoted_.emplace_back();
    std::string& field = quoted_[count++];
    field.clear();
    if (ReadField(field) != separator_) break;
  }
  record.bytes_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    record.SetPlace(i, record.bytes_.size(), quoted_[i].size());
    record.bytes_ += quoted_[i];
  }
  record.count_ = count;
  return true;
}

// The common record: a whole line in the buffer, without quotes, split in one pass instead of
// a field at a time through the quoting rules.
bool CsvReader::NextPlainLine(CsvRecord& record) {
  const std::string_view ahead = input_.Ahead();
  const void* newline = std::memchr(ahead.data(), '\n', ahead.size());
  if (newline == nullptr) return false;
  const std::size_t length =
      static_cast<std::size_t>(static_cast<const char*>(newline) - ahead.data());
  std::string_view line = ahead.substr(0, length);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t count = 0;  // fields so far, stored up to the limit
  std::size_t start = 0;
  const auto end_field = [&](std::size_t end) {
    if (count < kMaxFieldsPerRecord) record.SetPlace(count, start, end - start);
    ++count;
    start = end + 1;
  };
  // A quote or a carriage return inside the line takes the full rules, which also tell where
  // the fields are.
  bool ascii = true;
  if (!SplitPlainLine(line, separator_, ascii, end_field)) return false;
  end_field(line.size());
  if (count > kMaxFieldsPerRecord) {
    Fail(record_line_, "more than " + std::to_string(kMaxFieldsPerRecord) + " fields");
  }
  record.count_ = count;
  record.bytes_.resize(line.size());
  std::memcpy(record.bytes_.data(), line.data(), line.size());
  record_ascii_ = ascii;
  input_.Skip(length + 1);
  ++line_;
  return true;
}

// After a '\n' or '\r' that ends a line: a "\r\n" pair is one line break.
int CsvReader::EndOfLine(int c) {
  if (c == '\r' && input_.Peek() == '\n') input_.Get();
  ++line_;
  return '\n';
}

int CsvReader::ReadField(std::string& field) {
  const auto take = [&](int c) {
    if (field.size() == kMaxFieldBytes) {
      Fail(line_, "a field longer than " + std::to_string(kMaxFieldBytes) + " bytes");
    }
    field.push_back(static_cast<char>(c));
  };
  int c = input_.Peek();
  if (c != '"') {
    for (;;) {
      // Plain bytes in one go: most fields are a few digits.
      const std::string_view ahead = input_.Ahead();
      const std::size_t n = PlainPrefix(ahead, separator_);
      if (field.size() + n > kMaxFieldBytes) {
        Fail(line_, "a field longer than " + std::to_string(kMaxFieldBytes) + " bytes");
      }
      field.append(ahead.data(), n);
      input_.Skip(n);
      if (n == ahead.size() && !ahead.empty()) continue;
      c = input_.Get();
      if (c == separator_ || c < 0) return c;
      if (c == '\n' || c == '\r') return EndOfLine(c);
      Fail(line_, "a quote inside an unquoted field (quote the whole field and double the quote)");
    }
  }
  input_.Get();
  const std::int64_t opened = line_;
  for (;;) {
    c = input_.Get();
    if (c < 0) Fail(opened, "a quoted field that is never closed");
    if (c == '"') {
      if (input_.Peek() != '"') break;
      input_.Get();
    } else if (c == '\n') {
      ++line_;
    }
    take(c);
  }
  c = input_.Get();
  if (c == separator_ || c < 0) return c;
  if (c == '\n' || c == '\r') return EndOfLine(c);
  Fail(line_, "text after the closing quote of a field");
}

}  // namespace terrak::batch
