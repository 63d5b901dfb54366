#pragma once

#include <string>

#include "app/images.hpp"
#include "engine/view.hpp"

namespace app {

using engine::H;
using engine::Object;
using engine::Point;
using engine::Size;
using engine::W;

inline constexpr engine::Colour black{0, 0, 0};
inline constexpr engine::Colour green{0, 102, 0};
inline constexpr engine::Colour red{255, 0, 0};

/// The size of all texts that do not name another.
inline constexpr double fontSize = H / 26;

/// What a button does: its handler, and the scene that it leads to if that is a fixed one.
struct Action {
  Object::Handler handler;
  std::string destination;
};

Object background();
Object picture(std::string image, Size size, Point centre);
Object text(std::string text, Point centre);
engine::Label raised(std::string text, double size = fontSize);
Object button(image::Skin skin, Size size, Point centre, engine::Label label, Action action);
Object exitButton(Action action);

/// "3/5"
std::string outOf(int number, int total);

/// Shows what an attempt came to: a headline and two lines on a panel, left of its buttons.
void insertResultPanel(engine::View& view, engine::Label headline, std::string rightAnswers,
                       std::string bestResult);
/// A button beside that panel, `offset` below its middle.
Object resultButton(std::string label, double offset, Action action);

}  // namespace app
