#pragma once

#include "app/screen.hpp"

namespace app {

/// The grid of picture levels, each locked until the one before it is passed.
class LevelSelectScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void show() override;
};

}  // namespace app
