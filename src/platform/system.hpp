#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// What the system calls itself: "Linux", "Android" ...
std::string systemName();

/// A variable of the environment; empty if it is not set.
std::string environment(const char* name);

/// Where programs keep the user's data.
std::filesystem::path userDataFolder();

}  // namespace platform
