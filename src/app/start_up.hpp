#pragma once

#include <memory>

#include "app/context.hpp"

namespace app {

/// Puts the game on the stage and asks for its first scene. The scenes refer to the context that
/// it gives, so that must be kept for as long as the stage runs.
[[nodiscard]] std::unique_ptr<Context> startUp(engine::Stage& stage, engine::Services& services,
                                               const AdvertSettings& adverts);

}  // namespace app
