#include "batch/run_row.h"

#include "calc/go.h"
#include "numtext/errors.h"
#include "numtext/extended.h"

namespace terrak::batch {

std::optional<std::string> RunRow(MemoryWindow& window) {
  try {
    Go(window);
  } catch (const EMathError& e) {
    // A fault leaves the x87 with pending state; the next row starts clean.
    ResetArithmetic();
    return e.Message();
  } catch (const Exception& e) {
    return e.Message();
  }
  return std::nullopt;
}

}  // namespace terrak::batch
