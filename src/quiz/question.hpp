#pragma once

#include <array>
#include <functional>

#include "quiz/catalogue.hpp"

namespace quiz {

/// Draws a whole number from 1 to n, each as likely as the next.
using Roll = std::function<int(int n)>;

/// One of the choices, by one roll.
const auto& pick(const auto& choices, const Roll& roll) {
  return choices.at(roll(static_cast<int>(choices.size())) - 1);
}

/// The answer slot of each label of a record, 0 being the top one.
using AnswerLayout = std::array<int, answerCount>;

/// A record as it is put to the player.
struct Question {
  QuestionRecord record;
  AnswerLayout layout{};
};

enum class Answer { Right, Wrong };

inline AnswerLayout rollLayout(const Roll& roll) {
  // Every label stands in every slot in three of the twelve, so no place is a better guess.
  // clang-format off
  static constexpr std::array<AnswerLayout, 12> layouts{{
      {0, 1, 2, 3}, {1, 2, 0, 3}, {3, 0, 1, 2}, {2, 3, 1, 0},
      {0, 2, 3, 1}, {3, 2, 1, 0}, {1, 0, 2, 3}, {2, 3, 0, 1},
      {1, 0, 3, 2}, {2, 1, 3, 0}, {3, 1, 0, 2}, {0, 3, 2, 1},
  }};
  // clang-format on
  return pick(layouts, roll);
}

}  // namespace quiz
