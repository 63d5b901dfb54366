/*
 * Compares the screens with fixed lists of text lines, one for each figure over the background.
 * The tests walk through the menus, a picture level and a timed level, and turn the figures into
 * lines at each stop. ElementsAre also fixes the order, so a figure that moves to another layer
 * fails the test even if its place is right.
 */
#include <cmath>
#include <filesystem>
#include <span>

#include "support/game.hpp"

namespace test {
namespace {

/// The screens to the pixel in a 1280x720 window, from the bottom of the stack up.
struct Layout : testing::Test, Game {
  /// For each object over the background: its centre, its image's name and size, its label's size.
  std::vector<std::string> shown() const {
    const engine::Figures all = figures();
    // at(0) throws if nothing is shown, so subspan(1) below has a background to leave out.
    EXPECT_EQ(all.at(0), (engine::Figure{{640, 360}, {1280, 720}, "imageint/back.jpg"}));

    std::vector<std::string> lines;
    for (const auto& [centre, size, image, label] : std::span(all).subspan(1)) {
      std::ostringstream line;
      // Rounded to whole pixels, so a third of the window's width, 426.67, is listed as 427.
      line << std::lround(centre.x) << ',' << std::lround(centre.y);
      if (!image.empty()) {
        line << ' ' << std::filesystem::path(image).stem().string() << ' '
             << std::lround(size.width) << 'x' << std::lround(size.height);
      }
      if (!label.text.empty()) {
        line << (label.raised ? " raised " : " text ") << std::lround(label.size);
      }
      lines.push_back(line.str());
    }
    return lines;
  }
};

// clang-format off
TEST_F(Layout, Menus) {
  start();
  EXPECT_THAT(shown(), ElementsAre(
      "640,368 buttonRed 256x51 text 28",
      "640,257 buttonRed 256x51 text 28",
      "640,312 buttonRed 256x51 text 28",
      "640,423 buttonRed 256x51 text 28"));
  tap("English");
  EXPECT_THAT(shown(), ElementsAre(
      "640,180 quiz2 640x90",
      "72,72 exitbut 103x103",
      "640,482 buttonRed 427x72 raised 28",
      "640,393 buttonRed 427x72 raised 28",
      "72,168 ins 60x60 raised 23"));
  tap("Levels");
  // Sends the press without a release, so the touched level is seen held down, as lvl2, beside
  // others shown as lvl.
  stage->touch({engine::Touch::Phase::Began, {274, 93}});
  // Names just the exit button, the touched level and two others; further figures may be on the
  // screen.
  EXPECT_THAT(shown(), IsSupersetOf({
      "72,72 exitbut 103x103",
      "274,93 lvl2 107x107 raised 55",
      "1083,93 lvl 107x107 raised 55",
      "1083,627 lvl 107x107 raised 55"}));
}

TEST_F(Layout, PictureLevel) {
  // Fixes the roll behind the first question, so the answers stand in the same places on each run.
  dice.script = {1};
  // Level 35 is the last, so "Next level" below leads to a closing screen in place of a question.
  startPictureLevel(35);
  EXPECT_THAT(shown(), ElementsAre(
      "384,399 vopr 701x530",
      "72,72 exitbut 103x103",
      "711,72 gazs 1067x103",
      "427,72 text 28",
      "914,72 text 28",
      "384,399 170 692x519",
      "1001,402 buttonRed 485x90 raised 26",
      "1001,512 buttonRed 485x90 raised 26",
      "1001,182 buttonRed 485x90 raised 26",
      "1001,292 buttonRed 485x90 raised 26"));
  answer("rrrrr");
  EXPECT_THAT(shown(), ElementsAre(
      "384,360 vopr 492x400",
      "384,302 text 45",
      "384,408 text 28",
      "384,463 text 28",
      "896,205 buttonRed 492x90 raised 28",
      "896,360 buttonRed 492x90 raised 28",
      "896,515 buttonRed 492x90 raised 28"));
  tap("Next level");
  EXPECT_THAT(shown(), ElementsAre("72,72 exitbut 103x103", "640,360 vopr 640x480", "640,360 text 36"));
}

TEST_F(Layout, TimedLevel) {
  const std::vector<std::string> answers{
      "1001,402 buttonRed 485x90 raised 26",
      "1001,512 buttonRed 485x90 raised 26",
      "1001,182 buttonRed 485x90 raised 26",
      "1001,292 buttonRed 485x90 raised 26"};
  // The part that is the same in both kinds of timed level; the lines of the question go after it,
  // and so lie above it.
  const auto header = [](std::vector<std::string> question) {
    std::vector<std::string> lines{
        "384,399 vopr 701x530",
        "711,72 gazs 1067x103",
        "640,72 text 28",
        "985,72 text 28",
        "346,72 text 28",
        "72,72 exitbut 103x103"};
    lines.insert(lines.end(), question.begin(), question.end());
    return lines;
  };

  // A pooled level lays the picture over its answers, a fixed one under them.
  dice.script = {1, 1};
  startTimedLevel(1);
  std::vector<std::string> pooled = answers;
  pooled.emplace_back("384,399 137 692x519");
  EXPECT_THAT(shown(), ElementsAreArray(header(pooled)));

  // One roll instead of two: a pool of one record is taken without a roll, which leaves just the
  // layout.
  dice.script = {1};
  startTimedLevel(13);
  std::vector<std::string> fixed{"384,399 274 692x519"};
  fixed.insert(fixed.end(), answers.begin(), answers.end());
  EXPECT_THAT(shown(), ElementsAreArray(header(fixed)));
  // Three wrong answers reach the limit and end the attempt long before its 15 questions are
  // through.
  answer("www");
  EXPECT_THAT(shown(), ElementsAre(
      "384,360 vopr 492x400",
      "384,302 text 38",
      "384,408 text 28",
      "384,463 text 28",
      "896,280 buttonRed 492x90 raised 28",
      "896,440 buttonRed 492x90 raised 28"));
}
// clang-format on

}  // namespace
}  // namespace test
