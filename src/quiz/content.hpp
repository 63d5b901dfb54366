#pragma once

#include <span>
#include <string_view>

#include "quiz/tsv.hpp"

/// The files of `content/`, which the build puts into the program.
namespace quiz::content {

extern const Table catalogue;
extern const Table pictureLevels;
extern const Table pools;
extern const Table timedLevels;
/// In ascending order.
extern const std::span<const int> pngPictures;

}  // namespace quiz::content
