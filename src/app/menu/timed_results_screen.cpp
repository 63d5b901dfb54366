/*
 * Copies the last and best results from the context's record into texts as it is built, so the
 * record must be up to date before create runs.
 */
#include "app/menu/timed_results_screen.hpp"

#include "quiz/timed_attempt.hpp"

namespace app {

void TimedResultsScreen::create() {
  const state::Texts& gl = context.gl;
  const state::TimedRecord& best = context.best;

  view.insert(background());
  insertResultPanel(view, {gl.yourScore + std::to_string(best.lastScore()), H / 19, black},
                    gl.correctAnswers + outOf(best.lastRightAnswers(), quiz::TimedAttempt::length),
                    gl.bestResult + std::to_string(best.highScore()));
  // The offsets put this button 80 units above the panel's middle and the next one 80 below it.
  view.insert(resultButton(gl.restart, -H / 9, rollTimedLevel()));
  view.insert(resultButton(gl.menu, H / 9, navigateTo(scene::mainMenu)));
}

void TimedResultsScreen::show() {
  banner_.show();
  // The change is complete when show runs, so the level just left is no longer in use and can be
  // unloaded.
  drop(context.levels.timed);
  context.globalVars.lastScene = scene::mainMenu;
}

}  // namespace app
