#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

namespace engine {

using Duration = std::chrono::microseconds;

/// The wait for something that is not going to happen.
inline constexpr Duration forever = Duration::max();

/// Functions to be run later, on a clock that moves only when it is advanced.
class Timers {
 public:
  enum class Id : std::uint64_t { None };

  Id repeat(Duration period, int times, std::function<void()> tick);

  /// Safe inside a tick, and for a timer that is already spent.
  void cancel(Id id) { timers_.erase(id); }
  void clear() { timers_.clear(); }

  /// Runs each timer that has fallen due once, however long the step: a stall brings no burst.
  void advance(Duration elapsed);
  Duration untilNext() const;

 private:
  struct Timer {
    Duration period;
    Duration due;
    int ticksLeft;
    std::function<void()> tick;
  };

  std::map<Id, Timer> timers_;
  std::uint64_t started_ = 0;
  Duration now_{};
};

}  // namespace engine
