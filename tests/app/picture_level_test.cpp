/*
 * Plays picture levels through the app, with answers given as strings in which r is a right choice
 * and w a wrong one. A level has five questions and is passed with four right; the best result is
 * stored under the level's number and opens the next one. Around that, the tests follow the
 * banner, the interstitials and what becomes of an attempt that is restarted or left. Where the
 * arrangement of the answers matters, dice.script fixes the throws before the level starts.
 */
#include "support/game.hpp"

namespace test {
namespace {

struct PictureLevel : testing::Test, Game {};

TEST_F(PictureLevel, AllArePlayedFromAFreshInstallToTheComingSoonScreen) {
  start();
  tap("English");
  tap("Levels");
  tap("1");
  std::vector<int> advertLevels;
  for (int level = 1; level <= 35; ++level) {
    ASSERT_EQ(scene(), "imglevels/levels1/l" + std::to_string(level));
    EXPECT_EQ(banner.shownAt, (engine::Point{0, H - H / 11}));
    // Reset in each round, so that the count read after "Next level" belongs to this level alone.
    interstitial.requests = 0;
    answer(level % 2 == 0 ? "rrrrr" : "rrwrr");
    tap("Next level");
    // Adds the level once for each request: none leaves it out of the list, and two would list it
    // twice.
    advertLevels.insert(advertLevels.end(), interstitial.requests, level);
  }
  // Up to level 12 every third level brings an advert, and from 14 on every even one.
  EXPECT_THAT(advertLevels, ElementsAre(3, 6, 9, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34));
  EXPECT_THAT(texts(), ElementsAre("More levels will be soon. Check for updates!"));
  EXPECT_FALSE(banner.shownAt);
  EXPECT_EQ(banner.setUps, Log(35, "provider unit"));

  const auto saved = documents.json("user.txt");
  for (int level = 1; level <= 70; ++level) {
    // Odd levels were played with one mistake and store 4, even ones store 5. The entries 36 to 70
    // exist but stay 0.
    EXPECT_EQ(saved['l' + std::to_string(level)], level > 35 ? 0 : 5 - level % 2) << level;
  }
  tap(exitButton);
  tap("Levels");
  EXPECT_THAT(texts(), Not(Contains("X")));
}

TEST_F(PictureLevel, EachQuestionGetsItsOwnArrangementAndIsCountedInTheHeader) {
  const auto labelsFromTheTop = [this](int question) {
    const auto& labels = context->levels.picture[0].questions[question - 1].labels;
    std::string order = "....";
    for (int i = 0; i < 4; ++i) {
      const double y = labelled(std::string(labels.at(i))).centre.y;
      // Turns the height of a label into its row: the rows are 109.9 apart from 182.2 on, so a
      // centre at 292.1 gives row 1. In the result "3124" the third label stands at the top. A dot
      // would remain for a row that no label is in.
      order.at(std::lround((y - 182.2) / 109.9)) = static_cast<char>('1' + i);
    }
    return order;
  };
  dice.script = {2, 12};
  startPictureLevel(1);
  EXPECT_EQ(picture(), 5);
  EXPECT_EQ(labelsFromTheTop(1), "3124");
  EXPECT_THAT(texts(), IsSupersetOf({"Mistakes: 0", "Picture № 1/5"}));

  // This point holds no answer. Had the tap counted as one, the "w" after it would lead to picture
  // 3 instead of 2.
  tap(engine::Point{W / 2 - W / 5, H / 2});
  answer("w");
  EXPECT_EQ(picture(), 4);
  EXPECT_EQ(labelsFromTheTop(2), "1432");
  EXPECT_THAT(texts(), IsSupersetOf({"Mistakes: 1", "Picture № 2/5"}));
  answer("rrrr");
  // One throw of twelve sides for each of the five questions, and none besides.
  EXPECT_EQ(dice.sidesAsked, std::vector(5, 12));
}

TEST_F(PictureLevel, TheVerdictFollowsTheAttemptAndTheNextLevelButtonTheBest) {
  // The order matters, because the best result carries over from one attempt to the next. The last
  // attempt fails with 2 but keeps the best of 4, so "Next level" is still offered.
  const struct {
    const char* answers;
    engine::Colour colour;
    std::vector<std::string> panel;
  } attempts[] = {
      {"wwwww",
       {255, 0, 0},
       {"Level failed!", "Correct answers: 0/5", "Best result: 0/5", "Restart", " Menu"}},
      {"rrrww",
       {255, 0, 0},
       {"Level failed!", "Correct answers: 3/5", "Best result: 3/5", "Restart", " Menu"}},
      {"rrrrw",
       {0, 102, 0},
       {"Level passed!", "Correct answers: 4/5", "Best result: 4/5", "Next level", "Restart",
        " Menu"}},
      {"wwwrr",
       {255, 0, 0},
       {"Level failed!", "Correct answers: 2/5", "Best result: 4/5", "Next level", "Restart",
        " Menu"}},
  };
  startPictureLevel(1);
  const std::size_t objects = figures().size();
  for (const auto& [answers, colour, panel] : attempts) {
    answer(answers);
    EXPECT_EQ(texts(), panel);
    EXPECT_EQ(labelled(panel.front()).label.colour, colour);
    // The exit button must do nothing while the result is shown, or there would be no "Restart"
    // left to tap.
    tap(exitButton);
    tap("Restart");
    EXPECT_EQ(figures().size(), objects);
    EXPECT_THAT(texts(), IsSupersetOf({"Mistakes: 0", "Picture № 1/5"}));
  }
}

TEST_F(PictureLevel, APassThatCannotBeSavedStillCountsForTheRestOfTheRun) {
  startPictureLevel(1);
  documents.writable = false;
  answer("rrrrr");
  EXPECT_THAT(texts(), IsSupersetOf({"Best result: 5/5", "Next level"}));
  tap(" Menu");
  // Level 2 is open although nothing reached the file, so the result must also be held in memory.
  EXPECT_THAT(texts(), Contains("2"));
}

TEST_F(PictureLevel, OnlyItsOwnButtonsOutOfAnAdvertLevelBringAnInterstitial) {
  // Level 12 is one of those with an advert and 13 is not, so `one` is what each way out through a
  // button adds to the count.
  for (const int level : {12, 13}) {
    SCOPED_TRACE(level);
    const int one = level == 12 ? 1 : 0;
    documents.files.clear();
    startPictureLevel(level);
    interstitial.requests = 0;
    answer("wwwww");
    tap("Restart");
    back();
    EXPECT_EQ(interstitial.requests, 0);

    tap(std::to_string(level));
    tap(exitButton);
    EXPECT_EQ(interstitial.requests, one);
    tap(std::to_string(level));
    answer("wwwww");
    tap(" Menu");
    EXPECT_EQ(interstitial.requests, 2 * one);
  }
}

TEST_F(PictureLevel, LeavingAbandonsTheAttemptEvenInTheInstantOfARestart) {
  startPictureLevel(1);
  documents.log.clear();
  answer("rrrw");
  tap(exitButton);
  tap("1");
  answer("wwwww");
  // The back key is released before the restart has taken effect. Leaving must win, and the
  // restart must not build its questions into a scene that has been left.
  touch(labelled("Restart").centre);
  releaseBack();
  wait(1s);
  EXPECT_EQ(scene(), "menu/imglevels1");

  tap("1");
  wait(1s);
  // Four answers and two lines of the header; a second set from the late restart would raise the
  // count.
  EXPECT_EQ(texts().size(), 6);
  EXPECT_THAT(texts(), IsSupersetOf({"Mistakes: 0", "Picture № 1/5"}));
  // Neither the attempt broken off after four answers nor the finished one without a right answer
  // has saved anything.
  EXPECT_THAT(documents.log, IsEmpty());
}

TEST_F(PictureLevel, BannerEventsReachTheConsole) {
  startPictureLevel(1);
  banner.listener({.response = "fine"});
  banner.listener({.response = "none", .isError = true});
  EXPECT_EQ(console.str(),
            "Message from the ads library: \tfine\nAh ha! Got one!\n"
            "Message from the ads library: \tnone\nError, no ad received\tnone\n");
}

}  // namespace
}  // namespace test
