/*
 * Feeds SDL events to the window and watches what they do to the game behind it. The window runs
 * on SDL's dummy video driver, so no screen is needed. handle() passes on input and changes of
 * state, advance() moves the clock unless the window is paused, and draw() paints the stage, while
 * run() joins them in a loop that lasts until the stage stops.
 */
#include "platform/window.hpp"

#include <functional>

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
  // At a height of 1080 the content is scaled by 1.5 and has bars of 240 at the sides: (600 - 240)
  // / 1.5 = 240 and 270 / 1.5 = 180. A finger comes in fractions of the window, and a quarter of
  // each side is the same point.
  const auto byMouse = touchOf(mouse, 2400, 1080).value();
  const auto byFinger = touchOf(finger, 2400, 1080).value();
  EXPECT_EQ(byMouse.point, (engine::Point{240, 180}));
  EXPECT_EQ(byFinger.point, byMouse.point);
  EXPECT_NE(byFinger.finger, byMouse.finger);

  SDL_Event rightButton = mouse;
  rightButton.button.button = SDL_BUTTON_RIGHT;
  // SDL can also report a finger as a mouse and the mouse as a finger, marked by these ids. Such
  // copies are dropped, or one touch would act twice.
  mouse.button.which = SDL_TOUCH_MOUSEID;
  finger.tfinger.touchId = SDL_MOUSE_TOUCHID;
  for (const SDL_Event& event : {rightButton, mouse, finger}) {
    EXPECT_FALSE(touchOf(event, 2400, 1080));
  }
}

struct WindowTest : testing::Test, Game {
  static Window unseenWindow() {
    // Must be set before the window is created, which is why the member is initialised through
    // this function.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    return {"test", 320, 180, Assets::ofThisProgram()};
  }

  Window window = unseenWindow();
};

TEST_F(WindowTest, TheCountdownPausesWhileMinimisedOrSuspendedButNotOnALossOfFocus) {
  // Each event is followed by one second, enough for a tick of the countdown if the window lets
  // time pass.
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

TEST_F(WindowTest, AFingerOrTheMouseTapsUnlessItStraysOrTheWindowGoesAway) {
  // On the exit button, or off it.
  const auto finger = [](Uint32 type, float x = 0.05F) {
    return SDL_Event{.tfinger = {.type = type, .touchId = 1, .x = x, .y = 0.1F}};
  };
  const auto button = [](Uint32 type) {
    return SDL_Event{.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 18, .y = 18}};
  };
  const SDL_Event mouseOff{.motion = {.type = SDL_MOUSEMOTION, .x = 160, .y = 18}};
  // The mouse counts as a finger of its own, so its movement does not disturb a touch of the
  // screen. Minimising gives up a touch that is still held.
  const std::pair<std::vector<SDL_Event>, bool> cases[] = {
      {{finger(SDL_FINGERDOWN), finger(SDL_FINGERUP)}, true},
      {{finger(SDL_FINGERDOWN), mouseOff, finger(SDL_FINGERUP)}, true},
      {{finger(SDL_FINGERDOWN), finger(SDL_FINGERMOTION, 0.5F), finger(SDL_FINGERUP)}, false},
      {{button(SDL_MOUSEBUTTONDOWN), button(SDL_MOUSEBUTTONUP)}, true},
      {{button(SDL_MOUSEBUTTONDOWN), mouseOff, button(SDL_MOUSEBUTTONUP)}, false},
      {{button(SDL_MOUSEBUTTONDOWN), windowEvent(SDL_WINDOWEVENT_MINIMIZED),
        button(SDL_MOUSEBUTTONUP)},
       false},
  };
  for (int number = 0; const auto& [events, taps] : cases) {
    SCOPED_TRACE(++number);
    startPictureLevel(1);
    for (const SDL_Event& event : events) window.handle(event, *stage);
    settle();
    EXPECT_EQ(scene() == "menu/imglevels1", taps);
  }
}

// A restart and a change of language empty the scene and build it anew a moment later.
TEST_F(WindowTest, AScreenThatIsBeingRebuiltIsNeverDrawnHalfBuilt) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"restart",
       [this] {
         startPictureLevel(1);
         answer("wwwww");
         // The finished screen is drawn once before it is rebuilt, so that the window has a whole
         // picture to keep.
         window.draw(*stage);
         touch(labelled("Restart").centre);
       }},
      {"language",
       [this] {
         start();
         window.draw(*stage);
         touch(languageButton);
       }},
  };
  for (const auto& [name, rebuild] : cases) {
    SCOPED_TRACE(name);
    rebuild();
    // Without an empty scene at this moment the test would prove nothing.
    ASSERT_THAT(figures(), IsEmpty());
    // The loop of `run`, with the clock jumping to each wake-up.
    for (engine::Duration wait{}; wait != engine::forever && wait < 1s;
         wait = stage->scenes.untilNext()) {
      window.advance(wait, *stage);
      window.draw(*stage);
      ASSERT_TRUE(window.drawn());
      EXPECT_THAT(window.drawn()->scene, Not(IsEmpty()));
    }
    // In the end the new scene must be on the window, and not the picture that was kept.
    EXPECT_EQ(window.drawn()->scene, figures());
  }
}

TEST_F(WindowTest, TheVolumeKeysReachTheApp) {
  start();
  for (const SDL_Keycode key : {SDLK_VOLUMEDOWN, SDLK_VOLUMEDOWN, SDLK_VOLUMEDOWN, SDLK_VOLUMEUP}) {
    window.handle({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}}}, *stage);
  }
  // Three steps down from full volume and one up: 1 - 0.3 + 0.1.
  EXPECT_DOUBLE_EQ(services->masterVolume, 0.8);
}

TEST_F(WindowTest, EscapeAndTheBackKeyGoBackAndClosingEndsTheLoop) {
  startPictureLevel(1);
  for (const SDL_Keycode key : {SDLK_ESCAPE, SDLK_AC_BACK}) {
    window.handle({.key = {.type = SDL_KEYUP, .keysym = {.sym = key}}}, *stage);
    settle();
  }
  EXPECT_EQ(scene(), "menu/menu");

  SDL_Event close{.type = SDL_QUIT};
  // Queued beforehand, because run() does not return until the window is closed.
  SDL_PushEvent(&close);
  window.run(*stage);
  EXPECT_FALSE(stage->running());
}

}  // namespace
}  // namespace platform
