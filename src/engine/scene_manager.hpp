#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene.hpp"

namespace engine {

/// How long a change of scene takes.
inline constexpr Duration noEffect{0};
inline constexpr Duration defaultCrossFade = std::chrono::milliseconds{300};

/// Knows the scenes by name, loads and builds them on demand, and moves between them. A change is
/// only queued when it is asked for, so a handler may leave the very scene that it belongs to.
class SceneManager {
 public:
  using Loader = std::function<std::unique_ptr<Scene>()>;

  void add(std::string_view name, Loader load);

  /// Asking for the scene that is on screen changes nothing.
  void goTo(std::string_view name, Duration crossFade);
  void createInAdvance(std::string_view name);
  /// Unloads the scene, unless it is in use.
  void drop(std::string_view name);
  /// Ends the views of all scenes that are not in use. They stay loaded.
  void dropHidden();

  void advance(Duration elapsed);
  Duration untilNext() const;

  /// The scene whose show step ran last; empty before the first.
  std::string_view shownName() const;
  /// The view that takes touches, or null during a change of scene.
  View* activeView();
  Frame frame() const;

 private:
  struct Slot {
    std::string name;
    Loader load;
    std::unique_ptr<Scene> scene;
    bool built = false;
  };

  struct Change {
    Slot* target;
    Duration length;
    Duration elapsed{};
  };

  Slot& slotOf(std::string_view name);
  bool inUse(const Slot& slot) const;
  bool settled() const { return shown_ != nullptr && !change_ && queue_.empty(); }
  void begin(Change change);
  void completeIfDue();
  static void build(Slot& slot);
  static void endView(Slot& slot);

  std::map<std::string, Slot, std::less<>> slots_;
  Slot* shown_ = nullptr;
  std::optional<Change> change_;
  std::deque<Change> queue_;
};

}  // namespace engine
