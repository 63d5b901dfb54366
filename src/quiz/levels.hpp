#pragma once

#include <string>
#include <vector>

#include "quiz/catalogue.hpp"

namespace quiz {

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
};

/// All levels of both games, in the order of their numbers.
struct Levels {
  std::vector<PictureLevel> picture;
  std::vector<TimedLevel> timed;
};

/// Reads the built-in tables.
Levels loadLevels();

}  // namespace quiz
