/*
 * Offers four languages; a press hands the choice to the context and queues the change to the main
 * menu.
 */
#include "app/menu/language_screen.hpp"

namespace app {

void LanguageScreen::create() {
  const auto offer = [this](state::Language language, const char* name, double y) {
    // The language is captured by value, because the handler runs after create and its locals are
    // gone.
    const auto choose = [this, language](const Object&) {
      context.chooseLanguage(language);
      context.scenes.goTo(scene::mainMenu, quickFade);
    };
    view.insert(
        button(image::textButton, {W / 5, H / 14}, {W / 2, y}, {name, fontSize, black}, {choose}));
  };

  view.insert(background());
  // The heights set the order seen, not these calls: English at about 257, German 312, Russian 368
  // and Ukrainian 423, some 55 apart for buttons 51 high.
  offer(state::Language::Russian, "Русский", H / 2 + H / 92);
  offer(state::Language::English, "English", H / 2 - H / 7);
  offer(state::Language::German, "Deutsch", H / 2 - H / 15);
  offer(state::Language::Ukrainian, "Український", H / 2 + H / 11.4);
}

void LanguageScreen::show() {
  context.services.interstitial.show();
  context.globalVars.lastScene = scene::language;
}

}  // namespace app
