/*
 * Assembles the objects and labels that screens put into their views. Objects are placed by their
 * centres, with sizes as fractions of the content area. The functions return plain values that
 * show nothing until they are inserted, apart from insertResultPanel, which inserts its parts
 * itself.
 */
#include "app/widgets.hpp"

namespace app {

Object background() { return picture(image::background, {W, H}, {W / 2, H / 2}); }

Object picture(std::string image, Size size, Point centre) {
  return {.centre = centre, .size = size, .image = std::move(image)};
}

Object text(std::string text, Point centre) {
  return {.centre = centre, .label = {std::move(text), fontSize, black}};
}

engine::Label raised(std::string text, double size) {
  return {.text = std::move(text), .size = size, .colour = black, .raised = true};
}

// Splits the action over the object: the handler runs on a press, and the destination is there for
// it to read. It stays empty for an action without a fixed scene.
Object button(image::Skin skin, Size size, Point centre, engine::Label label, Action action) {
  return {.centre = centre,
          .size = size,
          .image = skin.normal,
          .pressedImage = skin.pressed,
          .label = std::move(label),
          .destination = std::move(action.destination),
          .handler = std::move(action.handler)};
}

Object exitButton(Action action) {
  // A square of about 103 units centred on (72, 72) leaves some 21 units to the left and upper
  // edges.
  return button(image::exitButton, {H / 7, H / 7}, {H / 10, H / 10}, {}, std::move(action));
}

std::string outOf(int number, int total) {
  return std::to_string(number) + '/' + std::to_string(total);
}

void insertResultPanel(engine::View& view, engine::Label headline, std::string rightAnswers,
                       std::string bestResult) {
  constexpr double x = W / 2 - W / 5;
  // The panel goes in first, so that the three texts lie over it.
  view.insert(picture(image::panel, {W / 2.6, H / 1.8}, {x, H / 2}));
  view.insert({.centre = {x, H / 2 - H / 12.5}, .label = std::move(headline)});
  view.insert(text(std::move(rightAnswers), {x, H / 2 + H / 15}));
  view.insert(text(std::move(bestResult), {x, H / 2 + H / 7}));
}

// Mirrors the panel about the middle of the screen. The centres at 384 and 896 and the shared
// width of about 492 leave a gap of about 20. A negative offset lifts the button.
Object resultButton(std::string label, double offset, Action action) {
  return button(image::textButton, {W / 2.6, H / 8}, {W / 2 + W / 5, H / 2 + offset},
                raised(std::move(label)), std::move(action));
}

}  // namespace app
