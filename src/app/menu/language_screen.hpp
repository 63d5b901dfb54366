#pragma once

#include "app/screen.hpp"

namespace app {

/// Asks for the language, on every start until one is stored.
class LanguageScreen : public Screen {
 public:
  using Screen::Screen;

 private:
  void create() override;
  void show() override;
};

}  // namespace app
