#pragma once

#include "app/screen.hpp"

namespace app {

/// The way into both games, with the button that changes the language.
class MainMenu : public Screen {
 public:
  explicit MainMenu(Context& context);

 private:
  void create() override;
  void show() override;
  void cycleLanguage();
};

}  // namespace app
