/*
 * Walks through a level's questions in order, with a freshly rolled answer layout for each; the
 * level is held by reference and must outlive the attempt.
 */
#include "quiz/picture_attempt.hpp"

namespace quiz {

PictureAttempt::PictureAttempt(const PictureLevel& level, Roll roll)
    : Attempt(level.questions.size(), std::move(roll)), level_(level) {
  ask();
}

void PictureAttempt::answer(Answer answer) {
  if (finished_) return;
  if (answer == Answer::Wrong) ++wrongAnswers_;
  // The counter stays on the last question, so one miss in five leaves rightAnswers at 5 - 1 = 4.
  if (counter_ == questionCount_) {
    finished_ = true;
  } else {
    ++counter_;
    ask();
  }
}

void PictureAttempt::ask() { question_ = {level_.questions.at(counter_ - 1), rollLayout(roll_)}; }

}  // namespace quiz
