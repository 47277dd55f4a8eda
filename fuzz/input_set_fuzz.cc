// The input-set loader on random bytes and either decimal mark: it refuses with a problem to show
// or gives a set that saves and opens again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "ui/input_set_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const char mark = (data[0] & 1) ? ',' : '.';
  const QByteArray bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
  const terrak::DecodedInputSet decoded = terrak::DecodeInputSet(bytes, mark);
  if (!decoded.set) {
    if (decoded.problem.isEmpty()) std::abort();
    return 0;
  }
  const terrak::DecodedInputSet again =
      terrak::DecodeInputSet(terrak::EncodeInputSet(*decoded.set, mark), mark);
  if (!again.set || !(*again.set == *decoded.set)) std::abort();
  return 0;
}
