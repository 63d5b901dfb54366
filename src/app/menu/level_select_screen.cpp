/*
 * Lays out the picture levels as a grid of buttons and settles, while it is built, which of them
 * are open.
 */
#include "app/menu/level_select_screen.hpp"

#include "quiz/picture_attempt.hpp"

namespace app {
namespace {

constexpr int columns = 7;
constexpr int rows = 5;
static_assert(columns * rows >= quiz::mostPictureLevels, "the grid has a place for every level");
static_assert(state::Progress::storedLevels >= quiz::mostPictureLevels,
              "the progress file keeps every level");

// Levels count from 1 and fill each row from the left. Level 9 gives column 8 % 7 = 1 and row 8 /
// 7 = 1, so its centre is about (409, 227).
constexpr Point centreOf(int level) {
  const int column = (level - 1) % columns;
  const int row = (level - 1) / columns;
  return {W / 2 - W / 3.5 + column * W / 9.5, H / 2 - H / 2.7 + row * H / 5.4};
}

}  // namespace

void LevelSelectScreen::create() {
  view.insert(background());
  view.insert(exitButton(navigateTo(scene::mainMenu)));
  for (const quiz::PictureLevel& level : context.levels.picture) {
    // Level 1 is tested first, so no best result is ever asked for a level 0.
    const bool open = level.number == 1 || quiz::passes(context.user.bestOf(level.number - 1));
    // A locked button leads to this very scene, and goTo ignores a wish for the scene on screen.
    view.insert(button(image::levelButton, {W / 12, W / 12}, centreOf(level.number),
                       raised(open ? std::to_string(level.number) : "X", H / 13),
                       navigateTo(open ? level.scene : scene::levelSelect)));
  }
}

void LevelSelectScreen::show() {
  drop(context.levels.picture);
  context.globalVars.lastScene = scene::mainMenu;
}

}  // namespace app
