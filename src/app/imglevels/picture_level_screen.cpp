/*
 * Runs an attempt at one picture level and then replaces the questions with a result panel in the
 * same view. The board hands each answer to answer(), which shows the next question or, after the
 * last, calls finish().
 */
#include "app/imglevels/picture_level_screen.hpp"

namespace app {

void PictureLevelScreen::create() {
  // Any earlier attempt is discarded, so creating the screen again starts afresh.
  attempt_.emplace(level_, context.services.roll);
  view.insert(background());
  view.insert(pictureFrame());
  view.insert(exitButton(navigateTo(scene::levelSelect)));
  board_.insertHeader({W / 3, H / 10}, {W / 1.4, H / 10});
  board_.show(*attempt_);
}

void PictureLevelScreen::show() {
  context.scenes.dropHidden();
  banner_.show();
  context.globalVars.lastScene = scene::levelSelect;
  drop(context.levels.picture);
}

void PictureLevelScreen::navigate(const Object& button) {
  Screen::navigate(button);
  if (level_.isAdvertLevel) context.services.interstitial.show();
}

void PictureLevelScreen::answer(quiz::Answer answer) {
  attempt_->answer(answer);
  if (attempt_->finished()) {
    finish();
  } else {
    board_.show(*attempt_);
  }
}

void PictureLevelScreen::finish() {
  const int rightAnswers = attempt_->rightAnswers();
  // Recorded before the best is read, so that the panel takes this attempt into account.
  context.user.record(level_.number, rightAnswers);
  const int best = context.user.bestOf(level_.number);

  const state::Texts& gl = context.gl;
  const bool passed = quiz::passes(rightAnswers);
  view.clear();
  view.insert(background());
  insertResultPanel(view, {passed ? gl.levelPassed : gl.levelFailed, H / 16, passed ? green : red},
                    gl.correctAnswers + outOf(rightAnswers, attempt_->questionCount()),
                    gl.bestResult + outOf(best, attempt_->questionCount()));
  // The best result decides, so a level passed earlier still leads on after a failed attempt.
  if (quiz::passes(best)) {
    view.insert(resultButton(gl.nextLevel, -H / 4.65, navigateTo(nextScene())));
  }
  view.insert(resultButton(gl.restart, 0, {[this](const Object&) { refresh(); }}));
  view.insert(resultButton(gl.menu, H / 4.65, navigateTo(scene::levelSelect)));
}

std::string PictureLevelScreen::nextScene() const {
  const auto& levels = context.levels.picture;
  // Numbers start at 1 and indices at 0, so level 3 finds the fourth entry; the last level leads
  // to the scene for what is still to come.
  return level_.number < std::ssize(levels) ? levels.at(level_.number).scene : scene::comingSoon;
}

}  // namespace app
