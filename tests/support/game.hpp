#pragma once

#include <gmock/gmock.h>

#include <sstream>

#include "app/start_up.hpp"
#include "support/fakes.hpp"

namespace test {

using namespace std::chrono_literals;
using engine::H;
using engine::W;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

inline constexpr engine::Point exitButton{H / 10, H / 10};
inline constexpr engine::Point languageButton{H / 10, H / 10 + H / 7.5};
inline constexpr engine::Point timedGameButton{W / 2, H / 2.2 + H / 11};

/// The whole app on a virtual clock, played as a player would: by touching what is on screen.
class Game {
 public:
  /// Starts the app, anew if it is running, and leaves it before its first scene.
  void launch(const std::string& platformName = "Android");
  /// Starts it and waits for the first scene.
  void start();
  /// Starts it with English chosen, and goes into a level.
  void startPictureLevel(int level);
  void startTimedLevel(int level);

  /// Lets time pass, in the steps that the event loop would take.
  void wait(engine::Duration time);
  /// Lets a quick change of scene complete.
  void settle() { wait(1ms); }

  /// A touch or the back key, with no time passing after it.
  void touch(engine::Point point);
  void releaseBack();

  /// The same, with time to settle.
  void tap(engine::Point point);
  void tap(const std::string& label) { tap(labelled(label).centre); }
  void back();
  /// Answers one question for each letter: 'r' right, 'w' wrong.
  void answer(std::string_view answers);

  std::string scene() const { return std::string(stage->scenes.shownName()); }
  engine::Figures figures() const { return stage->frame().scene; }
  std::vector<std::string> texts() const;
  /// Throws if there is none.
  engine::Figure labelled(const std::string& label) const;
  /// The number of the car on screen.
  int picture() const;

  MemoryDocuments documents;
  /// Where the app keeps its files: `documents`, unless a test has real ones.
  engine::Documents* files = &documents;
  FakeBanner banner;
  FakeInterstitial interstitial{documents.log};
  Dice dice;
  std::ostringstream console;
  std::optional<engine::Services> services;
  std::unique_ptr<app::Context> context;
  std::optional<engine::Stage> stage;
};

}  // namespace test
