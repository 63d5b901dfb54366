#pragma once

#include "app/banner.hpp"
#include "app/screen.hpp"

namespace app {

/// The score of the timed attempt that has just finished, beside the best so far.
class TimedResultsScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void show() override;
  void hide() override { banner_.hide(); }

  Banner banner_{context};
};

}  // namespace app
