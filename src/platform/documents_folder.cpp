#include "platform/documents_folder.hpp"

#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// Ten thousand times what the game writes. A larger file is not read, to spare the memory.
constexpr std::uintmax_t largestFile = 8 << 20;

/// A rename asks only the folder, so the file's own protection has to be respected here.
bool mayReplace(const fs::path& file, fs::file_status status) {
  if (status.type() == fs::file_type::not_found) return true;
  const bool readOnly = (status.permissions() & fs::perms::owner_write) == fs::perms::none;
  return fs::is_regular_file(status) && !readOnly && ::access(file.c_str(), W_OK) == 0;
}

/// Hastens a rename to the disk. If it fails, the file is still wholly old or wholly new.
void syncFolder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
}

}  // namespace

DocumentsFolder::DocumentsFolder(fs::path folder, SaveSteps steps)
    : folder_(std::move(folder)), steps_(std::move(steps)) {
  std::error_code ignored;  // Without its folder the game is still played, but remembers nothing.
  fs::create_directories(folder_, ignored);
}

bool DocumentsFolder::saveValue(const std::string& name, std::string_view text) {
  std::error_code error;
  const fs::path file = fs::weakly_canonical(folder_ / name, error);  // A link stays a link.
  const fs::file_status old = fs::status(file, error);
  if (file.empty() || !mayReplace(file, old)) return false;

  // Always the same name, so that what a crash leaves behind goes with the next save.
  const fs::path temporary = file.string() + ".tmp";
  fs::remove(temporary, error);
  const bool written = writeDurably(temporary, text);
  if (fs::exists(old)) fs::permissions(temporary, old.permissions(), error);
  if (!written || steps_.rename(temporary.c_str(), file.c_str()) != 0) {
    fs::remove(temporary, error);
    return false;
  }
  syncFolder(file.parent_path());
  return true;
}

std::optional<std::string> DocumentsFolder::loadValue(const std::string& name) {
  const fs::path file = folder_ / name;
  std::error_code error;
  if (fs::symlink_status(file, error).type() == fs::file_type::not_found) return "";
  const std::uintmax_t size = fs::file_size(file, error);  // Fails on all but regular files.
  if (error || size > largestFile) return std::nullopt;

  std::string text(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(text.data(), std::ssize(text))) return std::nullopt;
  return text;
}

bool DocumentsFolder::writeDurably(const fs::path& file, std::string_view text) const {
  const int descriptor = steps_.create(file.c_str(), 0666);
  if (descriptor < 0) return false;
  while (!text.empty()) {
    const ssize_t written = steps_.write(descriptor, text.data(), text.size());
    if (written <= 0) break;
    text.remove_prefix(written);
  }
  const bool synced = text.empty() && steps_.sync(descriptor) == 0;
  return steps_.close(descriptor) == 0 && synced;
}

}  // namespace platform
