#include "batch/reading/byte_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "batch/errors.h"
#include "batch/quoted.h"

namespace terrak::batch {
namespace {

// Binary on Windows: its text mode would turn "\r\n" into "\n" and stop at a Ctrl-Z.
#ifdef _WIN32
constexpr int kReadFlags = O_RDONLY | O_BINARY | O_NOINHERIT;
#else
constexpr int kReadFlags = O_RDONLY | O_CLOEXEC;
#endif

}  // namespace

ByteInput::ByteInput(const std::string& path, TextEncoding encoding) {
  if (path == "-") {
    name_ = "standard input";
    fd_ = STDIN_FILENO;
  } else {
    name_ = path;
#ifdef _WIN32
    // Windows refuses to open a directory at all ("Permission denied"): told apart first.
    struct stat folder {};
    if (::stat(path.c_str(), &folder) == 0 && S_ISDIR(folder.st_mode)) {
      throw InputError(Quoted(path) + " is a directory, not a file");
    }
#endif
    fd_ = ::open(path.c_str(), kReadFlags);
    if (fd_ < 0) {
      throw InputError("cannot open " + Quoted(path) + ": " + std::strerror(errno));
    }
    owned_ = true;
  }
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISDIR(info.st_mode)) {
    if (owned_) ::close(fd_);
    owned_ = false;
    throw InputError(Quoted(path) + " is a directory, not a file");
  }
  if (encoding == TextEncoding::Cp1251) raw_ = std::make_unique<decltype(raw_)::element_type>();
}

ByteInput::ByteInput(std::string name, ReadSome read_some, TextEncoding encoding)
    : name_(std::move(name)), read_some_(std::move(read_some)) {
  if (encoding == TextEncoding::Cp1251) raw_ = std::make_unique<decltype(raw_)::element_type>();
}

ByteInput::~ByteInput() {
  if (owned_) ::close(fd_);
}

bool ByteInput::Fill() {
  if (raw_) return FillDecoded();
  const std::size_t n = ReadBytes(buffer_.data(), buffer_.size());
  next_ = buffer_.data();
  end_ = next_ + n;
  return n > 0;
}

// A read of raw_'s size fits into buffer_ once turned into UTF-8, so it is converted whole;
// only an unassigned byte leaves some of it behind, and that ends the input.
bool ByteInput::FillDecoded() {
  if (undecodable_) throw UndecodableByte();
  const std::size_t n = ReadBytes(raw_->data(), raw_->size());
  const Converted converted = Cp1251ToUtf8({raw_->data(), n}, buffer_.data());
  next_ = buffer_.data();
  end_ = next_ + converted.written;
  if (converted.taken < n) {
    undecodable_ = true;
    if (converted.written == 0) throw UndecodableByte();
  }
  return n > 0;
}

std::size_t ByteInput::ReadBytes(char* to, std::size_t room) {
  if (read_some_) return read_some_(to, room);
  for (;;) {
    const ssize_t n = ::read(fd_, to, room);
    if (n >= 0) return static_cast<std::size_t>(n);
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
