/*
 * Plays the app through touches and a virtual clock: labels found in the current frame say where
 * to tap, and time passes only in wait(), which tap() and back() reach through settle().
 */
#include "support/game.hpp"

#include "quiz/content.hpp"

namespace test {

void Game::launch(const std::string& platformName) {
  // The context comes last because it is built on the stage and services. Files, adverts and dice
  // are not reset, so a relaunch finds what was saved before.
  stage.emplace();
  services.emplace(
      engine::Services{*files, banner, interstitial, std::ref(dice), console, platformName});
  context = app::startUp(*stage, *services, {"provider", "unit", "key"});
}

void Game::start() {
  launch();
  wait(engine::defaultCrossFade);
}

void Game::startPictureLevel(int level) {
  // try_emplace leaves alone a file that the test has set up itself. Level 3 gets {"l2":5}, a best
  // for the level before.
  documents.files.try_emplace("sett.txt", R"({"lang":2})");
  documents.files.try_emplace("user.txt",
                              nlohmann::json{{'l' + std::to_string(level - 1), 5}}.dump());
  start();
  tap(context->gl.levels);
  tap(std::to_string(level));
}

void Game::startTimedLevel(int level) {
  documents.files.try_emplace("sett.txt", R"({"lang":2})");
  start();
  // Put in front after start(), so that this is the next roll even if the test has scripted
  // others.
  dice.script.push_front(level);
  touch(timedGameButton);
  wait(0ms);
}

void Game::wait(engine::Duration time) {
  // Runs at least once, so wait(0ms) still advances the scenes. With 1000ms between events, 2500ms
  // passes as 1000, 1000 and 500.
  do {
    const engine::Duration step = std::min(time, stage->scenes.untilNext());
    stage->scenes.advance(step);
    time -= step;
  } while (time > 0ms);
}

void Game::touch(engine::Point point) {
  stage->touch({engine::Touch::Phase::Began, point});
  stage->touch({engine::Touch::Phase::Ended, point});
}

void Game::releaseBack() {
  stage->key({engine::KeyEvent::Key::Back, engine::KeyEvent::Phase::Released});
}

void Game::tap(engine::Point point) {
  touch(point);
  settle();
}

void Game::back() {
  releaseBack();
  settle();
}

void Game::answer(std::string_view answers) {
  static const quiz::Catalogue catalogue(quiz::content::catalogue);
  for (const char given : answers) {
    const auto& labels = catalogue.record(picture(), scene()).labels;
    // Label 0 is the right answer and the decoy is one of 1 to 3: picture 158 gives 1 + 158 % 3 =
    // 3.
    const auto decoy = static_cast<std::size_t>(1 + picture() % 3);
    tap(std::string(labels.at(given == 'r' ? 0 : decoy)));
  }
}

std::vector<std::string> Game::texts() const {
  std::vector<std::string> texts;
  for (const engine::Figure& figure : figures()) {
    if (!figure.label.text.empty()) texts.push_back(figure.label.text);
  }
  return texts;
}

engine::Figure Game::labelled(const std::string& label) const {
  for (const engine::Figure& figure : figures()) {
    if (figure.label.text == label) return figure;
  }
  throw std::runtime_error("nothing in " + scene() + " reads \"" + label + '"');
}

int Game::picture() const {
  for (const engine::Figure& figure : figures()) {
    if (figure.image.starts_with(quiz::pictureFolder)) {
      // stoi stops at the first character after the digits, so a file extension does not matter.
      return std::stoi(figure.image.substr(quiz::pictureFolder.size()));
    }
  }
  throw std::runtime_error("there is no car in " + scene());
}

}  // namespace test
