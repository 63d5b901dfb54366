#pragma once

#include <string>
#include <string_view>

#include "app/scene_names.hpp"
#include "engine/services.hpp"
#include "engine/stage.hpp"
#include "quiz/levels.hpp"
#include "state/records.hpp"

namespace app {

/// What the advert services know the app by.
struct AdvertSettings {
  std::string bannerProvider;
  std::string bannerUnit;
  std::string publisherKey;
};

struct GlobalVars {
  /// Where the back key leads. Each scene sets it when it is shown.
  std::string_view lastScene = scene::mainMenu;
};

/// All that the scenes share. Making it loads or creates the seven state files.
struct Context {
  Context(engine::Stage& stage, engine::Services& services, AdvertSettings adverts);

  /// English until one is chosen.
  state::Language language() const { return sett.language().value_or(state::Language::English); }
  void chooseLanguage(state::Language language);

  engine::Stage& stage;
  engine::SceneManager& scenes;
  engine::Services& services;
  const AdvertSettings adverts;
  const quiz::Levels levels = quiz::loadLevels();

  GlobalVars globalVars;
  state::Progress user;
  state::TimedRecord best;
  state::Settings sett;
  state::Texts gl;
};

}  // namespace app
