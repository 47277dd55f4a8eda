#include "batch/writing/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "batch/errors.h"
#include "batch/quoted.h"

namespace terrak::batch {
namespace {

// The temporary file's name for the signal handler, which may only call async-signal-safe
// functions such as unlink: a fixed buffer, armed only while it holds a whole name.
char pending_temporary[PATH_MAX];
volatile std::sig_atomic_t pending_armed = 0;

void OnSignal(int signal) {
  if (pending_armed) ::unlink(pending_temporary);
  // SA_RESETHAND has put back the default action: the signal ends the program as it would have.
  ::raise(signal);
}

void Arm(const std::string& name) {
  pending_armed = 0;
  if (name.size() < sizeof pending_temporary) {
    std::memcpy(pending_temporary, name.c_str(), name.size() + 1);
    pending_armed = 1;
  }
}

void Disarm() {
  pending_armed = 0;
}

std::string Failure(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + Quoted(path) + ": " + std::strerror(errno);
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileIdentity> RegularFileIdentity(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev),
                      static_cast<std::uint64_t>(info.st_ino)};
}

OutputFile::OutputFile(const std::string& path) : path_(path), target_(path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) throw OutputError(Failure("look at", path));
    OpenTemporary(path, nullptr);
    return;
  }
  if (S_ISLNK(info.st_mode)) {
    char resolved[PATH_MAX];
    if (::realpath(path.c_str(), resolved) == nullptr || ::stat(resolved, &info) != 0) {
      throw OutputError(Quoted(path) + " is a symbolic link to nothing that can be written");
    }
    target_ = resolved;
  }
  if (S_ISDIR(info.st_mode)) throw OutputError(Quoted(path) + " is a directory");
  if (S_ISREG(info.st_mode)) {
    // Even where the system would let us (as root), a file its owner made read-only stays.
    if ((info.st_mode & 0222) == 0 || ::access(target_.c_str(), W_OK) != 0) {
      throw OutputError(Quoted(path) + " is read-only: not replaced");
    }
    if (info.st_nlink > 1) {
      throw OutputError(Quoted(path) + " has " + std::to_string(info.st_nlink) +
                        " hard links, which replacing it would split: not replaced");
    }
    OpenTemporary(target_, &info);
    return;
  }
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) {
    OpenThrough(target_);
    return;
  }
  throw OutputError(Quoted(path) + (S_ISBLK(info.st_mode) ? " is a block device" : " is a socket") +
                    ": not written");
}

void OutputFile::OpenTemporary(const std::string& target, const void* replaced) {
  const auto* existing = static_cast<const struct stat*>(replaced);
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string name = folder + "." + base + ".XXXXXX";
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) throw OutputError(Failure("create a file beside", path_));
  temporary_ = name;
  Arm(temporary_);
  if (existing != nullptr) {
    replaced_ = FileIdentity{static_cast<std::uint64_t>(existing->st_dev),
                             static_cast<std::uint64_t>(existing->st_ino)};
    // The owner first: changing it may clear the set-id bits that the mode then puts back.
    // Only root may give a file away; anyone may keep their group.
    if (::fchown(fd_, existing->st_uid, existing->st_gid) != 0) {
      [[maybe_unused]] const int ignored = ::fchown(fd_, static_cast<uid_t>(-1), existing->st_gid);
    }
    ::fchmod(fd_, existing->st_mode & 07777);
  } else {
    // mkstemp makes it private; the file gets the permissions a new file would get.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd_, 0666 & ~mask);
  }
  sink_ = std::make_unique<FdSink>(fd_, Quoted(path_));
}

void OutputFile::OpenThrough(const std::string& target) {
  fd_ = ::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) throw OutputError(Failure("open", path_));
  through_ = true;
  sink_ = std::make_unique<FdSink>(fd_, Quoted(path_));
}

OutputFile::~OutputFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!temporary_.empty()) {
    Disarm();
    ::unlink(temporary_.c_str());
  }
}

void OutputFile::Commit() {
  if (through_) {
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) throw OutputError(Failure("write", path_));
    return;
  }
  if (::fsync(fd_) != 0 || ::close(fd_) != 0) {
    fd_ = -1;
    throw OutputError(Failure("write", path_));
  }
  fd_ = -1;
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    throw OutputError(Failure("write", path_));
  }
  Disarm();
  temporary_.clear();
}

void RemoveTemporaryOnSignal() {
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::sigaction(signal, &action, nullptr);
}

}  // namespace terrak::batch
