#include "batch/terminal.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace terrak::batch {

#ifdef _WIN32

namespace {

HANDLE HandleOf(int fd) {
  return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

}  // namespace

bool InputIsTerminal() {
  DWORD mode = 0;
  return ::GetConsoleMode(HandleOf(0), &mode) != 0;
}

bool ErrorIsTerminal() {
  const HANDLE handle = HandleOf(2);
  DWORD mode = 0;
  if (!::GetConsoleMode(handle, &mode)) return false;
  return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
         ::SetConsoleMode(handle, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

#else

bool InputIsTerminal() {
  return ::isatty(STDIN_FILENO) != 0;
}

bool ErrorIsTerminal() {
  return ::isatty(STDERR_FILENO) != 0;
}

#endif

}  // namespace terrak::batch
