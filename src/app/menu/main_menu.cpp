/*
 * Builds the menu's title and buttons in the current language. The texts are fixed when create
 * runs, so a change of language has to rebuild the view. Showing the menu also unloads the timed
 * levels that are not in use.
 */
#include "app/menu/main_menu.hpp"

namespace app {
namespace {

constexpr state::Translated timedGame{"Игра на время", "Game over time", "Spiel mit der Zeit",
                                      "Гра з часом"};
constexpr state::Translated languageCode{" rus", " eng", " deu", " ukr"};

}  // namespace

MainMenu::MainMenu(Context& context) : Screen(context) {
  // Builds the level grid while the menu itself is being loaded. The grid's scene must be
  // registered by then, or the lookup throws.
  context.scenes.createInAdvance(scene::levelSelect);
}

void MainMenu::create() {
  const state::Language language = context.language();
  constexpr Size wide{W / 3, H / 10};

  view.insert(background());
  view.insert(picture(image::title.in(language), {W / 2, H / 8}, {W / 2, H / 2 - H / 4}));
  view.insert(exitButton(navigateTo(scene::exit)));
  // Lies below the button of the timed game, though it goes in first: y is about 482 against 393.
  view.insert(button(image::textButton, wide, {W / 2, H / 2.2 + H / 14 + H / 7},
                     raised(context.gl.levels), navigateTo(scene::levelSelect)));
  view.insert(button(image::textButton, wide, {W / 2, H / 2.2 + H / 11},
                     raised(timedGame.in(language)), rollTimedLevel()));
  view.insert(button(image::languageButton, {H / 12, H / 12}, {H / 10, H / 10 + H / 7.5},
                     raised(languageCode.in(language), H / 32),
                     {[this](const Object&) { cycleLanguage(); }}));
}

void MainMenu::show() {
  drop(context.levels.timed);
  context.globalVars.lastScene = scene::mainMenu;
}

void MainMenu::cycleLanguage() {
  // The language changes first, because refresh empties the view at once and lets a timer run
  // create, which reads the language again.
  context.chooseLanguage(after(context.language()));
  refresh();
}

}  // namespace app
