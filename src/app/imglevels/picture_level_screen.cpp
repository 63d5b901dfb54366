#include "app/imglevels/picture_level_screen.hpp"

namespace app {

void PictureLevelScreen::create() {
  attempt_.emplace(level_, context.services.roll);
  view.insert(background());
  view.insert(pictureFrame());
  view.insert(exitButton(navigateTo(scene::levelSelect)));
  view.insert(headerBar());
  mistakesText_ = view.insert(text({}, {W / 3, H / 10}));
  counterText_ = view.insert(text({}, {W / 1.4, H / 10}));
  showQuestion();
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

void PictureLevelScreen::showQuestion() {
  const state::Texts& gl = context.gl;
  view[mistakesText_].label.text = gl.mistakes + std::to_string(attempt_->wrongAnswers());
  view[counterText_].label.text = gl.picture + outOf(attempt_->counter(), level_.questions.size());
  board_.ask(attempt_->question());
}

void PictureLevelScreen::answer(quiz::Answer answer) {
  attempt_->answer(answer);
  if (attempt_->finished()) {
    finish();
  } else {
    showQuestion();
  }
}

void PictureLevelScreen::finish() {
  const int rightAnswers = attempt_->rightAnswers();
  context.user.record(level_.number, rightAnswers);
  const int best = context.user.bestOf(level_.number);

  const state::Texts& gl = context.gl;
  const bool passed = quiz::passes(rightAnswers);
  view.clear();
  view.insert(background());
  insertResultPanel(view, {passed ? gl.levelPassed : gl.levelFailed, H / 16, passed ? green : red},
                    gl.correctAnswers + outOf(rightAnswers, level_.questions.size()),
                    gl.bestResult + outOf(best, level_.questions.size()));
  if (quiz::passes(best))
    view.insert(resultButton(gl.nextLevel, -H / 4.65, navigateTo(nextScene())));
  view.insert(resultButton(gl.restart, 0, {[this](const Object&) { refresh(); }}));
  view.insert(resultButton(gl.menu, H / 4.65, navigateTo(scene::levelSelect)));
}

std::string PictureLevelScreen::nextScene() const {
  const auto& levels = context.levels.picture;
  return level_.number < std::ssize(levels) ? levels.at(level_.number).scene : scene::comingSoon;
}

}  // namespace app
