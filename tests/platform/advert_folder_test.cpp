/*
 * Tests adverts that are taken from the image files of a folder. The banner is put into the
 * overlay view of a stage and the interstitial into its modal view, and the tests read both back
 * from stage.frame(). An empty frame therefore means that nothing is shown.
 */
#include "platform/advert_folder.hpp"

#include <gmock/gmock.h>

#include "engine/stage.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

using engine::H;
using testing::ElementsAre;

struct Adverts : testing::Test {
  test::ScratchFolder folder;
  engine::Stage stage;
  std::vector<bool> errors;
  engine::BannerAdverts::Listener listener = [this](const auto& event) {
    errors.push_back(event.isError);
  };
};

TEST_F(Adverts, WithoutImagesNothingIsDrawnAndTheListenerGetsAnError) {
  folder.write("banner/notes.txt", "no image");
  // A folder without an image and an empty path must behave alike, with one error from each.
  for (const std::filesystem::path& adverts : {folder.path(), {}}) {
    FolderBanner banner(adverts, stage.overlay);
    banner.setUp("", "", listener);
    banner.show({0, 600});
    FolderInterstitial(adverts, stage.modal).show();
    EXPECT_EQ(stage.frame(), engine::Frame{});
  }
  EXPECT_THAT(errors, ElementsAre(true, true));
}

TEST_F(Adverts, TheBannerHangsFromTheCornerAskedForAndIsShrunkToItsStrip) {
  // Comes first by name but is no image, so it must be passed over.
  folder.write("banner/a.txt", "no image");
  folder.write("banner/b.ppm", test::plainImage(600, 100, {}));
  FolderBanner banner(folder.path(), stage.overlay);
  banner.setUp("", "", listener);
  banner.show({10, 600});

  const engine::Figure shown = stage.frame().overlay.at(0);
  // The image is six times as wide as high and keeps that shape when its height is cut to H / 11.
  // The point asked for is its top left corner, whereas a figure stores its centre.
  EXPECT_DOUBLE_EQ(shown.size.height, H / 11);
  EXPECT_DOUBLE_EQ(shown.size.width, 6 * H / 11);
  EXPECT_DOUBLE_EQ(shown.centre.x - shown.size.width / 2, 10);
  EXPECT_DOUBLE_EQ(shown.centre.y - shown.size.height / 2, 600);
  EXPECT_THAT(errors, ElementsAre(false));
  banner.hide();
  EXPECT_EQ(stage.frame(), engine::Frame{});
}

TEST_F(Adverts, AnInterstitialTakesAllInputUntilOneTapAnywhereClosesIt) {
  const std::string first = folder.write("interstitial/a.ppm", test::plainImage(4, 4, {}));
  folder.write("interstitial/b.ppm", test::plainImage(4, 4, {}));
  int keys = 0;
  stage.listenForKeys([&](engine::KeyEvent) { return ++keys > 0; });
  FolderInterstitial interstitial(folder.path(), stage.modal);
  interstitial.show();
  const engine::Frame up = stage.frame();
  EXPECT_EQ(up.overlay.at(0).image, first);
  // A request while one is already up must neither stack a second advert nor move on to the next
  // image.
  interstitial.show();
  EXPECT_EQ(stage.frame(), up);

  stage.key({});
  // Left of the content area, where no figure of a scene would be hit, yet it still closes the
  // advert.
  stage.touch({engine::Touch::Phase::Began, {-50, 0}});
  stage.touch({engine::Touch::Phase::Ended, {-50, 0}});
  stage.key({});
  // The first key was swallowed by the advert and only the one after the tap reached the listener.
  EXPECT_EQ(keys, 1);
  EXPECT_EQ(stage.frame(), engine::Frame{});
}

}  // namespace
}  // namespace platform
