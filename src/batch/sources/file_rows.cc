#include "batch/sources/file_rows.h"

#include "batch/errors.h"
#include "batch/reading/problem_text.h"
#include "inputset/problem.h"
#include "inputset/saved_file.h"

namespace terrak::batch {

FileRows::FileRows(std::vector<InputFile> files, char separator, bool strict)
    : files_(std::move(files)), separator_(separator), strict_(strict) {}

void FileRows::Start() {
  if (!input_ && opened_.empty()) Open();
}

void FileRows::Fail(const std::string& what) const {
  throw InputError(PlaceOf(input_->Name()), what);
}

bool FileRows::Open() {
  csv_.reset();
  input_.reset();
  if (next_file_ == files_.size()) return false;
  const InputFile& file = files_[next_file_++];
  // A saved input set is the window's own file, UTF-8 whatever the rows' encoding.
  const TextEncoding encoding =
      file.format == TextFormat::SavedFile ? TextEncoding::Utf8 : file.encoding;
  input_ = file.read_some ? std::make_unique<ByteInput>(file.path, file.read_some, encoding)
                          : std::make_unique<ByteInput>(file.path, encoding);
  auto opened = std::make_unique<OpenedFile>();
  opened->name = input_->Name();
  opened->format = file.format;
  line_ = 0;
  rows_of_file_ = 0;
  saved_file_done_ = false;
  if (file.format == TextFormat::Csv) {
    csv_ = std::make_unique<CsvReader>(*input_, separator_);
    std::vector<std::string> names;
    if (!csv_->Next(names)) Fail("empty: no header and no rows");
    try {
      opened->columns.emplace(names, strict_);
    } catch (const InputSetProblem& problem) {
      throw InputError(PlaceOf(opened->name, csv_->RecordLine()),
                       ProblemText(problem, Notation::Csv));
    }
    const CsvColumns& columns = *opened->columns;
    const bool first = opened_.empty();
    for (const std::size_t i : columns.Unknown()) {
      if (first) {
        std::string after;
        for (std::size_t k = i; k-- > 0;) {
          if (columns.Column(k).kind != KeyMeaning::Kind::Unknown) {
            after = columns.Name(k);
            break;
          }
        }
        carried_.push_back({columns.Name(i), after});
      } else {
        bool known = false;
        for (const CarriedColumn& carried : carried_)
          known = known || carried.name == columns.Name(i);
        if (!known) {
          throw InputError(PlaceOf(input_->Name(), csv_->RecordLine()),
                           "column '" + columns.Name(i) +
                               "' is not in the first file's header, so its cells have no column");
        }
      }
    }
    for (const CarriedColumn& carried : carried_) {
      std::optional<std::size_t> place;
      for (const std::size_t i : columns.Unknown()) {
        if (columns.Name(i) == carried.name) place = i;
      }
      opened->carried.push_back(place);
    }
  } else {
    opened->carried.assign(carried_.size(), std::nullopt);
  }
  opened_.push_back(std::move(opened));
  return true;
}

bool FileRows::Next(UnreadRow& row) {
  for (;;) {
    if (!input_ && !Open()) return false;
    row.file = opened_.back().get();
    row.point.reset();
    bool got = false;
    switch (row.file->format) {
      case TextFormat::Csv:
        got = csv_->Next(row.record);
        row.line = csv_->RecordLine();
        row.ascii = csv_->RecordIsAscii();
        if (!got && rows_of_file_ == 0) Fail("a header but no rows");
        break;
      case TextFormat::JsonLines:
        got = NextJsonLine(row);
        if (!got && rows_of_file_ == 0) Fail("no rows");
        break;
      case TextFormat::SavedFile:
        if (!saved_file_done_) {
          TakeSavedFile(row);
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

bool FileRows::NextJsonLine(UnreadRow& row) {
  std::int64_t reading = line_ + 1;  // the line the next byte is on
  try {
    input_->SkipByteOrderMark();
    for (;;) {
      row.json.clear();
      reading = line_ + 1;
      int c = input_->Get();
      if (c < 0) return false;
      row.line = ++line_;
      for (; c >= 0 && c != '\n'; c = input_->Get()) {
        if (row.json.size() == kMaxJsonLineBytes) {
          throw InputError(PlaceOf(input_->Name(), line_),
                           "a line longer than " + std::to_string(kMaxJsonLineBytes) + " bytes");
        }
        row.json.push_back(static_cast<char>(c));
      }
      if (row.json.find_first_not_of(" \t\r") != std::string::npos) return true;
    }
  } catch (const UndecodableByte& e) {
    throw InputError(PlaceOf(input_->Name(), reading), e.what());
  }
}

void FileRows::TakeSavedFile(UnreadRow& row) {
  row.json.clear();
  row.line = 1;
  // One byte past the limit is enough to refuse the file by the saved file's own rule.
  for (int c = input_->Get(); c >= 0; c = input_->Get()) {
    row.json.push_back(static_cast<char>(c));
    if (static_cast<std::int64_t>(row.json.size()) > kMaxSavedFileBytes) break;
  }
}

}  // namespace terrak::batch
