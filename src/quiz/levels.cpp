/*
 * Builds the levels of both games from the four tables, through a Loader that lives for one call
 * of loadLevels. The loader makes the catalogue first and turns picture numbers into records by
 * way of it. Pools are read before the timed levels whose slots name them, and variants are
 * checked last, once it is known which scene shows which picture. A broken rule throws, so no
 * partly read set of levels comes back.
 */
#include "quiz/levels.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "quiz/content.hpp"
#include "quiz/score_table.hpp"

namespace quiz {
namespace {

/// A pool's name is told from a picture's number by its first letter.
void checkPoolName(std::string_view name) {
  // Slots rely on this: "12" could be a picture as well as a pool, while "A12" can only be a pool.
  if (!isMadeOf(name, {smallLetters, capitals, digits}) ||
      !isMadeOf(name.substr(0, 1), {smallLetters, capitals})) {
    throw std::runtime_error("pool " + quoted(name) +
                             " is not a name of a letter followed by letters and digits");
  }
}

/// Throws unless no picture comes twice.
void expectDifferent(const std::vector<QuestionRecord>& records, const std::string& where) {
  std::set<int> seen;
  for (const QuestionRecord& record : records) {
    if (!seen.insert(record.picture).second) {
      throw std::runtime_error(where + " shows picture " + std::to_string(record.picture) +
                               " twice");
    }
  }
}

/// Reads the level tables in turn, each with what the ones before it have given.
class Loader {
 public:
  explicit Loader(const Tables& tables) : tables_(tables), catalogue_(tables.catalogue) {}

  Levels load() {
    readPictureLevels();
    readPools();
    readTimedLevels();
    expectVariantsShown();
    return std::move(levels_);
  }

 private:
  /// The records of a list of picture numbers, as the scene shows them.
  std::vector<QuestionRecord> recordsOf(std::string_view column,
                                        const std::vector<std::string_view>& pictures,
                                        std::string_view scene) const {
    std::vector<QuestionRecord> records;
    records.reserve(pictures.size());
    for (const std::string_view picture : pictures) {
      int number = 0;
      try {
        number = toNumber(picture);
      } catch (const std::runtime_error& fault) {
        throw std::runtime_error(std::string(column) + ' ' + fault.what());
      }
      // Stands outside the try, so an unknown picture keeps the catalogue's own message without
      // the column.
      records.push_back(catalogue_.record(number, scene));
    }
    return records;
  }

  void readPictureLevels() {
    const Table& table = tables_.pictureLevels;
    forEachRow(table, readRows(table, {"level", "advert", "pictures"}), [&](const Row& row) {
      const int number = levelNumber(row, levels_.picture.size());
      // levelNumber has tied the number to the count of levels read, so a row for level 36 stops
      // here.
      if (number > mostPictureLevels) {
        throw std::runtime_error("there is room for " + std::to_string(mostPictureLevels) +
                                 " picture levels, no more");
      }
      const bool isAdvertLevel = row.word("advert", {"yes", "no"}) == "yes";
      // The catalogue finds variants by this exact text, so it must match what only_in says.
      const std::string scene = "imglevels/levels1/l" + std::to_string(number);
      auto questions = recordsOf("pictures", row.list("pictures"), scene);
      if (questions.size() != picturesPerLevel) {
        throw std::runtime_error("a picture level has " + std::to_string(picturesPerLevel) +
                                 " pictures, not " + std::to_string(questions.size()));
      }
      expectDifferent(questions, "the level");
      levels_.picture.push_back({.number = number,
                                 .scene = scene,
                                 .isAdvertLevel = isAdvertLevel,
                                 .questions = std::move(questions)});
    });
    expectSome(table, levels_.picture.size());
  }

  void readPools() {
    const Table& table = tables_.pools;
    forEachRow(table, readRows(table, {"pool", "pictures"}), [&](const Row& row) {
      checkPoolName(row["pool"]);
      const auto pictures = row.list("pictures");
      // Looked up under no scene, to prove that the pictures exist and differ. The records are
      // then dropped: variants depend on the level, so pools_ keeps the numbers and
      // readTimedLevels looks them up again for its own scene.
      const auto records = recordsOf("pictures", pictures, {});
      if (records.empty()) throw std::runtime_error("the pool has no pictures");
      expectDifferent(records, "the pool");
      if (!pools_.try_emplace(row["pool"], pictures).second) {
        throw std::runtime_error("there is another pool " + std::string(row["pool"]));
      }
    });
  }

