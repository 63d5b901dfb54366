/*
 * Makes the button actions that lead from scene to scene; their handlers point to the screen,
 * which must outlive them.
 */
#include "app/screen.hpp"

#include "quiz/question.hpp"

namespace app {

// The handler finds the destination in the pressed button, and goes through the virtual navigate
// so that a screen can override the step.
Action Screen::navigateTo(std::string destination) {
  return {[this](const Object& button) { navigate(button); }, std::move(destination)};
}

void Screen::navigate(const Object& button) { context.scenes.goTo(button.destination, quickFade); }

Action Screen::rollTimedLevel() {
  return {[this](const Object&) {
    // The level is drawn at the press, not when the button is built, so one button can start
    // different levels.
    const quiz::TimedLevel& level = quiz::pick(context.levels.timed, context.services.roll);
    context.scenes.goTo(level.scene, engine::noEffect);
  }};
}

}  // namespace app
