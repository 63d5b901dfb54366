#pragma once

#include "app/screen.hpp"

namespace app {

/// What follows the last picture level.
class ComingSoonScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void show() override;
};

}  // namespace app
