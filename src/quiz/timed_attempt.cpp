/*
 * Settles each answer against the stakes of the question on screen, then ends the attempt or moves
 * on to the next question, while ticks run down the seconds that the last answer turns into a
 * bonus.
 */
#include "quiz/timed_attempt.hpp"

namespace quiz {

TimedAttempt::TimedAttempt(const TimedLevel& level, Roll roll)
    : Attempt(length, std::move(roll)), level_(level) {
  question_.record = drawRecord();
  question_.layout = rollLayout(roll_);
}

void TimedAttempt::answer(Answer answer) {
  if (finished_) return;
  const auto [reward, penalty] = score::stakes.at(counter_ - 1);
  if (answer == Answer::Wrong) {
    ++wrongAnswers_;
    score_ -= penalty;
  }

  // Tested before the limit, so a third wrong answer on the last question still earns the reward
  // and the time bonus.
  if (counter_ == questionCount_) {
    score_ += reward + score::timeBonus * secondsLeft_;
    finished_ = true;
  } else if (wrongAnswers_ == wrongAnswerLimit) {
    score_ += score::earlyFinishReward;
    finished_ = true;
  } else {
    score_ += reward;
    // drawRecord reads the counter, so it must go up first.
    ++counter_;
    question_.layout = rollLayout(roll_);
    question_.record = drawRecord();
  }
}

void TimedAttempt::tick() {
  if (finished_ || --secondsLeft_ > 0) return;
  // The question on screen counts as wrong, but neither earns nor costs anything.
  ++wrongAnswers_;
  finished_ = true;
}

const QuestionRecord& TimedAttempt::drawRecord() const {
  const Pool& pool = level_.slots.at(counter_ - 1);
  return pool.size() == 1 ? pool.front() : pick(pool, roll_);
}

}  // namespace quiz
