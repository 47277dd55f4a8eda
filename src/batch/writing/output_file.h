// What -o names, written so that nothing it replaces is harmed. Each kind of file is treated by
// what writing into it means:
//   absent or a regular file  rows go to a temporary file beside it, which takes its name only
//                             when the run is complete; an existing file keeps its mode and,
//                             where the system lets us, its owner. A read-only file, or one with
//                             other hard links (a rename would split them), is refused.
//   a symbolic link           followed: the file it points to is treated by these rules, and
//                             the link stays; a link to nothing is refused.
//   a FIFO, a character device written through, as a shell's ">" would: a reader of the FIFO
//                             or a terminal gets the rows as they come.
//   a directory, a block device, a socket  refused.
// On Windows (output_file_windows.cc) a file has no owner or mode bits to keep: a read-only file
// is refused, anything but a regular file or a directory is written through.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "batch/writing/byte_sink.h"

namespace terrak::batch {

// A file as the system knows it, whatever its names: an output that is one of the inputs is
// found by this.
struct FileIdentity {
  std::uint64_t device = 0;  // on Windows the volume's serial number
  std::uint64_t inode = 0;   // on Windows the file index
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class OutputFile {
 public:
  // Looks at what `path` names and opens the temporary file or the file written through; throws
  // OutputError with the reason it is refused.
  explicit OutputFile(const std::string& path);
  // Removes the temporary file unless committed.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  ByteSink& Sink() { return *sink_; }
  // Flushes to disk and renames over the path (nothing more for a file written through); throws
  // OutputError.
  void Commit();
  // Whether the rows go straight into the target, so that a run stopped halfway leaves there
  // what it wrote, as on standard output.
  bool WritesThrough() const { return through_; }
  // The file that will hold the rows when it exists already.
  const std::optional<FileIdentity>& Replaced() const { return replaced_; }

 private:
  // `existing` is the replaced file's `struct stat` on POSIX, unused on Windows.
  void OpenTemporary(const std::string& target, const void* existing);
  void OpenThrough(const std::string& target);

  std::string path_;    // as named, for messages
  std::string target_;  // the file renamed over: the path, or where its link leads
  std::string temporary_;
  int fd_ = -1;
  bool through_ = false;
  std::optional<FileIdentity> replaced_;
  std::unique_ptr<FdSink> sink_;
};

// The identity of a named file, following links; none when there is no such file.
std::optional<FileIdentity> IdentityOf(const std::string& path);
// The identity of an open descriptor when it is a regular file (standard input or output
// redirected to one); none otherwise.
std::optional<FileIdentity> RegularFileIdentity(int fd);

// Removes a pending temporary file when the run is killed by SIGINT, SIGTERM, SIGHUP or
// SIGPIPE, then dies of the signal as it would have; on Windows by Ctrl-C or Ctrl-Break, ending
// with the console's status for them.
void RemoveTemporaryOnSignal();

}  // namespace terrak::batch
