#pragma once

/// The menu scenes. The levels' names come with their tables.
namespace app::scene {

inline constexpr auto language = "menu/lang";
inline constexpr auto mainMenu = "menu/menu";
inline constexpr auto levelSelect = "menu/imglevels1";
inline constexpr auto comingSoon = "menu/imglevels2";
inline constexpr auto timedResults = "menu/gameo";
inline constexpr auto exit = "menu/exit";

}  // namespace app::scene
