/*
 * Checks the loading of the quiz's levels from two sides. The first tests load the built-in tables
 * and pin their contents with exact counts. The tests on `SmallTables` use a few rows instead: one
 * reads them as they stand, and another changes one thing at a time through `with` and expects the
 * loader to throw a given text. The last test drives `rollLayout` through its twelve rolls and
 * needs no table.
 */
#include "quiz/levels.hpp"

#include <gmock/gmock.h>

#include <list>
#include <map>
#include <set>
#include <tuple>

#include "quiz/content.hpp"
#include "quiz/question.hpp"

namespace quiz {
namespace {

using testing::ElementsAre;

// Keeps the order of the records and any repeats, which the checks with `ElementsAre` and the
// count of every picture depend on.
std::vector<int> picturesOf(const std::vector<QuestionRecord>& records) {
  std::vector<int> pictures;
  pictures.reserve(records.size());
  for (const QuestionRecord& record : records) pictures.push_back(record.picture);
  return pictures;
}

TEST(Levels, ThePictureLevelsAskTheFirst175PicturesOnceEach) {
  const Levels levels = loadLevels();
  ASSERT_EQ(levels.picture.size(), 35);
  // A multiset keeps repeats, so a picture asked twice counts 2. The 35 levels of 5 questions ask
  // 175 in all; with each number from 1 to 175 found once, no place is left for any other picture.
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
  // Holds each distinct pool once, as its ordered list of pictures. Levels 1 to 11 have 11 × 15 =
  // 165 slots but only 81 different lists, because a pool can serve several slots.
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
    // A level with pools has 15 × 10 = 150 places and normally as many different pictures. Level 3
    // has 133, so 17 of its places repeat a picture found elsewhere in the level. A level of
    // single pictures must show 15 different ones.
    EXPECT_EQ(pictures.size(), number == 3 ? 133 : 15 * poolSize);
    // `merge` moves elements out of `pictures`, so the size has to be checked before this.
    if (poolSize > 1) pooled.merge(pictures);
  }
  EXPECT_EQ(pools.size(), 81);
  EXPECT_EQ(pooled.size(), 356);
}

TEST(Levels, ThreeOfThemShowAVariantWithOneOtherDecoy) {
  const Catalogue catalogue(content::catalogue);
  std::vector<std::string> variants;
  // Compares each record with the catalogue's plain record of the picture and notes each label
  // that differs as scene, picture and label number, counted from 1. `119.3` is thus picture 119
  // with another `labels[2]`; since `labels[0]` is the right name, that is the second decoy.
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

TEST(Catalogue, ThePicturesOfADrawingShareTheirRightNameAndNoOtherDrawingHasIt) {
  const Catalogue catalogue(content::catalogue);
  ASSERT_EQ(catalogue.pictureCount(), 356);
  std::map<std::string_view, std::string_view> nameOfDrawing;
  std::map<std::string_view, std::string_view> drawingOfName;
  for (int picture = 1; picture <= catalogue.pictureCount(); ++picture) {
    const std::string_view drawing = catalogue.drawing(picture).name;
    const std::string_view name = catalogue.record(picture, "").labels[0];
    // `try_emplace` leaves an existing entry alone and returns it. The first picture of a drawing
    // is therefore compared with itself, and each later one with the name that the first one set.
    // This map catches one drawing with two names, the other map one name on two drawings.
    EXPECT_EQ(nameOfDrawing.try_emplace(drawing, name).first->second, name) << picture;
    EXPECT_EQ(drawingOfName.try_emplace(name, drawing).first->second, drawing) << picture;
  }
}

/// Tables of a few rows, which hold one of each thing that the tables can say.
struct SmallTables : testing::Test {
  static constexpr std::string_view catalogue =
      "picture\tright\tdecoy1\tdecoy2\tdecoy3\tonly_in\tdrawing\n"
      "1\tVolkswagen Beetle\tCitroen 2CV\tMorris Minor\tFiat 500\t\tvolkswagen-beetle\n"
      "2\tFerrari F40\tMcLaren F1\tJaguar XJ220\tPorsche 959\t\tferrari-f40\n"
      "3\tLada Niva\tSuzuki Jimny\tUAZ 469\tFiat Panda 4x4\t\tlada-niva\n"
      "3\tLada Niva\tSuzuki Jimny\tUAZ  469\tCitroen Méhari\tlevels/l1 levels/l2\tlada-niva\n"
      "4\tFord Mustang\tChevrolet Camaro\tDodge Dart\tAMC Javelin\t\tford-mustang\n"
      "5\tLada Niva\tSuzuki Jimny\tUAZ 469\tFiat Panda 4x4\t\tlada-niva\n"
      "6\tPorsche 911\tFerrari 308 GTS\tChevrolet Corvette\tLancia Montecarlo\t\tporsche-911\n";
  static constexpr std::string_view pictureLevels =
      "level\tadvert\tpictures\n"
      "1\tyes\t6 5 4 2 1\n";
  static constexpr std::string_view pools =
      "pool\tpictures\n"
      "p1\t1 2 3\n"
      "p2\t4 5 6\n";
  // One level of pools and one of single pictures, with 15 slots each. Both show picture 3, the
  // first through `p1` and the second in slots 3, 9 and 15, as the variant's `only_in` requires.
  static constexpr std::string_view timedLevels =
      "level\tcountdown\tslots\n"
      "1\tenglish\tp1 p2 p1 p2 p1 p2 p1 p2 p1 p2 p1 p2 p1 p2 p1\n"
      "2\ttranslated\t1 2 3 4 5 6 1 2 3 4 5 6 1 2 3\n";

  // The order of the braces must match that of the members of `Tables`. The names matter too,
  // because each refusal begins with one.
  static Tables sound() {
    return {{"content/catalogue.tsv", catalogue},
            {"content/picture-levels.tsv", pictureLevels},
            {"content/pools.tsv", pools},
            {"content/timed-levels.tsv", timedLevels}};
  }

  /// The tables with `from` replaced by `to` in one of them.
  Tables with(Table Tables::*table, std::string_view from, std::string_view to) {
    Tables tables = sound();
    // `text` in a `Table` is a view, so the changed copy is stored in the fixture, where it
    // outlives this call. The view is set again only after `replace`, which may move the
    // characters.
    std::string& text = changed.emplace_back((tables.*table).text);
    // Only the first match changes. `\t1 2` in the timed levels, for instance, hits the second
    // level, because the slots of the first begin with `p1`.
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
      ADD_FAILURE() << "There is no " << from;
    } else {
      text.replace(at, from.size(), to);
    }
    (tables.*table).text = text;
    return tables;
  }

  // A list does not move its elements as it grows. In a vector, growth could move a short string
  // together with its characters and leave earlier views pointing at freed memory.
  std::list<std::string> changed;
};

TEST_F(SmallTables, AreReadWithTheirVariantsPoolsAndLooks) {
  const Levels levels = loadLevels(sound());
  ASSERT_EQ(levels.picture.size(), 1);
  EXPECT_TRUE(levels.picture[0].isAdvertLevel);
  EXPECT_THAT(picturesOf(levels.picture[0].questions), ElementsAre(6, 5, 4, 2, 1));
  EXPECT_EQ(levels.picture[0].questions[1].labels[3], "Fiat Panda 4x4");

  ASSERT_EQ(levels.timed.size(), 2);
  EXPECT_FALSE(levels.timed[0].translatesCountdown);
  EXPECT_TRUE(levels.timed[1].translatesCountdown);
  EXPECT_TRUE(levels.timed[0].isPooled());
  EXPECT_THAT(picturesOf(levels.timed[0].slots[1]), ElementsAre(4, 5, 6));
  EXPECT_EQ(levels.timed[0].slots[0][2].labels[3], "Citroen Méhari");
  EXPECT_FALSE(levels.timed[1].isPooled());
  EXPECT_EQ(levels.timed[1].slots[2][0].labels[2], "UAZ  469");

  const Catalogue catalogue(sound().catalogue);
  EXPECT_EQ(catalogue.pictureCount(), 6);
  const Drawing& second = catalogue.drawing(5);
  // Picture 5 is the second picture of its drawing, after picture 3, whose variant row adds no
  // look. Its row is the seventh line, with the header and the variant counted.
  EXPECT_EQ(std::tuple(second.name, second.look, second.line), std::tuple("lada-niva", 2, 7));
  EXPECT_EQ(catalogue.drawing(3).look, 1);
}

// One fault at a time: `from` becomes `to` in one table, which is then refused in these words.
TEST_F(SmallTables, AFaultIsRefusedInOneLineThatNamesTheTableTheLineAndTheRule) {
  std::string moreLevels;
  for (int level = 2; level <= 36; ++level) {
    moreLevels += std::to_string(level) + "\tno\t1 2 3 4 5\n";
  }
  struct Fault {
    Table Tables::*table;
    std::string_view from;
    // A string of its own, unlike the views around it, because one entry joins `moreLevels` to a
    // literal; a view of that temporary would dangle once the array is built.
    std::string to;
    std::string_view refusal;
  };
  const Fault faults[] = {
      // The shape of a table.
      {&Tables::timedLevels, "\tslots\n", "\tslot\n",
       R"(content/timed-levels.tsv, line 1: there is no column "slots" among "level", "countdown", "slot")"},
      {&Tables::pools, "pool\tpictures", "pool\tpictures\tpool",
       R"(content/pools.tsv, line 1: there is more than one column "pool" among "pool", "pictures", "pool")"},
      {&Tables::pictureLevels, "1\tyes\t6", "1\tyes\t\t6",
       "content/picture-levels.tsv, line 2: the row has 4 fields, the header 3"},
      {&Tables::catalogue, "\t\tferrari-f40", "\tferrari-f40",
       "content/catalogue.tsv, line 3: the row has 6 fields, the header 7"},
      {&Tables::catalogue, "porsche-911\n", "porsche-911\n\n",
       "content/catalogue.tsv, line 9: the line is empty"},
      {&Tables::pools, "4 5 6\n", "4 5 6\r\n",
       R"(content/pools.tsv, line 3: pictures "4 5 6\x0D" holds a control character)"},
      // Numbers, words and lists.
      {&Tables::catalogue, "\n2\tFerrari", "\nx2\tFerrari",
       "content/catalogue.tsv, line 3: picture \"x2\" is not a number"},
      {&Tables::catalogue, "\n6\tPorsche", "\n1000\tPorsche",
       "content/catalogue.tsv, line 8: picture 1000 is not one from 1 to 999"},
      {&Tables::pictureLevels, "1\tyes", "1\t999",
       "content/picture-levels.tsv, line 2: advert is \"999\", not yes or no"},
      {&Tables::timedLevels, "1\tenglish", "1\tEnglish",
       "content/timed-levels.tsv, line 2: countdown is \"English\", not english or translated"},
      {&Tables::timedLevels, "p1 p2 p1 p2", "p1  p1 p2",
       "content/timed-levels.tsv, line 2: slots \"p1  p1 p2 p1 p2 p1 p2 p1 p2 p1 p2 p1 p2 p1\" "
       "has a doubled blank"},
      {&Tables::pictureLevels, "\t6 5", "\t 6 5",
       "content/picture-levels.tsv, line 2: pictures \" 6 5 4 2 1\" begins with a blank"},
      {&Tables::catalogue, "levels/l2\t", "levels/l2 \t",
       "content/catalogue.tsv, line 5: only_in \"levels/l1 levels/l2 \" ends with a blank"},
      // Labels and drawings.
      {&Tables::catalogue, "\tMcLaren F1", "\t McLaren F1",
       "content/catalogue.tsv, line 3: decoy1 \" McLaren F1\" has a blank at its end"},
      {&Tables::catalogue, "\tMcLaren F1", "\t\xff\xfe McLaren F1",
       R"(content/catalogue.tsv, line 3: decoy1 "\xFF\xFE McLaren F1" is not UTF-8)"},
      {&Tables::catalogue, "\tMcLaren F1", "\tMcLaren F1 Longtail GTR with a long tail",
       "content/catalogue.tsv, line 3: decoy1 \"McLaren F1 Longtail GTR with a long tail\" has "
       "40 characters, not 6 to 36"},
      {&Tables::catalogue, "\tMcLaren F1", "\t-1",
       "content/catalogue.tsv, line 3: decoy1 \"-1\" has 2 characters, not 6 to 36"},
      {&Tables::catalogue, "\tMcLaren F1", "\tMcLaren; F1",
       R"(content/catalogue.tsv, line 3: decoy1 "McLaren; F1" holds ";", which no label may)"},
      {&Tables::catalogue, "\tPorsche 959", "\tMcLaren F1",
       "content/catalogue.tsv, line 3: the four labels are not all different"},
      {&Tables::catalogue, "\tPorsche 959", "\tMcLaren  f1",
       R"(content/catalogue.tsv, line 3: decoy1 "McLaren F1" and decoy3 "McLaren  f1" look alike)"},
      {&Tables::catalogue, "\tMcLaren F1", "\tMcLaren\u00a0F1",
       R"(content/catalogue.tsv, line 3: decoy1 "McLaren\u00A0F1" holds "\u00A0", which no label may)"},
      {&Tables::catalogue, "\tferrari-f40", "\tart/ferrari-f40",
       "content/catalogue.tsv, line 3: drawing \"art/ferrari-f40\" is not a name of small "
       "letters, digits and hyphens"},
      {&Tables::catalogue, "levels/l2\tlada-niva", "levels/l2\tuaz-469",
       R"(content/catalogue.tsv, line 5: a variant's drawing is its picture's: "lada-niva")"},
      {&Tables::catalogue, "\n3\tLada Niva\tSuzuki Jimny\tUAZ  469",
       "\n3\tLada 4x4\tSuzuki Jimny\tUAZ  469",
       R"(content/catalogue.tsv, line 5: a variant's right name is its picture's: "Lada Niva")"},
      // Rows that belong together.
      {&Tables::catalogue, "\n2\tFerrari", "\n1\tFerrari",
       "content/catalogue.tsv, line 3: picture 1 has a row already"},
      {&Tables::catalogue, "levels/l1 levels/l2", "levels/l1 levels/l1",
       R"(content/catalogue.tsv, line 5: picture 3 has a row for "levels/l1" already)"},
      {&Tables::catalogue, "\n4\tFord", "\n7\tFord",
       "content/catalogue.tsv, line 7: picture 4 has no row of its own, but a later picture has"},
      {&Tables::catalogue, "\n3\tLada Niva\tSuzuki Jimny\tUAZ 469",
       "\n9\tLada Niva\tSuzuki Jimny\tUAZ 469",
       "content/catalogue.tsv, line 5: a variant of a picture without a row"},
      {&Tables::catalogue, "levels/l2\t", "levels/l3\t",
       R"(content/catalogue.tsv, line 5: only_in names no level: "levels/l3")"},
      {&Tables::catalogue, "levels/l2\t", "imglevels/levels1/l1\t",
       "content/catalogue.tsv, line 5: only_in names \"imglevels/levels1/l1\", which does not show "
       "picture 3"},
      {&Tables::pictureLevels, "\t6 5 4 2 1", "\t6 5 4 2 7",
       "content/picture-levels.tsv, line 2: the catalogue has no picture 7"},
      {&Tables::pictureLevels, "\t6 5 4 2 1", "\t6 5 4 2",
       "content/picture-levels.tsv, line 2: a picture level has 5 pictures, not 4"},
      {&Tables::pictureLevels, "\t6 5 4 2 1", "\t6 5 4 2 5",
       "content/picture-levels.tsv, line 2: the level shows picture 5 twice"},
      {&Tables::pictureLevels, "\t6 5 4 2 1", "\t6 5 4 2 99999999999",
       R"(content/picture-levels.tsv, line 2: pictures "99999999999" is out of range)"},
      {&Tables::pictureLevels, "1\tyes\t6 5 4 2 1\n", "",
       "content/picture-levels.tsv, line 1: there is no level under the header"},
      {&Tables::pictureLevels, "6 5 4 2 1\n", "6 5 4 2 1\n" + moreLevels,
       "content/picture-levels.tsv, line 37: there is room for 35 picture levels, no more"},
      {&Tables::timedLevels, "\n2\ttranslated", "\n3\ttranslated",
       "content/timed-levels.tsv, line 3: level 3 comes where level 2 belongs"},
      {&Tables::timedLevels, " 2 3\n", " 2\n",
       "content/timed-levels.tsv, line 3: a timed level has 15 slots, not 14"},
      {&Tables::timedLevels, "\t1 2", "\tp1 2",
       "content/timed-levels.tsv, line 3: slots mix pools and single pictures"},
      {&Tables::timedLevels, "\n2\ttranslated\t1 2 3 4 5 6 1 2 3 4 5 6 1 2 3\n", "\n",
       "content/catalogue.tsv, line 5: only_in names no level: \"levels/l2\""},
      {&Tables::timedLevels, "\t1 2", "\tq1 2",
       "content/timed-levels.tsv, line 3: slot \"q1\" is neither a pool nor a picture"},
      {&Tables::pools, "p1\t1 2 3", "p1\t", "content/pools.tsv, line 2: the pool has no pictures"},
      {&Tables::pools, "p1\t1 2 3", "p1\t1 2 1",
       "content/pools.tsv, line 2: the pool shows picture 1 twice"},
      {&Tables::pools, "p2\t", "p1\t", "content/pools.tsv, line 3: there is another pool p1"},
      {&Tables::pools, "p2\t", "2\t",
       "content/pools.tsv, line 3: pool \"2\" is not a name of a letter followed by letters and "
       "digits"},
  };
  for (const auto& [table, from, to, refusal] : faults) {
    SCOPED_TRACE(refusal);
    try {
      loadLevels(with(table, from, to));
      ADD_FAILURE() << "was not refused";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string_view(error.what()), refusal);
    }
  }
}

TEST(AnswerLayout, TheTwelveDifferAndPutEveryLabelInEverySlotEquallyOften) {
  std::set<AnswerLayout> layouts;
  std::array<std::array<int, 4>, 4> times{};
  for (int roll = 1; roll <= 12; ++roll) {
    // The lambda ignores its argument and returns the roll of this pass, so all twelve outcomes
    // are tried without chance.
    const AnswerLayout layout = rollLayout([&](int) { return roll; });
    EXPECT_THAT(layout, testing::UnorderedElementsAre(0, 1, 2, 3));
    layouts.insert(layout);
    // Counts by label, then by slot. Twelve layouts spread each label over four slots, so an even
    // spread is 12 / 4 = 3 in every cell. Twelve different layouts alone would not prove that, as
    // four labels can be ordered in 24 ways.
    for (std::size_t label = 0; label < 4; ++label) ++times.at(label).at(layout.at(label));
  }
  EXPECT_EQ(layouts.size(), 12);
  EXPECT_THAT(times, testing::Each(testing::Each(3)));
}

}  // namespace
}  // namespace quiz
