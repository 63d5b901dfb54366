#include "quiz/picture_attempt.hpp"

namespace quiz {

PictureAttempt::PictureAttempt(const PictureLevel& level, Roll roll)
    : level_(level), roll_(std::move(roll)) {
  askNext();
}

void PictureAttempt::answer(Answer answer) {
  if (finished_) return;
  if (answer == Answer::Wrong) ++wrongAnswers_;
  finished_ = counter_ == std::ssize(level_.questions);
  if (!finished_) askNext();
}

void PictureAttempt::askNext() { question_ = {level_.questions.at(counter_++), rollLayout(roll_)}; }

}  // namespace quiz
