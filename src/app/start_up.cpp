/*
 * Sets up the adverts, creates the context, registers the scenes and queues the first change.
 * Registering stores just a loader, and a scene is constructed when the manager first needs it.
 * The scenes must be registered before goTo, which throws for an unknown name.
 */
#include "app/start_up.hpp"

#include "app/hardware_keys.hpp"
#include "app/imglevels/picture_level_screen.hpp"
#include "app/levels/timed_level_screen.hpp"
#include "app/menu/coming_soon_screen.hpp"
#include "app/menu/exit_scene.hpp"
#include "app/menu/language_screen.hpp"
#include "app/menu/level_select_screen.hpp"
#include "app/menu/main_menu.hpp"
#include "app/menu/timed_results_screen.hpp"

namespace app {
namespace {

template <class Kind>
void add(Context& context, std::string_view name, const auto&... level) {
  // The loader holds references to the context and to the level, so the level tables must not move
  // while scenes can still be loaded.
  context.scenes.add(name, [&] { return std::make_unique<Kind>(context, level...); });
}

void addScenes(Context& context) {
  add<LanguageScreen>(context, scene::language);
  add<MainMenu>(context, scene::mainMenu);
  add<LevelSelectScreen>(context, scene::levelSelect);
  add<ComingSoonScreen>(context, scene::comingSoon);
  add<TimedResultsScreen>(context, scene::timedResults);
  add<ExitScene>(context, scene::exit);
  for (const auto& level : context.levels.picture) {
    add<PictureLevelScreen>(context, level.scene, level);
  }
  for (const auto& level : context.levels.timed) add<TimedLevelScreen>(context, level.scene, level);
}

}  // namespace

std::unique_ptr<Context> startUp(engine::Stage& stage, engine::Services& services,
                                 const AdvertSettings& adverts) {
  services.interstitial.setUp(adverts.publisherKey);
  services.interstitial.enableCaching();
  services.interstitial.show();

  // Being on the heap, the context keeps its address when the pointer passes to the caller, and
  // the references in loaders and key listener stay valid.
  auto context = std::make_unique<Context>(stage, services, adverts);
  addScenes(*context);
  if (services.platformName == "Android") {
    // Without std::ref, bind_front would store a copy of the context instead of referring to this
    // one.
    stage.listenForKeys(std::bind_front(handleKey, std::ref(*context)));
  }
  // With no language stored, the first scene is the choice of language. It is loaded at the
  // manager's next advance, not here.
  stage.scenes.goTo(context->sett.language() ? scene::mainMenu : scene::language,
                    engine::defaultCrossFade);
  return context;
}

}  // namespace app
