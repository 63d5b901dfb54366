#include "quiz/levels.hpp"

#include <gmock/gmock.h>

#include <set>

#include "quiz/content.hpp"
#include "quiz/question.hpp"

namespace quiz {
namespace {

using testing::ElementsAre;

std::vector<int> picturesOf(const std::vector<QuestionRecord>& records) {
  std::vector<int> pictures;
  pictures.reserve(records.size());
  for (const QuestionRecord& record : records) pictures.push_back(record.picture);
  return pictures;
}

TEST(Levels, ThePictureLevelsAskTheFirst175PicturesOnceEach) {
  const Levels levels = loadLevels();
  ASSERT_EQ(levels.picture.size(), 35);
  std::multiset<int> asked;
  for (const PictureLevel& level : levels.picture) {
    EXPECT_EQ(level.questions.size(), 5) << level.scene;
    for (const int picture : picturesOf(level.questions)) asked.insert(picture);
  }
  for (int picture = 1; picture <= 175; ++picture) EXPECT_EQ(asked.count(picture), 1) << picture;
  EXPECT_THAT(picturesOf(levels.picture[13].questions), ElementsAre(19, 18, 17, 20, 16));
}

TEST(Levels, ThePoolsCoverEveryPictureAndOnlyTimedLevel3CanRepeatOne) {
  const Levels levels = loadLevels();
  ASSERT_EQ(levels.timed.size(), 41);
  std::set<std::vector<int>> pools;
  std::set<int> pooled;
  for (int number = 1; number <= 41; ++number) {
    SCOPED_TRACE(number);
    const TimedLevel& level = levels.timed[number - 1];
    const std::size_t poolSize = number <= 11 ? 10 : 1;
    std::set<int> pictures;
    ASSERT_EQ(level.slots.size(), 15);
    for (const Pool& pool : level.slots) {
      EXPECT_EQ(pool.size(), poolSize);
      for (const int picture : picturesOf(pool)) pictures.insert(picture);
      if (poolSize > 1) pools.insert(picturesOf(pool));
    }
    EXPECT_EQ(pictures.size(), number == 3 ? 133 : 15 * poolSize);
    if (poolSize > 1) pooled.merge(pictures);
  }
  EXPECT_EQ(pools.size(), 81);
  EXPECT_EQ(pooled.size(), 356);
}

TEST(Levels, ThreeOfThemShowAVariantWithOneOtherDecoy) {
  const Catalogue catalogue(content::catalogue);
  std::vector<std::string> variants;
  const auto compare = [&](const std::string& scene, const std::vector<QuestionRecord>& records) {
    for (const auto& [picture, labels] : records) {
      for (std::size_t i = 0; i < answerCount; ++i) {
        if (labels.at(i) == catalogue.record(picture, "").labels.at(i)) continue;
        variants.push_back(scene + ' ' + std::to_string(picture) + '.' + std::to_string(i + 1));
      }
    }
  };
  const Levels levels = loadLevels();
  for (const PictureLevel& level : levels.picture) compare(level.scene, level.questions);
  for (const TimedLevel& level : levels.timed) {
    for (const Pool& pool : level.slots) compare(level.scene, pool);
  }
  EXPECT_THAT(variants,
              ElementsAre("imglevels/levels1/l25 119.3", "levels/l31 158.2", "levels/l41 158.2"));
}

TEST(Catalogue, EveryPictureHasFourDifferentLabels) {
  const Catalogue catalogue(content::catalogue);
  for (int picture = 1; picture <= 356; ++picture) {
    const auto& labels = catalogue.record(picture, "").labels;
    EXPECT_EQ(std::set(labels.begin(), labels.end()).size(), 4) << picture;
    EXPECT_THAT(labels, testing::Each(testing::SizeIs(testing::Ge(6)))) << picture;
  }
}

TEST(Catalogue, AFaultyTableIsRefused) {
  const std::string header = "picture\tright\tdecoy1\tdecoy2\tdecoy3\tonly_in\n";
  EXPECT_THROW(Catalogue(header + "001\ta\tb\tc\td\n"), std::runtime_error);
  EXPECT_THROW(Catalogue(header + "1x\ta\tb\tc\td\t\n"), std::runtime_error);
  EXPECT_THROW(Catalogue(header + "001\ta\tb\tc\td\t\n").record(2, ""), std::runtime_error);
}

TEST(AnswerLayout, TheTwelveDifferAndPutEveryLabelInEverySlotEquallyOften) {
  std::set<AnswerLayout> layouts;
  std::array<std::array<int, 4>, 4> times{};
  for (int roll = 1; roll <= 12; ++roll) {
    const AnswerLayout layout = rollLayout([&](int) { return roll; });
    EXPECT_THAT(layout, testing::UnorderedElementsAre(0, 1, 2, 3));
    layouts.insert(layout);
    for (std::size_t label = 0; label < 4; ++label) ++times.at(label).at(layout.at(label));
  }
  EXPECT_EQ(layouts.size(), 12);
  EXPECT_THAT(times, testing::Each(testing::Each(3)));
}

}  // namespace
}  // namespace quiz
