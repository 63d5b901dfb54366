/*
 * Checks the asset files that belong to the built program, reading them with the same loaders the
 * platform code offers. The pictures of the quiz are tested for format, shape and total size, the
 * interface images for their sizes at several scales, and the answer texts for their width in the
 * real font.
 */
#include "platform/assets.hpp"

#include <gmock/gmock.h>

#include "app/images.hpp"
#include "platform/font.hpp"
#include "quiz/catalogue.hpp"
#include "quiz/content.hpp"
#include "quiz/tsv.hpp"
#include "support/scratch_folder.hpp"

namespace platform {
namespace {

struct BuiltAssets : testing::Test {
  Assets assets = Assets::ofThisProgram();
};

TEST_F(BuiltAssets, EveryPictureIsWhatItsNameSaysAndUnlikeAllOthers) {
  std::set<std::string> contents;
  std::size_t bytes = 0;
  for (int picture = 1; picture <= 356; ++picture) {
    const std::filesystem::path file = assets.image(quiz::pictureFile(picture), 1);
    SCOPED_TRACE(file);
    const std::string content = test::contentOf(file);
    // The first bytes reveal the true format, so a JPEG that was merely renamed to .png is found
    // out.
    EXPECT_TRUE(content.starts_with(file.extension() == ".png" ? "\x89PNG" : "\xff\xd8\xff"));
    EXPECT_TRUE(contents.insert(content).second);
    bytes += content.size();

    const Owned<SDL_Surface> image = loadImage(file);
    ASSERT_TRUE(image);
    EXPECT_GE(image->w, 1024);
    // Exactly 4:3, compared in whole numbers to avoid rounding: 1024 by 768 gives 3072 on both
    // sides.
    EXPECT_EQ(image->w * 3, image->h * 4);
  }
  EXPECT_LT(bytes, 30'000'000);
}

TEST_F(BuiltAssets, TheInterfaceIsNeverEnlargedUpTo4K) {
  for (const char* name : app::image::all) {
    const auto widthAt = [&](double scale) {
      // Zero stands for an image that could not be loaded, which the first check below turns into
      // a failure.
      const Owned<SDL_Surface> image = loadImage(assets.image(name, scale));
      return image ? image->w : 0;
    };
    ASSERT_GT(widthAt(1), 0) << name;
    // A scale between two sizes takes the larger one, so that the image is shrunk and never
    // stretched. At 3 the content, 1280 wide, fills the 3840 of a 4K screen.
    EXPECT_EQ(widthAt(1.5), 2 * widthAt(1)) << name;
    EXPECT_EQ(widthAt(3), 3 * widthAt(1)) << name;
  }
}

TEST_F(BuiltAssets, EveryLabelFitsTheFaceOfAnAnswerButton) {
  Font font(assets.font());
  const std::initializer_list<std::string_view> columns{"right", "decoy1", "decoy2", "decoy3"};
  for (const quiz::Row& row : quiz::readRows(quiz::content::catalogue, columns)) {
    for (const std::string_view column : columns) {
      const std::string label(row[column]);
      // The 0 turns wrapping off, so this is the width of the label on a single line.
      EXPECT_LE(font.render(label, engine::H / 27.5, 0)->w, 435) << label;
    }
  }
}

}  // namespace
}  // namespace platform