  void readTimedLevels() {
    const Table& table = tables_.timedLevels;
    forEachRow(table, readRows(table, {"level", "countdown", "slots"}), [&](const Row& row) {
      const int number = levelNumber(row, levels_.timed.size());
      TimedLevel level{
          .scene = "levels/l" + std::to_string(number),
          .translatesCountdown = row.word("countdown", {"english", "translated"}) == "translated"};
      // A slot names a pool or a single picture, and a level draws all from pools or none.
      std::set<bool> pooled;
      for (const std::string_view slot : row.list("slots")) {
        const auto pool = pools_.find(slot);
        // Gathers true for a pool and false for a single picture, so a level that mixes them ends
        // with a set of size 2.
        pooled.insert(pool != pools_.end());
        if (pool != pools_.end()) {
          level.slots.push_back(recordsOf("slots", pool->second, level.scene));
        } else if (isMadeOf(slot, {digits})) {
          // A list of one sends a single picture through the same lookup and yields a pool of one
          // record.
          level.slots.push_back(recordsOf("slots", {slot}, level.scene));
        } else {
          throw std::runtime_error("slot " + quoted(slot) + " is neither a pool nor a picture");
        }
      }
      if (pooled.size() > 1) throw std::runtime_error("slots mix pools and single pictures");
      // There must be one slot for each stake. This also refuses a level without slots, which the
      // check for mixing lets through.
      if (level.slots.size() != score::stakes.size()) {
        throw std::runtime_error("a timed level has " + std::to_string(score::stakes.size()) +
                                 " slots, not " + std::to_string(level.slots.size()));
      }
      levels_.timed.push_back(std::move(level));
    });
    expectSome(table, levels_.timed.size());
  }

  void expectVariantsShown() const {
    // The keys are views of the scene strings inside levels_, so levels_ must stay unchanged until
    // expectScenes returns.
    std::map<std::string_view, std::set<int>> shown;
    const auto show = [&](std::string_view scene, const std::vector<QuestionRecord>& records) {
      for (const QuestionRecord& record : records) shown[scene].insert(record.picture);
    };
    for (const PictureLevel& level : levels_.picture) show(level.scene, level.questions);
    for (const TimedLevel& level : levels_.timed) {
      // The whole of a pool counts as shown, since any of its pictures may be drawn.
      for (const Pool& pool : level.slots) show(level.scene, pool);
    }
    catalogue_.expectScenes(shown);
  }

  /// Levels are numbered in the order of their rows, from 1.
  static int levelNumber(const Row& row, std::size_t count) {
    const int number = row.number("level");
    // With two levels stored the next row must say 3, so a gap, a repeat or a swapped row is
    // refused. The callers store a level after each accepted row, which keeps the count in step.
    if (number != static_cast<int>(count) + 1) {
      throw std::runtime_error("level " + std::to_string(number) + " comes where level " +
                               std::to_string(count + 1) + " belongs");
    }
    return number;
  }

  /// A game of no levels could not be played.
  static void expectSome(const Table& table, std::size_t levels) {
    if (levels == 0) {
      throw std::runtime_error(located(table, 1, "there is no level under the header"));
    }
  }

  // A reference will do: the loader does not outlive the call of loadLevels, and a default
  // argument lasts until that call is over.
  const Tables& tables_;
  const Catalogue catalogue_;
  std::map<std::string_view, std::vector<std::string_view>> pools_;
  Levels levels_;
};

}  // namespace

Tables builtInTables() {
  return {content::catalogue, content::pictureLevels, content::pools, content::timedLevels};
}

// The labels in the result are views of the tables' text, which must outlive it.
Levels loadLevels(const Tables& tables) { return Loader(tables).load(); }

}  // namespace quiz
