#pragma once

#include <chrono>

#include "quiz/attempt.hpp"
#include "quiz/levels.hpp"
#include "quiz/score_table.hpp"

namespace quiz {

/// One go at a timed level. It ends with the last answer, the third wrong one, or the countdown.
class TimedAttempt : public Attempt {
 public:
  static constexpr int length = score::stakes.size();
  static constexpr int wrongAnswerLimit = 3;
  /// The countdown's seconds are a little short.
  static constexpr std::chrono::milliseconds tickPeriod{980};

  TimedAttempt(const TimedLevel& level, Roll roll);

  /// Neither does anything once the attempt is finished.
  void answer(Answer answer);
  void tick();

  int secondsLeft() const { return secondsLeft_; }
  bool isRunningOut() const { return secondsLeft_ <= 15; }
  int score() const { return score_; }

 private:
  const QuestionRecord& drawRecord() const;

  const TimedLevel& level_;
  int secondsLeft_ = 60;
  int score_ = score::atStart;
};

}  // namespace quiz
