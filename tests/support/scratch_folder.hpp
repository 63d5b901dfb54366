/*
 * Gives tests real files to work on, in a temporary folder that lives as long as its
 * ScratchFolder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/geometry.hpp"

namespace test {

// A missing file reads as empty text, with no error.
inline std::string contentOf(const std::filesystem::path& file) {
  std::ostringstream content;
  content << std::ifstream(file, std::ios::binary).rdbuf();
  return content.str();
}

/// A real, empty folder that is gone when the test ends.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp overwrites the six X's in place, so it needs this writable string, which then holds
    // the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "carquiz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
    path_ = pattern;
  }
  // The destructor of a copy would delete the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // With an error code, a failed removal does not throw out of the destructor.
    remove_all(path_, ignored);
  }

  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path write(const std::string& name, std::string_view content) const {
    create_directories((path_ / name).parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned.
    std::ofstream(path_ / name, std::ios::binary) << content;
    return path_ / name;
  }

  std::string read(const std::string& name) const { return contentOf(path_ / name); }

  // Lists the top level alone: a file written as "a/b.txt" shows up as "a".
  std::set<std::string> names() const {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.insert(entry.path().filename());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

/// An image file of one colour.
inline std::string plainImage(int width, int height, engine::Colour colour) {
  // Binary PPM: a 2 by 1 image is this header and 2 * 3 = 6 bytes.
  std::string image = "P6 " + std::to_string(width) + ' ' + std::to_string(height) + " 255\n";
  for (int pixel = 0; pixel < width * height; ++pixel) {
    for (const auto byte : {colour.red, colour.green, colour.blue}) {
      image += static_cast<char>(byte);
    }
  }
  return image;
}

}  // namespace test
