#pragma once

#include "app/screen.hpp"

namespace app {

/// Quits the app, and so is never seen. Nothing waits to be saved: every change already is.
class ExitScene : public Screen {
 public:
  using Screen::Screen;

 private:
  void create() override { context.stage.quit(); }
};

}  // namespace app
