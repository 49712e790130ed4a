#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace vrl::test {

/// A temporary folder that goes away with its files.
class TScratchFolder {
 public:
  TScratchFolder() { std::filesystem::create_directories(Folder); }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;
  ~TScratchFolder() {
    std::error_code stillOpen;
    std::filesystem::remove_all(Folder, stillOpen);
  }

  std::string Path(const std::string& name) const { return (Folder / name).string(); }

  /// Returns the file's path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Folder / name, std::ios::binary) << bytes;
    return Path(name);
  }

  std::string Read(const std::string& name) const {
    std::ifstream file(Folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

 private:
  std::filesystem::path Folder =
      std::filesystem::temp_directory_path() / ("vorel-" + std::to_string(std::random_device()()));
};

}  // namespace vrl::test
