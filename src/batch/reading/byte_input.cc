#include "batch/reading/byte_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "batch/errors.h"

namespace terrak::batch {
namespace {

// Binary on Windows: its text mode would turn "\r\n" into "\n" and stop at a Ctrl-Z.
#ifdef _WIN32
constexpr int kReadFlags = O_RDONLY | O_BINARY | O_NOINHERIT;
#else
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC;
#endif

}  // namespace

ByteInput::ByteInput(const std::string& path) {
  if (path == "-") {
    name_ = "standard input";
    fd_ = STDIN_FILENO;
  } else {
    name_ = path;
#ifdef _WIN32
    // Windows refuses to open a directory at all ("Permission denied"): told apart first.
    struct stat folder {};
    if (::stat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)) {
      throw InputError("'" + path + "' is a directory, not a file");
    }
#endif
    fd_ = ::open(path.c_str(), kReadFlags);
    if (fd_ < 0) {
      throw InputError("cannot open '" + path + "': " + std::strerror(errno));
    }
    owned_ = true;
  }
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    if (owned_) ::close(fd_);
    owned_ = false;
    throw InputError("'" + path + "' is a directory, not a file");
  }
}

ByteInput::ByteInput(std::string name, ReadSome read_some)
    : name_(std::move(name)), read_some_(std::move(read_some)) {}

ByteInput::~ByteInput() {
  if (owned_) ::close(fd_);
}

bool ByteInput::Fill() {
  if (read_some_) {
    const std::size_t n = read_some_(buffer_.data(), buffer_.size());
    next_ = buffer_.data();
    end_ = next_ + n;
    return n > 0;
  }
  for (;;) {
    const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
    if (n > 0) {
      next_ = buffer_.data();
      end_ = next_ + n;
      return true;
    }
    if (n == 0) return false;
    if (errno == EINTR) continue;
    throw InputError("cannot read " + name_ + ": " + std::strerror(errno));
  }
}

void ByteInput::SkipByteOrderMark() {
  if (!at_start_) return;
  at_start_ = false;
  if (Peek() != 0xEF) return;
  // The buffer holds the first read; a mark split over two reads does not happen in practice,
  // since a read of a regular file or a pipe returns at least the first few bytes together.
  if (end_ - next_ >= 3 && static_cast<unsigned char>(next_[1]) == 0xBB &&
      static_cast<unsigned char>(next_[2]) == 0xBF) {
    next_ += 3;
  }
}

}  // namespace terrak::batch
