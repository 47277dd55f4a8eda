#include "batch/writing/csv_row.h"

namespace terrak::batch {

void AppendCsvRow(std::string& out, char separator, std::span<const CellText> texts,
                  std::span<const CellKind> kinds) {
  if (!AppendPlainCsvRow(out, separator, texts)) {
    AppendQuotedCsvRow(out, separator, texts, [kinds](std::size_t i) {
      return kinds[i] == CellKind::Word || kinds[i] == CellKind::Boolean;
    });
  }
}

}  // namespace terrak::batch
