#include "batch/csv.h"

#include "batch/input_error.h"

namespace terrak::batch {

void CsvReader::Fail(std::int64_t line, const std::string& what) const {
  throw InputError(input_.Name() + ":" + std::to_string(line) + ": " + what);
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  input_.SkipByteOrderMark();
  for (;;) {
    const int c = input_.Peek();
    if (c < 0) return false;
    if (c != '\n' && c != '\r') break;
    EndOfLine(input_.Get());
  }
  record_line_ = line_;
  std::size_t count = 0;
  for (;;) {
    if (count == kMaxFieldsPerRecord) {
      Fail(record_line_, "more than " + std::to_string(kMaxFieldsPerRecord) + " fields");
    }
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    if (ReadField(field) != separator_) break;
  }
  fields.resize(count);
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
  int c = input_.Get();
  if (c != '"') {
    for (;; c = input_.Get()) {
      if (c == separator_ || c < 0) return c;
      if (c == '\n' || c == '\r') return EndOfLine(c);
      if (c == '"') {
        Fail(line_,
             "a quote inside an unquoted field (quote the whole field and double the quote)");
      }
      take(c);
    }
  }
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
  bool quote = false;
  for (const char c : field) {
    if (c == separator || c == '"' || c == '\n' || c == '\r') {
      quote = true;
      break;
    }
  }
  if (!quote) {
    out += field;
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
