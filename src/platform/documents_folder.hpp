#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "engine/services.hpp"

namespace platform {

/// The system calls that a save consists of, so that each can be made to fail.
struct SaveSteps {
  std::function<int(const char*, mode_t)> create = ::creat;
  std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
  std::function<int(int)> sync = ::fsync;
  std::function<int(int)> close = ::close;
  std::function<int(const char*, const char*)> rename = ::rename;
};

/// The state files, in a folder that is made if it is missing. A save goes to a temporary file that
/// takes the real one's place only when it is safely on the disk.
class DocumentsFolder : public engine::Documents {
 public:
  explicit DocumentsFolder(std::filesystem::path folder, SaveSteps steps = {});

  bool saveValue(const std::string& name, std::string_view text) override;
  std::optional<std::string> loadValue(const std::string& name) override;

 private:
  bool writeDurably(const std::filesystem::path& file, std::string_view text) const;

  std::filesystem::path folder_;
  SaveSteps steps_;
};

}  // namespace platform
