#pragma once

#include "app/context.hpp"

namespace app {

/// Answers the back and volume keys. Every key counts as handled, so back never leaves the app.
bool handleKey(Context& context, engine::KeyEvent event);

}  // namespace app
