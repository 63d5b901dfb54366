/*
 * Keeps objects in a stack and turns touches on them into handler calls. A press stores the id of
 * the button it hits, drag lets go once the touch leaves that button, and release runs the handler
 * if the hold has lasted. figures() lists the objects for drawing, bottom first.
 */
#include "engine/view.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {

View::Id View::insert(Object object) {
  entries_.push_back({Id{++inserted_}, std::move(object)});
  return entries_.back().id;
}

void View::remove(Id id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

Object& View::operator[](Id id) {
  const auto found = std::ranges::find(entries_, id, &Entry::id);
  if (found == entries_.end()) throw std::logic_error("the object is not in the view");
  return found->object;
}

void View::press(Point point) {
  cancelTouch();
  // No break, so of overlapping buttons the one inserted last, which lies on top, is held.
  for (const auto& [id, object] : entries_) {
    if (object.handler && covers(object.centre, object.size, point)) held_ = id;
  }
}

void View::drag(Point point) {
  if (!isHeld()) return;
  const Object& button = (*this)[held_];
  if (!covers(button.centre, button.size, point)) cancelTouch();
}

void View::release(Point point) {
  drag(point);
  if (!isHeld()) return;
  const Object button = (*this)[held_];  // A copy, because the handler may remove its own button.
  cancelTouch();
  button.handler(button);
}

bool View::isHeld() const {
  // False for None too, as insert() counts ids from 1, and for a held object that has since been
  // removed.
  return std::ranges::find(entries_, held_, &Entry::id) != entries_.end();
}

Figures View::figures() const {
  Figures figures;
  for (const auto& [id, object] : entries_) {
    const bool pressed = id == held_ && !object.pressedImage.empty();
    figures.push_back(
        {object.centre, object.size, pressed ? object.pressedImage : object.image, object.label});
  }
  return figures;
}

}  // namespace engine
