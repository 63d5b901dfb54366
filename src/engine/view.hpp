#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/frame.hpp"

namespace engine {

/// An image, a text or, if it has a handler, a button.
struct Object {
  using Handler = std::function<void(const Object&)>;

  Point centre;
  Size size;
  std::string image;
  std::string pressedImage;
  Label label;
  std::string destination;  ///< The scene that a navigation button leads to.
  Handler handler;          ///< Runs when a touch that began on the object lifts on it.
};

/// Objects stacked in the order of their insertion, and the touch that holds one of them down.
class View {
 public:
  /// Names one object. Never used again, so a touch cannot pass to an object made under it.
  enum class Id : std::uint64_t { None };

  Id insert(Object object);
  void remove(Id id);
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  /// The object, which must be in the view.
  Object& operator[](Id id);

  void press(Point point);
  void drag(Point point);
  void release(Point point);
  void cancelTouch() { held_ = Id::None; }
  bool isHeld() const;

  Figures figures() const;

 private:
  struct Entry {
    Id id;
    Object object;
  };

  std::vector<Entry> entries_;
  std::uint64_t inserted_ = 0;
  Id held_ = Id::None;
};

}  // namespace engine
