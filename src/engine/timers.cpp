#include "engine/timers.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

/// A tick that is no later than this keeps the beat; a later one sets a new beat.
constexpr std::chrono::milliseconds tolerance{50};

}  // namespace

Timers::Id Timers::repeat(Duration period, int times, std::function<void()> tick) {
  const Id id{++started_};
  timers_.emplace(id, Timer{period, now_ + period, times, std::move(tick)});
  return id;
}

void Timers::advance(Duration elapsed) {
  now_ += elapsed;
  std::vector<Id> due;
  for (const auto& [id, timer] : timers_) {
    if (timer.due <= now_) due.push_back(id);
  }

  for (const Id id : due) {
    const auto found = timers_.find(id);
    if (found == timers_.end()) continue;
    Timer& timer = found->second;
    timer.due = (now_ - timer.due <= tolerance ? timer.due : now_) + timer.period;
    const auto tick = timer.tick;  // A copy, because a tick may cancel its own timer.
    if (--timer.ticksLeft == 0) timers_.erase(found);
    tick();
  }
}

Duration Timers::untilNext() const {
  Duration wait = forever;
  for (const auto& [id, timer] : timers_) wait = std::min(wait, timer.due - now_);
  return std::max(wait, Duration::zero());
}

}  // namespace engine
