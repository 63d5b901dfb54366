/*
 * Checks that Progress, TimedRecord and loadTexts keep good data when documents are damaged,
 * unreadable or unwritable, by comparing what the objects report with the files and the log of
 * saves.
 */
#include "state/records.hpp"

#include <gmock/gmock.h>

#include "support/fakes.hpp"

namespace state {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

struct RecordsTest : testing::Test {
  test::MemoryDocuments documents;
};

// Constructing a TimedRecord is enough to repair the file. The last four texts are valid JSON, but
// not objects.
TEST_F(RecordsTest, AFileThatIsNoJsonObjectIsReplacedByTheDefault) {
  for (const char* text : {"", "{\"hs\": 9", "\xff\xfe", "9", "[9]", "\"hs\"", "null"}) {
    documents.files["best.txt"] = text;
    EXPECT_EQ(TimedRecord(documents).highScore(), 0) << text;
    EXPECT_EQ(documents.json("best.txt"), json({{"hs", 0}, {"last", 0}, {"cor", 0}})) << text;
  }
}

// 4.0 counts as 4; a string, a fraction, a number beyond int, null and a missing key read as 0.
// The save turns 7 keys into 71, adding defaults and keeping `mine`.
TEST_F(RecordsTest, AMissingOrMistypedKeyTakesItsDefaultAndAllOthersAreKept) {
  documents.files["user.txt"] =
      R"({"l1":4.0, "l2":"5", "l3":4.5, "l4":1e30, "l5":null, "l70":2, "mine":[1,{"a":2}]})";
  Progress user(documents);
  EXPECT_THAT(documents.log, IsEmpty());
  EXPECT_EQ(user.bestOf(1), 4);
  for (int level = 2; level <= 6; ++level) EXPECT_EQ(user.bestOf(level), 0) << level;

  user.record(2, 3);
  const json saved = documents.json("user.txt");
  EXPECT_EQ(saved.size(), 71);
  EXPECT_EQ(saved["l2"], 3);
  EXPECT_EQ(saved["l70"], 2);
  EXPECT_EQ(saved["mine"], json::parse(R"([1,{"a":2}])"));
}

TEST_F(RecordsTest, AFileThatCannotBeReadIsLeftAloneAndLosesNoBestOnceItCan) {
  documents.files = {{"user.txt", R"({"l1":5, "l3":4})"},
                     {"best.txt", R"({"hs":30000, "last":9000})"}};
  documents.unreadable = {"user.txt", "best.txt"};
  Progress user(documents);
  TimedRecord best(documents);
  // Nothing is saved while the file is unreadable, as that would wipe out its unseen bests.
  user.record(1, 4);
  user.record(2, 4);
  EXPECT_EQ(user.bestOf(1), 4);
  EXPECT_THAT(documents.log, IsEmpty());

  documents.unreadable.clear();
  // This save merges memory and file by the higher value: level 1 gets max(4, 5) = 5, level 2
  // keeps 4 from memory, level 3 takes 4 from the file.
  user.record(4, 1);
  best.record(1800, 2);
  const json saved = documents.json("user.txt");
  EXPECT_THAT((std::vector<int>{saved["l1"], saved["l2"], saved["l3"], saved["l4"]}),
              ElementsAre(5, 4, 4, 1));
  EXPECT_EQ(documents.json("best.txt"), json({{"hs", 30000}, {"last", 1800}, {"cor", 2}}));
}

TEST_F(RecordsTest, OnlyAHigherResultReplacesABest) {
  documents.files = {{"user.txt", R"({"l1":3})"}, {"best.txt", R"({"hs":25000})"}};
  Progress user(documents);
  TimedRecord best(documents);
  user.record(1, 3);
  user.record(1, 2);
  best.record(25000, 14);
  EXPECT_EQ(user.bestOf(1), 3);
  // Neither result for level 1 is saved. A timed result that ties still is, because last and cor
  // follow the latest attempt.
  EXPECT_THAT(documents.log, ElementsAre("save best.txt"));

  best.record(25700, 15);
  best.record(1800, 2);
  EXPECT_EQ(documents.json("best.txt"), json({{"hs", 25700}, {"last", 1800}, {"cor", 2}}));
}

TEST_F(RecordsTest, ANewBestSurvivesASaveOrAReadBackThatFails) {
  Progress user(documents);
  TimedRecord best(documents);
  documents.writable = false;
  user.record(1, 4);
  best.record(1800, 2);
  EXPECT_EQ(user.bestOf(1), 4);
  EXPECT_EQ(best.highScore(), 1800);

  documents.writable = true;
  int result = 0;
  // Both damaged saves report success, so the bests must come from memory and not from what is
  // read back.
  for (const char* damage : {"{\"l", "{}"}) {
    documents.damage = damage;
    user.record(2, ++result);
    best.record(2000 + result, 3);
    EXPECT_EQ(user.bestOf(1), 4);
    EXPECT_EQ(user.bestOf(2), result);
    EXPECT_EQ(best.highScore(), 2000 + result);
  }
}

TEST_F(RecordsTest, StoredTextsPrevailAndBuiltInOnesFillTheGaps) {
  // A number where a text belongs counts as a gap, like a missing key.
  documents.files["lang3.txt"] = R"({"l1":"Stufen", "l4":7})";
  const Texts stored = loadTexts(documents, Language::German);
  EXPECT_EQ(stored.levels, "Stufen");
  EXPECT_EQ(stored.mistakes, "Fehler: ");
  EXPECT_EQ(stored.menu, " Menü");
  EXPECT_EQ(loadTexts(documents, Language::Ukrainian).picture, "Зображення № ");
  EXPECT_THAT(documents.log, IsEmpty());
}

}  // namespace
}  // namespace state
