/*
 * Gives the narrow text of a path that TempFolder hands out: through the ANSI code page on
 * Windows, as the path's own string elsewhere.
 */
#include "temp_folder.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace terrak::batch {

std::string TempFolder::Narrow(const std::filesystem::path& path) {
#ifdef _WIN32
  const std::wstring wide = path.wstring();
  // This call only measures; given an explicit length, it counts no terminating null.
  const int size = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<std::size_t>(size), '\0');
  ::WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), narrow.data(), size,
                        nullptr, nullptr);
  return narrow;
#else
  return path.string();
#endif
}

}  // namespace terrak::batch
