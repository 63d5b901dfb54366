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

// One fault at a time, planted in a copy of the tables: `from` becomes `to` in one of them.
TEST(Tables, AFaultIsRefusedInOneLineThatNamesTheTableTheLineAndTheRule) {
  struct Fault {
    Table Tables::*table;
    std::string_view from, to, refusal;
  };
  const Fault faults[] = {
      {&Tables::pools, "p01\t137 140 143 146 149 152 155 158 161 164\n", "p01\t\n",
       "content/pools.tsv, line 2: the pool has no pictures"},
      {&Tables::pools, "\np02\t", "\np01\t",
       "content/pools.tsv, line 3: there is another pool p01"},
      {&Tables::timedLevels, "p14 p15\n", "p14\n",
       "content/timed-levels.tsv, line 2: a timed level has 15 slots, not 14"},
      {&Tables::timedLevels, "p01 p02", "p01 q02",
       "content/timed-levels.tsv, line 2: slot q02 is neither a pool nor a picture"},
      {&Tables::timedLevels, "\n2\ttranslated", "\n3\ttranslated",
       "content/timed-levels.tsv, line 3: level 3 comes where level 2 belongs"},
      {&Tables::timedLevels, "\tslots\n", "\tslot\n",
       "content/timed-levels.tsv, line 1: there is no column \"slots\""},
      {&Tables::pictureLevels, "1\tno\t005 004", "1\tno\t357 004",
       "content/picture-levels.tsv, line 2: the catalogue has no picture 357"},
      {&Tables::pictureLevels, "1\tno\t005 004", "1\tno\t004",
       "content/picture-levels.tsv, line 2: a picture level has 5 pictures, not 4"},
      {&Tables::pictureLevels, "1\tno\t005", "1\tno\t\t005",
       "content/picture-levels.tsv, line 2: the row has 4 fields, the header 3"},
      {&Tables::pictureLevels, "170 169 168 167 166\n", "170 169 168 167 166\n36\tno\t1 2 3 4 5\n",
       "content/picture-levels.tsv, line 37: there is room for 35 picture levels, no more"},
      {&Tables::catalogue, "\n001\t",
       "\n001\tBeetle\tCitroen 2CV\tMorris Minor\tFiat 500\t\tbeetle\n001\t",
       "content/catalogue.tsv, line 3: picture 1 has a row already"},
      {&Tables::catalogue, "\n100\tToyota Supra\t", "\n099\tToyota Supra\t",
       "content/catalogue.tsv, line 101: picture 99 has a row already"},
      {&Tables::catalogue, "\n100\tToyota Supra\t", "\nx100\tToyota Supra\t",
       "content/catalogue.tsv, line 101: \"x100\" is not a number"},
      {&Tables::catalogue, "\n100\tToyota Supra\t", "\n400\tToyota Supra\t",
       "content/catalogue.tsv, line 102: picture 100 has no row of its own, but a later picture "
       "has"},
      {&Tables::catalogue, "Toyota Supra\tMazda RX-7", "Toyota Supra\tToyota Supra",
       "content/catalogue.tsv, line 101: the four labels are not all different"},
      {&Tables::catalogue, "levels/l31 levels/l41", "levels/l31 levels/l42",
       "content/catalogue.tsv, line 161: only_in names no level: levels/l42"},
  };
  for (const auto& [table, from, to, refusal] : faults) {
    SCOPED_TRACE(refusal);
    Tables tables = builtInTables();
    std::string text((tables.*table).text);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), to);
    (tables.*table).text = text;
    try {
      loadLevels(tables);
      ADD_FAILURE() << "was not refused";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string_view(error.what()), refusal);
    }
  }
  EXPECT_EQ(Catalogue(content::catalogue).pictureCount(), 356);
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
