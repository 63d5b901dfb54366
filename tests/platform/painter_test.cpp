/*
 * Paints frames onto a canvas without a screen and compares single pixels with the expected
 * colours. Most frames consist of images of one colour that fill the content area, so a pixel
 * tells which figure lies on top and how strongly it shows. The font is tested on its own at the
 * end, for wrapping and for cutting texts.
 */
#include <gmock/gmock.h>

#include "support/canvas.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

using engine::H;
using engine::W;

struct PainterTest : testing::Test {
  // Gives a figure that covers the whole content area. Using a name again overwrites its file, on
  // which the test of held images relies.
  engine::Figure filling(const std::string& name, engine::Colour colour) const {
    return {{W / 2, H / 2}, {W, H}, folder.write(name, test::plainImage(8, 8, colour))};
  }

  test::ScratchFolder folder;
};

TEST_F(PainterTest, TheContentAreaIsCentredBetweenBlackBarsAlsoWhileItFades) {
  const engine::Figure red = filling("red.ppm", {255, 0, 0});
  const engine::Figure green = filling("green.ppm", {0, 255, 0});
  const engine::Figure blue = filling("blue.ppm", {0, 0, 255});
  // At a width of 160 the content is 90 high, which leaves bars of 100 above and below it: rows
  // 100 to 189 are content.
  test::Canvas tall(160, 290);
  tall.paint({.scene = {red}});
  EXPECT_EQ(tall.at(0, 99), 0);
  EXPECT_EQ(tall.at(0, 100), 0xff0000);
  EXPECT_EQ(tall.at(159, 189), 0xff0000);
  EXPECT_EQ(tall.at(159, 190), 0);

  tall.paint({.fadingOut = {red}, .scene = {green, blue}, .opacity = 0.25});
  EXPECT_EQ(tall.at(80, 99), 0);
  // Red keeps three quarters of 255, about 191, and blue gets the remaining 64. The new scene has
  // to be put together first and then blended as a whole; blended figure by figure, green would
  // show through and raise the lower 16 bits by far more than 2.
  EXPECT_NEAR(tall.at(80, 189) >> 16, 191, 2);
  EXPECT_NEAR(tall.at(80, 189) & 0xffff, 64, 2) << "the covered green must not show";
}

TEST_F(PainterTest, AMissingOrDamagedImageIsNamedOnceAndLeftOut) {
  const std::string missing = folder.path() / "001.jpg";
  const std::string whole =
      test::contentOf(Assets::ofThisProgram().image("img/levels1/002.jpg", 1));
  // Half a file still begins like a proper image and fails only when it is decoded.
  const std::string damaged = folder.write("002.jpg", whole.substr(0, whole.size() / 2));
  const engine::Frame frame{.scene = {filling("frame.ppm", {0, 0, 255}),
                                      {{W / 2, H / 2}, {W, H}, missing},
                                      {{W / 2, H / 2}, {W, H}, damaged}}};
  test::Canvas canvas(160, 90);
  canvas.paint(frame);
  // An empty frame releases the images, so the frame after it meets both bad files again and must
  // not report them twice.
  canvas.paint({});
  canvas.paint(frame);
  EXPECT_EQ(canvas.at(80, 45), 0x0000ff);
  EXPECT_EQ(canvas.errors(), "carquiz: cannot read the image " + missing +
                                 "\ncarquiz: cannot read the image " + damaged + '\n');
}

TEST_F(PainterTest, AnImageIsHeldOnlyWhileItIsOnScreen) {
  const engine::Frame frame{.scene = {filling("car.ppm", {255, 0, 0})}};
  test::Canvas canvas(160, 90);
  canvas.paint(frame);
  // The file changes while its image is on screen, which must have no effect until a frame without
  // it has been painted.
  filling("car.ppm", {0, 0, 255});
  canvas.paint(frame);
  EXPECT_EQ(canvas.at(80, 45), 0xff0000);
  canvas.paint({});
  canvas.paint(frame);
  EXPECT_EQ(canvas.at(80, 45), 0x0000ff);
}

TEST_F(PainterTest, ALabelIsCentredInItsColourAndTheOverlayLiesOverIt) {
  const engine::Figure bar{.centre = {W / 4, H / 2}, .label = {"I", H / 2, {0, 102, 0}}};
  test::Canvas canvas(320, 180);
  canvas.paint({.scene = {bar}});
  EXPECT_EQ(canvas.at(80, 70), 0x006600);
  EXPECT_EQ(canvas.at(80, 110), 0x006600);
  // Just beside the stroke of the letter, which shows that the label is centred and not merely
  // somewhere near.
  EXPECT_EQ(canvas.at(95, 90), 0);
  canvas.paint({.scene = {bar}, .overlay = {filling("advert.ppm", {0, 0, 255})}});
  EXPECT_EQ(canvas.at(80, 90), 0x0000ff);
}

TEST(Font, WrapsWithinTheWidthAndCopesWithATextOfAnyLength) {
  Font font(Assets::ofThisProgram().font());
  const std::string text = "Далі рівні будуть найближчим часом. Перевірка оновлень!";
  const auto line = font.render(text, 36, 0);
  const auto wrapped = font.render(text, 36, 582);
  EXPECT_GT(line->w, 582);
  EXPECT_LE(wrapped->w, 582);
  EXPECT_GE(wrapped->h, 2 * line->h - 2);
  EXPECT_LT(font.render(std::string(1 << 20, 'W'), 36, 0)->w, 16384);
}

TEST(Font, ATextIsCutBetweenCharacters) {
  // The limit is four bytes and not four characters. A Cyrillic letter takes two, the euro sign
  // three and the emoji four, so "aЖук" keeps three bytes because the next letter would end at the
  // fifth.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Wagen", "Wage"}, {"Жук", "Жу"}, {"aЖук", "aЖ"}, {"ab€", "ab"},
      {"a€", "a€"},      {"€€", "€"},   {"a😀", "a"},    {"", ""},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(firstCharacters(text, 4), shown) << text;
}

}  // namespace
}  // namespace platform
