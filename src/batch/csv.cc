#include "batch/csv.h"

#include <cstdint>
#include <cstring>

#include "batch/input_error.h"
#include "batch/plain_bytes.h"
#include "batch/utf8.h"

namespace terrak::batch {

void CsvReader::Fail(std::int64_t line, const std::string& what) const {
  throw InputError(input_.Name() + ":" + std::to_string(line) + ": " + what);
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  if (!Next(record_)) return false;
  fields.resize(record_.size());
  for (std::size_t i = 0; i < record_.size(); ++i) fields[i].assign(record_[i]);
  return true;
}

bool CsvReader::Next(CsvRecord& record) {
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
  record.spans_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    record.spans_.push_back({record.bytes_.size(), quoted_[i].size()});
    record.bytes_ += quoted_[i];
  }
  return true;
}

namespace {

// The high bit of every byte of `word` that is the separator, and of no other byte.
std::uint64_t SeparatorBytes(std::uint64_t word, char separator) {
  constexpr std::uint64_t kOnes = 0x0101010101010101u;
  constexpr std::uint64_t kLows = 0x7F7F7F7F7F7F7F7Fu;
  const std::uint64_t v = word ^ (kOnes * static_cast<unsigned char>(separator));
  // A byte of v is zero exactly when adding 0x7F to its low seven bits carries nothing into the
  // high bit and its own high bit is clear; no carry crosses into the next byte.
  return ~(((v & kLows) + kLows) | v | kLows);
}

}  // namespace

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
  if (std::memchr(line.data(), '"', line.size()) != nullptr ||
      std::memchr(line.data(), '\r', line.size()) != nullptr) {
    return false;
  }
  record.bytes_.assign(line);
  record.spans_.clear();
  std::size_t start = 0;
  const auto take_field = [&](std::size_t end) {
    if (record.spans_.size() == kMaxFieldsPerRecord) {
      Fail(record_line_, "more than " + std::to_string(kMaxFieldsPerRecord) + " fields");
    }
    record.spans_.push_back({start, end - start});
    start = end + 1;
  };
  // The separators eight bytes at a time: a field is a few bytes, so a scan per field would
  // mostly pay for starting and stopping.
  std::size_t i = 0;
  for (; i + 8 <= line.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + i, 8);
    for (std::uint64_t found = SeparatorBytes(word, separator_); found != 0; found &= found - 1) {
      take_field(i + static_cast<std::size_t>(__builtin_ctzll(found)) / 8);
    }
  }
  for (; i < line.size(); ++i) {
    if (line[i] == separator_) take_field(i);
  }
  take_field(line.size());
  record_ascii_ = IsAscii(ahead.substr(0, length));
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

void AppendCsvField(std::string& out, std::string_view field, char separator) {
  if (PlainPrefix(field, separator) == field.size()) {
    out.append(field);
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace terrak::batch
