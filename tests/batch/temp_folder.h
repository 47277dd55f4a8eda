// A fresh folder for one test's files, removed with everything in it at the end.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace terrak::batch {

class TempFolder {
 public:
  TempFolder() {
#ifdef _WIN32
    // No mkdtemp on Windows: a random name, taken again until the folder is a new one.
    std::random_device random;
    do {
      path_ = std::filesystem::temp_directory_path() /
              ("terrak-batch-" + std::to_string(random()) + std::to_string(random()));
    } while (!std::filesystem::create_directory(path_));
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "terrak-batch-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
#endif
  }
  // A file a failed test left read-only is not worth ending the other tests for.
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // A path as the program and the C library take it: on Windows in the ANSI code page, which
  // the tests meet in a user's temporary folder such as C:\Users\Иван\AppData\Local\Temp.
  std::string operator/(const std::string& name) const {
    return Narrow(path_ / name);
  }
  std::string Name() const {
    return Narrow(path_);
  }
  const std::filesystem::path& Path() const {
    return path_;
  }

  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::string path = *this / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  // On Windows in the ANSI code page (temp_folder.cc, which keeps <windows.h> from the tests).
  static std::string Narrow(const std::filesystem::path& path);

  std::filesystem::path path_;
};

}  // namespace terrak::batch
