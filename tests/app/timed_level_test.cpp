/*
 * Plays the timed levels by moving the clock in exact steps. An attempt has 15 questions and ends
 * with the last answer, the third mistake or the sixtieth tick, whichever comes first. A throw of
 * the dice chooses the level, so dice.script must be set before each tap that starts one.
 */
#include "support/game.hpp"

namespace test {
namespace {

// One step of the countdown, a little less than a second: all 60 take 58.8 seconds.
constexpr auto tick = 980ms;

struct TimedLevel : testing::Test, Game {};

TEST_F(TimedLevel, EachOfThemIsPlayedToItsResult) {
  documents.files["sett.txt"] = R"({"lang":3})";
  startTimedLevel(1);
  EXPECT_EQ(dice.sidesAsked.front(), 41);
  for (int level = 1; level <= 41; ++level) {
    ASSERT_EQ(scene(), "levels/l" + std::to_string(level));
    wait(level * tick);
    const std::string countdown = (level <= 20 ? "Zeit: " : "Time: ") + std::to_string(60 - level);
    EXPECT_THAT(texts(), IsSupersetOf<std::string>({countdown, "Fehler: 0", "Bild № 1/15"}));
    answer("rrrrrrrrrrrrrrr");

    // A full score falls by 100 with each tick used: level 1 is left with 59 and earns 30400,
    // level 41 with 19 and earns 26400. The first is therefore the best throughout.
    const int score = 24500 + 100 * (60 - level);
    EXPECT_THAT(texts(),
                ElementsAre("Ihre gäste: " + std::to_string(score), "Richtige Antworten: 15/15",
                            "Beste Ergebnis: 30400", "Restart", " Menü"));
    EXPECT_EQ(documents.json("best.txt"),
              nlohmann::json({{"hs", 30400}, {"last", score}, {"cor", 15}}));
    EXPECT_TRUE(banner.shownAt);
    // "Restart" throws for a new level, and this makes the loop visit all 41 in turn.
    dice.script = {level + 1};
    tap(level < 41 ? "Restart" : " Menü");
  }
  EXPECT_EQ(scene(), "menu/menu");
  EXPECT_FALSE(banner.shownAt);
  EXPECT_EQ(banner.setUps.size(), 41 + 1);
  EXPECT_EQ(interstitial.requests, 1);
}

TEST_F(TimedLevel, TheCountdownTurnsRedAt15AndEndsTheAttemptAtItsSixtiethTick) {
  startTimedLevel(12);
  // One millisecond short of the 45th tick, so 44 have been counted and 16 are left.
  wait(45 * tick - 1ms);
  EXPECT_EQ(labelled("Time: 16").label.colour, (engine::Colour{0, 0, 0}));
  wait(1ms);
  EXPECT_EQ(labelled("Time: 15").label.colour, (engine::Colour{255, 0, 0}));
  wait(15 * tick - 1ms);
  EXPECT_EQ(labelled("Time: 1").label.colour, (engine::Colour{255, 0, 0}));
  wait(2ms);
  EXPECT_THAT(texts(), IsSupersetOf({"Your score: 1000", "Correct answers: 0/15"}));

  dice.script = {12};
  tap("Restart");
  EXPECT_EQ(labelled("Time: 60").label.colour, (engine::Colour{0, 0, 0}));
}

TEST_F(TimedLevel, TheThirdMistakeEndsItAndTheResultIsShownEvenIfItCannotBeSaved) {
  startTimedLevel(1);
  documents.writable = false;
  answer("wwrr");
  EXPECT_THAT(texts(), IsSupersetOf({"Mistakes: 2", "Picture № 5/15"}));
  answer("w");
  // Longer than a whole countdown, to show that the clock of a finished attempt no longer changes
  // its result.
  wait(2min);
  EXPECT_THAT(texts(),
              IsSupersetOf({"Your score: 1800", "Correct answers: 2/15", "Best result: 1800"}));
  back();
  EXPECT_EQ(scene(), "menu/menu");
}

TEST_F(TimedLevel, OnceLeftItNeverSavesThoughItsLastTickFallsDueDuringTheChange) {
  for (const bool byKey : {true, false}) {
    startTimedLevel(7);
    EXPECT_TRUE(banner.shownAt);
    documents.log.clear();
    // The last tick is now due in one microsecond, and so falls within the 5 ms step that follows
    // the key or the touch.
    wait(60 * tick - 1us);
    byKey ? releaseBack() : touch(exitButton);
    stage->scenes.advance(5ms);
    wait(2min);
    EXPECT_EQ(scene(), "menu/menu");
    EXPECT_THAT(documents.log, IsEmpty());
    EXPECT_FALSE(banner.shownAt);

    dice.script = {7};
    tap(timedGameButton);
    EXPECT_THAT(texts(), Contains("Time: 60"));
  }
}

}  // namespace
}  // namespace test
