#pragma once
// A fresh folder for one test's files, under the build tree when CTest runs the test.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace test_files {

inline std::filesystem::path freshFolder(const std::string& name) {
  const char* env = std::getenv("BRAZZO_TEST_TMP");
  const std::filesystem::path dir =
      std::filesystem::path(env && *env ? env : std::filesystem::temp_directory_path().string()) /
      (name + "-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline void write(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

inline std::string read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace test_files
