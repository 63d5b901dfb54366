/*
 * Builds the state that the scenes share and swaps the texts when the language changes.
 */
#include "app/context.hpp"

namespace app {

Context::Context(engine::Stage& stage, engine::Services& services, AdvertSettings adverts)
    : stage(stage),
      scenes(stage.scenes),
      services(services),
      adverts(std::move(adverts)),
      user(services.documents),
      best(services.documents),
      sett(services.documents) {
  for (const state::Language language : state::languages) {
    createLanguageFile(services.documents, language);
  }
  // With no language chosen yet, gl keeps its default texts.
  if (const auto chosen = sett.language()) gl = loadTexts(services.documents, *chosen);
}

void Context::chooseLanguage(state::Language language) {
  // Loading comes first, so if it throws, the old choice stands.
  gl = loadTexts(services.documents, language);
  sett.choose(language);
}

}  // namespace app
