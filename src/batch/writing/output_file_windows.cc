// OutputFile on Windows: a file has no owner or mode bits there, a rename cannot replace an open
// file, and the console's signals come on a thread of their own. Paths are the narrow strings
// of the command line, in the ANSI code page, so the "A" functions take them as _open does.
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "batch/errors.h"
#include "batch/quoted.h"
#include "batch/writing/output_file.h"

namespace terrak::batch {
namespace {

// What the handler removes: the temporary file, closed first, since Windows removes no open
// file. Set only while both hold a whole name and an open descriptor.
char pending_temporary[MAX_PATH * 4];
volatile int pending_fd = -1;
volatile std::sig_atomic_t pending_armed = 0;

// The C runtime calls it on the console's thread for Ctrl-C and Ctrl-Break. Raising the signal
// again would end the program with 3, the status of bad input: it ends as the console would
// have ended it.
void OnSignal(int) {
  if (pending_armed) {
    pending_armed = 0;
    ::_close(pending_fd);
    ::DeleteFileA(pending_temporary);
  }
  ::ExitProcess(STATUS_CONTROL_C_EXIT);
}

void Arm(const std::string& name, int fd) {
  pending_armed = 0;
  if (name.size() < sizeof pending_temporary) {
    std::memcpy(pending_temporary, name.c_str(), name.size() + 1);
    pending_fd = fd;
    pending_armed = 1;
  }
}

void Disarm() {
  pending_armed = 0;
}

std::string Failure(const std::string& what, const std::string& path) {
  return "cannot " + what + " " + Quoted(path) + ": " + std::strerror(errno);
}

std::string SystemFailure(const std::string& what, const std::string& path) {
  char text[512] = "";
  const DWORD error = ::GetLastError();
  ::FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error,
                   MAKELANGID(LANG_ENGLISH, SUBLANG_DEFAULT), text, sizeof text, nullptr);
  std::string reason = text;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  if (reason.empty()) reason = "system error " + std::to_string(error);
  return "cannot " + what + " " + Quoted(path) + ": " + reason;
}

std::optional<FileIdentity> IdentityOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (::GetFileType(handle) != FILE_TYPE_DISK || !::GetFileInformationByHandle(handle, &info)) {
    return std::nullopt;
  }
  return FileIdentity{info.dwVolumeSerialNumber,
                      (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow};
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  // Opened for no access at all, so that a file another program writes can still be looked at.
  const HANDLE handle =
      ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  std::optional<FileIdentity> identity = IdentityOfHandle(handle);
  ::CloseHandle(handle);
  return identity;
}

std::optional<FileIdentity> RegularFileIdentity(int fd) {
  const auto handle = reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
  if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
  return IdentityOfHandle(handle);
}

OutputFile::OutputFile(const std::string& path) : path_(path), target_(path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = ::GetLastError();
    // A missing folder is told by the temporary file that cannot be made in it, as on POSIX.
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) {
      OpenTemporary(path, nullptr);
      return;
    }
    // "NUL", "CON" and other devices have no attributes: written through.
    OpenThrough(path);
    return;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) throw OutputError(Quoted(path) + " is a directory");
  if (attributes & FILE_ATTRIBUTE_READONLY) {
    throw OutputError(Quoted(path) + " is read-only: not replaced");
  }
  const HANDLE handle =
      ::CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
  if (handle == INVALID_HANDLE_VALUE) throw OutputError(SystemFailure("look at", path));
  BY_HANDLE_FILE_INFORMATION info{};
  const bool known = ::GetFileInformationByHandle(handle, &info);
  const std::optional<FileIdentity> identity = IdentityOfHandle(handle);
  ::CloseHandle(handle);
  if (!known || !identity) {
    OpenThrough(path);
    return;
  }
  if (info.nNumberOfLinks > 1) {
    throw OutputError(Quoted(path) + " has " + std::to_string(info.nNumberOfLinks) +
                      " hard links, which replacing it would split: not replaced");
  }
  OpenTemporary(path, nullptr);
  replaced_ = identity;
}

void OutputFile::OpenTemporary(const std::string& target, const void*) {
  const std::size_t slash = target.find_last_of("/\\");
  const std::string folder = slash == std::string::npos ? "" : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string name = folder + "." + base + ".XXXXXX";
  // MinGW's mkstemp opens the file in binary mode, readable and writable.
  fd_ = ::mkstemp(name.data());
  if (fd_ < 0) throw OutputError(Failure("create a file beside", path_));
  temporary_ = name;
  Arm(temporary_, fd_);
  sink_ = std::make_unique<FdSink>(fd_, Quoted(path_));
}

void OutputFile::OpenThrough(const std::string& target) {
  fd_ = ::_open(target.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
  if (fd_ < 0) throw OutputError(Failure("open", path_));
  through_ = true;
  sink_ = std::make_unique<FdSink>(fd_, Quoted(path_));
}

OutputFile::~OutputFile() {
  if (!temporary_.empty()) Disarm();
  if (fd_ >= 0) ::_close(fd_);
  if (!temporary_.empty()) ::DeleteFileA(temporary_.c_str());
}

void OutputFile::Commit() {
  if (through_) {
    const int fd = fd_;
    fd_ = -1;
    if (::_close(fd) != 0) throw OutputError(Failure("write", path_));
    return;
  }
  // Closed before the rename, which Windows refuses for an open file; the handler must not
  // close it a second time.
  Disarm();
  const int fd = fd_;
  fd_ = -1;
  if (::_commit(fd) != 0) {
    ::_close(fd);
    throw OutputError(Failure("write", path_));
  }
  if (::_close(fd) != 0) throw OutputError(Failure("write", path_));
  if (!::MoveFileExA(temporary_.c_str(), target_.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    throw OutputError(SystemFailure("write", path_));
  }
  temporary_.clear();
}

void RemoveTemporaryOnSignal() {
  for (const int signal : {SIGINT, SIGBREAK}) std::signal(signal, OnSignal);
}

}  // namespace terrak::batch
