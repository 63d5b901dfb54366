/*
 * Builds a notice in the current language on a panel, with a button back to the main menu, and
 * unloads the picture levels once it is on screen.
 */
#include "app/menu/coming_soon_screen.hpp"

namespace app {
namespace {

constexpr state::Translated notice{
    "Следующие уровни уже на подходе. Следите за обновлениями!",
    "More levels will be soon. Check for updates!",
    "Die folgenden Niveaus schon auf dem Herangehen. Sie folgen auf die Erneuerungen!",
    "Далі рівні будуть найближчим часом. Перевірка оновлень!",
};

}  // namespace

void ComingSoonScreen::create() {
  view.insert(background());
  view.insert(exitButton(navigateTo(scene::mainMenu)));
  view.insert(picture(image::panel, {W / 2, H / 1.5}, {W / 2, H / 2}));
  // Wrapping at 1280 / 2.2, about 582 units, keeps the text some 29 units clear of either side of
  // the 640 wide panel.
  view.insert({.centre = {W / 2, H / 2},
               .label = {.text = notice.in(context.language()),
                         .size = H / 20,
                         .colour = black,
                         .wrapWidth = W / 2.2}});
}

void ComingSoonScreen::show() {
  drop(context.levels.picture);
  context.globalVars.lastScene = scene::mainMenu;
}

}  // namespace app
