// Any text, under either decimal mark, either reads to a finite value or is rejected with
// exactly its own message; nothing else may happen.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numtext/extended.h"
#include "numtext/numtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool arithmetic_set = (terrak::ResetArithmetic(), true);
  (void)arithmetic_set;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const char mark : {',', '.'}) {
    terrak::SetDecimalMark(mark);
    try {
      if (!std::isfinite(terrak::TextToReal(text))) std::abort();
    } catch (const terrak::EConvertError& e) {
      if (e.Message() != "'" + std::string(text) + "' is not a valid floating point value") {
        std::abort();
      }
    }
  }
  return 0;
}
