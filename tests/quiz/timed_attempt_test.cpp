/*
 * Plays timed attempts directly through answer() and tick(), checking when they end, what they
 * score and which rolls they ask for.
 */
#include "quiz/timed_attempt.hpp"

#include <gmock/gmock.h>

#include "support/fakes.hpp"

namespace quiz {
namespace {

using testing::ElementsAre;

TEST(TimedAttempt, Scores) {
  const struct {
    std::string_view answers;  // 'r' right, 'w' wrong
    int secondsLeft;           // At the last answer; 0 lets the countdown run out after it.
    int rightAnswers;
    // Rows one and two differ by 25 seconds and 2500 points: a second left is worth 100. Three
    // mistakes forfeit that, as 30 seconds alone would exceed the 1800 of "wwrrw".
    int score;
  } cases[] = {
      {"rrrrrrrrrrrrrrr", 37, 15, 28200},
      {"rrrrrrrrrrrrrrr", 12, 15, 25700},
      {"wrrrrrrrrrrrrrr", 20, 14, 25500},
      {"rrrrrrrrrrrrrrw", 20, 14, 24000},
      {"rrrrrrwrrrwrrrr", 10, 13, 22600},
      {"wwrrrrrrrrrrrrw", 5, 12, 20500},
      {"www", 30, 0, 0},
      {"wwrrw", 30, 2, 1800},
      {"rrrrrrrrrrrwww", 30, 11, 14100},
      {"", 0, 0, 1000},
      {"w", 0, 0, 0},
      {"wrrrrrrrr", 0, 8, 10500},
      {"rrrrrrrrrrrrrr", 0, 14, 22000},
      {"rrrrrrrwwrrrrrr", 60, 13, 27400},
      {"rrrwrwrrrw", 1, 7, 8300},
  };
  const Levels levels = loadLevels();
  for (const auto& [answers, secondsLeft, rightAnswers, score] : cases) {
    SCOPED_TRACE(answers);
    TimedAttempt attempt(levels.timed.front(), test::Dice{});
    while (attempt.secondsLeft() > std::max(secondsLeft, 1)) attempt.tick();
    for (const char answer : answers) {
      ASSERT_FALSE(attempt.finished());
      attempt.answer(answer == 'r' ? Answer::Right : Answer::Wrong);
    }
    // The loop above stopped at 1 for such a row, so that its answers came before the countdown
    // ended.
    if (secondsLeft == 0) attempt.tick();
    EXPECT_TRUE(attempt.finished());

    // Neither call may alter the result of a finished attempt.
    attempt.answer(Answer::Wrong);
    attempt.tick();
    EXPECT_EQ(attempt.rightAnswers(), rightAnswers);
    EXPECT_EQ(attempt.score(), score);
  }
}

TEST(TimedAttempt, APooledLevelRollsForEachPictureAndAFixedOneOnlyForTheLayout) {
  const Levels levels = loadLevels();
  test::Dice dice{.script = {8, 6, 12, 5}};
  TimedAttempt pooled(levels.timed.front(), std::ref(dice));
  EXPECT_EQ(pooled.question().record.picture, 158);
  EXPECT_THAT(pooled.question().layout, ElementsAre(3, 2, 1, 0));
  pooled.answer(Answer::Wrong);
  EXPECT_EQ(pooled.question().record.picture, 119);
  EXPECT_THAT(pooled.question().layout, ElementsAre(0, 3, 2, 1));
  // Ten sides pick a picture, twelve a layout. The first question rolls 8 of 10, then 6 of 12; the
  // next takes its layout first, 12 of 12, then 5 of 10.
  EXPECT_THAT(dice.sidesAsked, ElementsAre(10, 12, 12, 10));

  dice.sidesAsked.clear();
  TimedAttempt fixed(levels.timed[12], std::ref(dice));
  fixed.answer(Answer::Right);
  EXPECT_EQ(fixed.question().record.picture, 264);
  EXPECT_THAT(dice.sidesAsked, ElementsAre(12, 12));
}

}  // namespace
}  // namespace quiz
