#pragma once

#include <string>
#include <vector>

#include "quiz/catalogue.hpp"

namespace quiz {

/// The cars of a picture level, four of which pass it.
inline constexpr std::size_t picturesPerLevel = 5;
/// As many picture levels as the level grid has places for.
inline constexpr int mostPictureLevels = 35;

struct PictureLevel {
  int number = 0;
  std::string scene;
  bool isAdvertLevel = false;
  std::vector<QuestionRecord> questions;
};

/// The records that one question of a timed level is drawn from: ten, or one in a fixed level.
using Pool = std::vector<QuestionRecord>;

struct TimedLevel {
  std::string scene;
  bool translatesCountdown = false;
  std::vector<Pool> slots;

  /// A pooled level draws each question from ten; a fixed one has one for each slot.
  bool isPooled() const { return !slots.empty() && slots.front().size() > 1; }
};

/// All levels of both games, in the order of their numbers.
struct Levels {
  std::vector<PictureLevel> picture;
  std::vector<TimedLevel> timed;
};

/// The level tables, and the catalogue that they take their pictures from.
struct Tables {
  Table catalogue, pictureLevels, pools, timedLevels;
};

/// The tables that the build puts into the program.
Tables builtInTables();

/// Reads the tables. Throws, naming the table, the line and the rule, if they break one of the
/// rules that the game relies on.
Levels loadLevels(const Tables& tables = builtInTables());

}  // namespace quiz
