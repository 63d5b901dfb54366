#pragma once

#include <span>
#include <string_view>

/// The files of `content/`, which the build puts into the program.
namespace quiz::content {

extern const std::string_view catalogue;
extern const std::string_view pictureLevels;
extern const std::string_view pools;
extern const std::string_view timedLevels;
/// In ascending order.
extern const std::span<const int> pngPictures;

}  // namespace quiz::content
