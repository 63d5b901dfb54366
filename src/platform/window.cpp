#include "platform/window.hpp"

#include <iostream>

#include "platform/input.hpp"
#include "platform/system.hpp"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

/// What is going to change again this soon is not drawn: it would only flicker.
constexpr std::chrono::milliseconds fleeting{2};

int startVideo() {
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (systemName() == "Linux") {
    // Left to itself, SDL settles for a driver that shows nothing when there is no display.
    const bool wayland =
        !environment("WAYLAND_DISPLAY").empty() && !environment("XDG_RUNTIME_DIR").empty();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "wayland,x11" : "x11,kmsdrm");
  }
  return SDL_Init(SDL_INIT_VIDEO);
}

Owned<SDL_Window> openWindow(const char* title, int width, int height) {
  Owned<SDL_Window> window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                            width, height,
                                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  require(window != nullptr, "open a window");
  return window;
}

Owned<SDL_Renderer> rendererFor(SDL_Window& window) {
  // X11 takes plain pixels. For a game that mostly stands still that is quicker to start and far
  // smaller than OpenGL, above all where the graphics card is only emulated.
  if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  Owned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, 0));
  require(renderer != nullptr, "draw in the window");
  return renderer;
}

/// Sleeps until there is an event, which stays in the queue, or until `wait` after `start`.
void sleep(Clock::time_point start, engine::Duration wait) {
  if (wait == engine::forever) {
    SDL_WaitEvent(nullptr);
    return;
  }
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(start + wait - Clock::now());
  if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

}  // namespace

Window::Window(const char* title, int width, int height, Assets assets)
    : video_(startVideo(), SDL_Quit, "open a display"),
      window_(openWindow(title, width, height)),
      renderer_(rendererFor(*window_)),
      painter_(*renderer_, std::move(assets), std::cerr) {}

void Window::run(engine::Stage& stage) {
  for (Clock::time_point last = Clock::now(); stage.running();) {
    draw(stage);
    sleep(last, suspended_ ? engine::forever : stage.scenes.untilNext());

    // The time that has passed comes before the events that ended it.
    const auto elapsed = std::chrono::floor<engine::Duration>(Clock::now() - last);
    last += elapsed;
    advance(elapsed, stage);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event, stage);
  }
}

void Window::handle(const SDL_Event& event, engine::Stage& stage) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  if (const auto touch = touchOf(event, width, height)) stage.touch(*touch);
  if (const auto key = keyOf(event)) stage.key(*key);

  switch (event.type) {
    case SDL_QUIT: stage.quit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event.window, stage); break;
    case SDL_APP_WILLENTERBACKGROUND: suspend(stage); break;
    case SDL_APP_DIDENTERFOREGROUND: resume(); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      painter_.forgetTextures();
      drawn_.reset();
      break;
    default: break;
  }
}

void Window::advance(engine::Duration elapsed, engine::Stage& stage) const {
  if (!suspended_) stage.scenes.advance(elapsed);
}

void Window::draw(const engine::Stage& stage) {
  if (suspended_ || stage.scenes.untilNext() <= fleeting) return;
  engine::Frame frame = stage.frame();
  if (frame == drawn_) return;
  painter_.paint(frame);
  drawn_ = std::move(frame);
}

void Window::handleWindowEvent(const SDL_WindowEvent& event, engine::Stage& stage) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: suspend(stage); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: resume(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: drawn_.reset(); break;
    default: break;
  }
}

void Window::suspend(engine::Stage& stage) {
  suspended_ = true;
  stage.cancelTouch();
}

void Window::resume() {
  suspended_ = false;
  drawn_.reset();
}

}  // namespace platform
