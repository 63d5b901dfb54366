/*
 * Moves between scenes in steps driven by advance. A wish from goTo waits in a queue; begin hides
 * the old scene and builds the new one, and completeIfDue makes the new one the shown scene when
 * the fade has run its length. Until then both scenes count as in use and can't be dropped. Timers
 * run only when no change is running or waiting.
 */
#include "engine/scene_manager.hpp"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

/// Sixty frames a second, since a wait always runs a little over.
constexpr Duration frameTime = std::chrono::milliseconds{16};

}  // namespace

void SceneManager::add(std::string_view name, Loader load) {
  // A name that is already taken keeps its first loader. The map never moves its slots, so the
  // pointers to them in the queue and in the current change stay valid.
  slots_.emplace(name, Slot{std::string(name), std::move(load)});
}

void SceneManager::goTo(std::string_view name, Duration crossFade) {
  // The comparison is with the scene shown now: during a change from A to B, a wish for A is
  // ignored, and one for B is queued and later skipped by advance.
  if (name != shownName()) queue_.push_back({&slotOf(name), crossFade});
}

void SceneManager::createInAdvance(std::string_view name) { build(slotOf(name)); }

void SceneManager::drop(std::string_view name) {
  Slot& slot = slotOf(name);
  if (inUse(slot)) return;
  endView(slot);
  slot.scene.reset();
}

void SceneManager::dropHidden() {
  for (auto& [name, slot] : slots_) {
    if (!inUse(slot)) endView(slot);
  }
}

void SceneManager::advance(Duration elapsed) {
  if (change_) {
    change_->elapsed += elapsed;
    completeIfDue();
  } else if (settled()) {
    shown_->scene->timers.advance(elapsed);
  }

  // A change of zero length completes inside begin, so several can run in one call. The first with
  // a real length ends the loop.
  while (!change_ && !queue_.empty()) {
    const Change next = queue_.front();
    queue_.pop_front();
    if (next.target != shown_) begin(next);
  }
}

Duration SceneManager::untilNext() const {
  // With 290 of 300 ms gone the wait is 10 ms; earlier in the fade it is one frame.
  if (change_) return std::min(change_->length - change_->elapsed, frameTime);
  if (settled()) return shown_->scene->timers.untilNext();
  return queue_.empty() ? forever : Duration::zero();
}

std::string_view SceneManager::shownName() const {
  return shown_ != nullptr ? shown_->name : std::string_view{};
}

View* SceneManager::activeView() { return settled() ? &shown_->scene->view : nullptr; }

Frame SceneManager::frame() const {
  Figures shown = shown_ != nullptr ? shown_->scene->view.figures() : Figures{};
  if (!change_) return {.scene = std::move(shown)};
  // After 75 of 300 ms the opacity is 0.25. The length is never zero here, because such a change
  // has completed before a frame is asked for.
  return {.fadingOut = std::move(shown),
          .scene = change_->target->scene->view.figures(),
          .opacity = std::chrono::duration<double>(change_->elapsed) / change_->length};
}

SceneManager::Slot& SceneManager::slotOf(std::string_view name) {
  const auto found = slots_.find(name);
  if (found == slots_.end()) throw std::logic_error("there is no scene " + std::string(name));
  return found->second;
}

bool SceneManager::inUse(const Slot& slot) const {
  return &slot == shown_ || (change_ && &slot == change_->target);
}

void SceneManager::begin(Change change) {
  if (shown_ != nullptr) {
    shown_->scene->view.cancelTouch();
    shown_->scene->hide();
  }
  // Set before the build, so that the new scene already counts as in use while its create runs.
  change_ = change;
  build(*change.target);
  completeIfDue();
}

void SceneManager::completeIfDue() {
  if (!change_ || change_->elapsed < change_->length) return;
  // Both members are settled before show runs, so a screen can drop the scene just left from
  // there, and goTo compares with the new one.
  shown_ = change_->target;
  change_.reset();
  shown_->scene->show();
}

void SceneManager::build(Slot& slot) {
  if (!slot.scene) slot.scene = slot.load();
  if (slot.built) return;
  // Marked before create, so that a request for the same scene from inside create does not build
  // it twice.
  slot.built = true;
  slot.scene->create();
}

void SceneManager::endView(Slot& slot) {
  if (!slot.built) return;
  slot.built = false;
  // Runs before the view is cleared, while the objects are still there. The scene stays loaded,
  // and the next build calls create on it again.
  slot.scene->destroy();
  slot.scene->view.clear();
  slot.scene->timers.clear();
}

}  // namespace engine
