#include "batch/reading/row_reader.h"

#include <string>

#include "batch/errors.h"
#include "batch/reading/problem_text.h"
#include "inputset/json_row.h"
#include "inputset/problem.h"
#include "inputset/saved_file.h"

namespace terrak::batch {

const InputSet& RowReader::Read(const UnreadRow& row) {
  if (row.point) return *row.point;
  const OpenedFile& file = *row.file;
  try {
    switch (file.format) {
      case TextFormat::Csv:
        // Another file's columns may have set what this one's leave to the defaults.
        if (columns_file_ != &file) {
          set_ = defaults_;
          columns_file_ = &file;
        }
        row.record.Fields(fields_);
        file.columns->Read(fields_, set_, row.ascii);
        break;
      case TextFormat::JsonLines:
        // Assignment keeps the texts' buffers: no allocation per row for short texts.
        set_ = defaults_;
        columns_file_ = nullptr;
        ReadJsonRow(row.json, set_);
        break;
      case TextFormat::SavedFile:
        set_ = ReadSavedFile(row.json, defaults_.decimal_mark);
        columns_file_ = nullptr;
        break;
    }
  } catch (const InputSetProblem& problem) {
    throw InputError(
        RowPlace(row),
        ProblemText(problem, file.format == TextFormat::Csv ? Notation::Csv : Notation::Json));
  }
  return set_;
}

}  // namespace terrak::batch
