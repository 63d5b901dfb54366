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

  /// A pooled level draws each question from ten; a fixed one has one for each slot.
  bool isPooled() const { return !slots.empty() && slots.front().size() > 1; }
};

/// All levels of both games, in the order of their numbers.
struct Levels {
  std::vector<PictureLevel> picture;
  std::vector<TimedLevel> timed;
};

/// Reads the built-in tables.
Levels loadLevels();

}  // namespace quiz
