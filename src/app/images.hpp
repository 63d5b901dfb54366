#pragma once

#include <array>

#include "state/language.hpp"

/// The images of the interface, by their paths among the assets.
namespace app::image {

struct Skin {
  const char* normal;
  const char* pressed;
};

inline constexpr auto background = "imageint/back.jpg";
inline constexpr auto panel = "buttons/vopr.png";
inline constexpr auto headerBar = "buttons/gazs.png";
inline constexpr state::Translated title{"imageint/quiz.png", "imageint/quiz2.png",
                                         "imageint/quiz4.png", "imageint/quiz3.png"};
inline constexpr Skin textButton{"buttons/buttonRed.png", "buttons/buttonRed2.png"};
inline constexpr Skin exitButton{"buttons/exitbut.png", "buttons/exitbut2.png"};
inline constexpr Skin languageButton{"buttons/ins.png", "buttons/ins2.png"};
inline constexpr Skin levelButton{"buttons/lvl.png", "buttons/lvl2.png"};

/// The game does not start without them.
// clang-format off
inline constexpr std::array all{
    background, panel, headerBar,
    title.russian, title.english, title.german, title.ukrainian,
    textButton.normal, textButton.pressed,
    exitButton.normal, exitButton.pressed,
    languageButton.normal, languageButton.pressed,
    levelButton.normal, levelButton.pressed,
};
// clang-format on

}  // namespace app::image
