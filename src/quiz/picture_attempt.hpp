#pragma once

#include "quiz/levels.hpp"
#include "quiz/question.hpp"

namespace quiz {

/// Whether so many right answers pass a picture level, and so open the next.
constexpr bool passes(int rightAnswers) { return rightAnswers > 3; }

/// One go at a picture level: every answer, right or wrong, leads on to the next question.
class PictureAttempt {
 public:
  PictureAttempt(const PictureLevel& level, Roll roll);

  /// Does nothing once the attempt is finished.
  void answer(Answer answer);

  const Question& question() const { return question_; }
  /// The number of the question being asked, from 1.
  int counter() const { return counter_; }
  int wrongAnswers() const { return wrongAnswers_; }
  bool finished() const { return finished_; }
  /// Of a finished attempt.
  int rightAnswers() const { return counter_ - wrongAnswers_; }

 private:
  void askNext();

  const PictureLevel& level_;
  Roll roll_;
  Question question_;
  int counter_ = 0;
  int wrongAnswers_ = 0;
  bool finished_ = false;
};

}  // namespace quiz
