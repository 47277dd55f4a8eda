// The faults that end a run, each with its exit status (exit_status.h), unlike an error of the
// calculation, which fails one row only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace terrak::batch {

// Where a fault lies, as its message starts: "in.csv:12: " for a line of a file, "in.csv: " for
// the file as a whole (no line). Every message about a place in the input is formed by it.
inline std::string PlaceOf(std::string_view file, std::int64_t line = 0) {
  // Appended piece by piece: GCC 12 at -O3 warns, wrongly, of an overlapping copy in
  // ":" + std::to_string(...) (GCC bug 105329).
  std::string place(file);
  if (line > 0) {
    place += ':';
    place += std::to_string(line);
  }
  place += ": ";
  return place;
}

// A fault in what the batch tool reads: a file it cannot open, a malformed record, an unknown
// column.
class InputError : public std::runtime_error {
 public:
  explicit InputError(const std::string& message) : std::runtime_error(message) {}
  // A fault at `place` (PlaceOf): what() tells both, Reason() the fault alone, as a row failed
  // under --keep-going shows it in its own error cell.
  InputError(const std::string& place, const std::string& reason)
      : std::runtime_error(place + reason), place_size_(place.size()) {}

  const char* Reason() const noexcept { return what() + place_size_; }

 private:
  std::size_t place_size_ = 0;
};

// The output cannot be written (a full disk, a folder that does not exist).
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A command line that cannot run: an unknown format, a malformed --sweep.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace terrak::batch
