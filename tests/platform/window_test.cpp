#include "platform/window.hpp"

#include "platform/input.hpp"
#include "support/game.hpp"

namespace platform {
namespace {

using namespace test;

SDL_Event windowEvent(SDL_WindowEventID id) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
}

TEST(Input, MouseAndFingerLandOnTheSameContentAndOneTouchIsNeverBoth) {
  SDL_Event mouse{
      .button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 600, .y = 270}};
  SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .x = 0.25F, .y = 0.25F}};
  const auto byMouse = touchOf(mouse, 2400, 1080).value();
  const auto byFinger = touchOf(finger, 2400, 1080).value();
  EXPECT_EQ(byMouse.point, (engine::Point{240, 180}));
  EXPECT_EQ(byFinger.point, byMouse.point);
  EXPECT_NE(byFinger.finger, byMouse.finger);

  SDL_Event rightButton = mouse;
  rightButton.button.button = SDL_BUTTON_RIGHT;
  mouse.button.which = SDL_TOUCH_MOUSEID;
  finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
  for (const SDL_Event& event : {rightButton, mouse, finger})
    EXPECT_FALSE(touchOf(event, 2400, 1080));
}

struct WindowTest : testing::Test, Game {
  static Window unseenWindow() {
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    return {"test", 320, 180, Assets::ofThisProgram()};
  }

  Window window = unseenWindow();
};

TEST_F(WindowTest, TheCountdownPausesWhileMinimisedOrSuspendedButNotOnALossOfFocus) {
  const std::pair<SDL_Event, const char*> steps[] = {
      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), "Time: 59"},
      {windowEvent(SDL_WINDOWEVENT_MINIMIZED), "Time: 59"},
      {windowEvent(SDL_WINDOWEVENT_RESTORED), "Time: 58"},
      {{.type = SDL_APP_WILLENTERBACKGROUND}, "Time: 58"},
      {{.type = SDL_APP_DIDENTERFOREGROUND}, "Time: 57"},
  };
  startTimedLevel(1);
  for (const auto& [event, countdown] : steps) {
    window.handle(event, *stage);
    window.advance(1s, *stage);
    EXPECT_THAT(texts(), Contains(countdown));
  }
}

TEST_F(WindowTest, EscapeAndTheBackKeyGoBackAndClosingEndsTheLoop) {
  startPictureLevel(1);
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    window.handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}, *stage);
    settle();
  }
  EXPECT_EQ(scene(), "menu/menu");

  SDL_Event close{.type = SDL_QUIT};
  SDL_PushEvent(&close);
  window.run(*stage);
  EXPECT_FALSE(stage->running());
}

}  // namespace
}  // namespace platform
