/*
 * Runs a timed attempt that either an answer or a tick of the countdown can end. Both check
 * finished() and then go through finish(), which records the result and moves on to the results
 * scene.
 */
#include "app/levels/timed_level_screen.hpp"

namespace app {
namespace {

/// The countdown's words in the levels that are not translated.
constexpr auto untranslatedTime = "Time: ";

/// More than the countdown can use: it is the attempt's end that stops it.
constexpr int mostTicks = 75;

}  // namespace

void TimedLevelScreen::create() {
  attempt_.emplace(level_, context.services.roll);
  view.insert(background());
  view.insert(pictureFrame());
  board_.insertHeader({W / 2, H / 10}, {W / 1.3, H / 10});
  // Inserted empty; showCountdown fills it through this id, so it needs both the label and the
  // attempt in place.
  countdownText_ = view.insert(text({}, {W / 3.7, H / 10}));
  view.insert(exitButton(navigateTo(scene::mainMenu)));
  board_.show(*attempt_);
  showCountdown();
  countdown_ = timers.repeat(quiz::TimedAttempt::tickPeriod, mostTicks, [this] { tick(); });
}

void TimedLevelScreen::show() {
  context.scenes.dropHidden();
  banner_.show();
  context.globalVars.lastScene = scene::mainMenu;
}

void TimedLevelScreen::hide() {
  banner_.hide();
  // Without this, ticks could run on after the player leaves, and finish and record an abandoned
  // attempt.
  timers.cancel(countdown_);
}

void TimedLevelScreen::showCountdown() {
  const std::string start = level_.translatesCountdown ? context.gl.time : untranslatedTime;
  engine::Label& label = view[countdownText_].label;
  label.text = start + std::to_string(attempt_->secondsLeft());
  label.colour = attempt_->isRunningOut() ? red : black;
}

void TimedLevelScreen::answer(quiz::Answer answer) {
  attempt_->answer(answer);
  if (attempt_->finished()) {
    finish();
  } else {
    board_.show(*attempt_);
  }
}

void TimedLevelScreen::tick() {
  attempt_->tick();
  if (attempt_->finished()) {
    finish();
  } else {
    showCountdown();
  }
}

void TimedLevelScreen::finish() {
  // Recorded before the change of scene, so that the result is stored by the time the next screen
  // is made.
  context.best.record(attempt_->score(), attempt_->rightAnswers());
  view.clear();
  context.scenes.goTo(scene::timedResults, quickFade);
}

}  // namespace app
