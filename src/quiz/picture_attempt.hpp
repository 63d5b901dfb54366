#pragma once

#include "quiz/attempt.hpp"
#include "quiz/levels.hpp"

namespace quiz {

/// Whether so many right answers pass a picture level, and so open the next.
constexpr bool passes(int rightAnswers) { return rightAnswers > 3; }

/// One go at a picture level: every answer, right or wrong, leads on to the next question.
class PictureAttempt : public Attempt {
 public:
  PictureAttempt(const PictureLevel& level, Roll roll);

  /// Does nothing once the attempt is finished.
  void answer(Answer answer);

 private:
  void ask();

  const PictureLevel& level_;
};

}  // namespace quiz
