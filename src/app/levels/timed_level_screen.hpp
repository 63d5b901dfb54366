#pragma once

#include <optional>

#include "app/banner.hpp"
#include "app/question_board.hpp"
#include "app/screen.hpp"
#include "quiz/timed_attempt.hpp"

namespace app {

/// Any of the timed levels, pooled or fixed: questions against the countdown. Only an attempt that
/// finishes is saved; leaving the screen abandons it.
class TimedLevelScreen : public Screen {
 public:
  TimedLevelScreen(Context& context, const quiz::TimedLevel& level)
      : Screen(context), level_(level) {}

 private:
  void create() override;
  void show() override;
  void hide() override;

  void showCountdown();
  void answer(quiz::Answer answer);
  void tick();
  void finish();

  const quiz::TimedLevel& level_;
  Banner banner_{context};
  QuestionBoard board_{
      view, context.gl, [this](quiz::Answer given) { answer(given); },
      level_.isPooled() ? QuestionBoard::Picture::Above : QuestionBoard::Picture::Below};
  std::optional<quiz::TimedAttempt> attempt_;
  engine::View::Id countdownText_{};
  engine::Timers::Id countdown_{};
};

}  // namespace app
