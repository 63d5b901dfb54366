#pragma once

#include <chrono>

#include "quiz/levels.hpp"
#include "quiz/question.hpp"
#include "quiz/score_table.hpp"

namespace quiz {

/// One go at a timed level. It ends with the last answer, the third wrong one, or the countdown.
class TimedAttempt {
 public:
  static constexpr int questionCount = score::stakes.size();
  static constexpr int wrongAnswerLimit = 3;
  /// The countdown's seconds are a little short.
  static constexpr std::chrono::milliseconds tickPeriod{980};

  TimedAttempt(const TimedLevel& level, Roll roll);

  /// Neither does anything once the attempt is finished.
  void answer(Answer answer);
  void tick();

  const Question& question() const { return question_; }
  /// The number of the question being asked, from 1.
  int counter() const { return counter_; }
  int wrongAnswers() const { return wrongAnswers_; }
  int secondsLeft() const { return secondsLeft_; }
  bool isRunningOut() const { return secondsLeft_ <= 15; }
  bool finished() const { return finished_; }
  /// Of a finished attempt.
  int rightAnswers() const { return counter_ - wrongAnswers_; }
  int score() const { return score_; }

 private:
  const QuestionRecord& drawRecord() const;

  const TimedLevel& level_;
  Roll roll_;
  Question question_;
  int counter_ = 1;
  int wrongAnswers_ = 0;
  int secondsLeft_ = 60;
  int score_ = score::atStart;
  bool finished_ = false;
};

}  // namespace quiz
