#pragma once

#include "quiz/question.hpp"

namespace quiz {

/// How far a go at a level has come, in either game.
class Attempt {
 public:
  const Question& question() const { return question_; }
  /// The number of the question being asked, from 1.
  int counter() const { return counter_; }
  int questionCount() const { return questionCount_; }
  int wrongAnswers() const { return wrongAnswers_; }
  bool finished() const { return finished_; }
  /// Of a finished attempt.
  int rightAnswers() const { return counter_ - wrongAnswers_; }

 protected:
  Attempt(std::size_t questionCount, Roll roll)
      : roll_(std::move(roll)), questionCount_(static_cast<int>(questionCount)) {}

  Roll roll_;
  Question question_;
  int questionCount_;
  int counter_ = 1;
  int wrongAnswers_ = 0;
  bool finished_ = false;
};

}  // namespace quiz
