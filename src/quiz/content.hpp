#pragma once

#include <string_view>

/// The files of `content/`, which the build puts into the program.
namespace quiz::content {

extern const std::string_view catalogue;
extern const std::string_view pictureLevels;
extern const std::string_view pools;
extern const std::string_view timedLevels;

}  // namespace quiz::content
