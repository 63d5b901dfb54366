#include "quiz/levels.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "quiz/content.hpp"
#include "quiz/score_table.hpp"

namespace quiz {
namespace {

/// Levels are numbered in the order of their rows, from 1.
int levelNumber(const Row& row, std::size_t count) {
  const int number = row.number("level");
  if (number != static_cast<int>(count) + 1) {
    throw std::runtime_error("level " + std::to_string(number) + " comes where level " +
                             std::to_string(count + 1) + " belongs");
  }
  return number;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

/// A pool's name is told from a picture's number by its first letter.
void checkPoolName(std::string_view name) {
  const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (name.empty() || !letter(name.front()) ||
      !std::ranges::all_of(name, [&](char c) { return letter(c) || isDigit(c); })) {
    throw std::runtime_error("pool " + quoted(name) +
                             " is not a name of a letter followed by letters and digits");
  }
}

}  // namespace

Tables builtInTables() {
  return {content::catalogue, content::pictureLevels, content::pools, content::timedLevels};
}

Levels loadLevels(const Tables& tables) {
  const Catalogue catalogue(tables.catalogue);
  const auto recordsOf = [&](const std::vector<std::string_view>& pictures,
                             std::string_view scene) {
    std::vector<QuestionRecord> records;
    records.reserve(pictures.size());
    for (const std::string_view picture : pictures) {
      records.push_back(catalogue.record(toNumber(picture), scene));
    }
    return records;
  };

  Levels levels;
  const Table& pictureLevels = tables.pictureLevels;
  forEachRow(
      pictureLevels, readRows(pictureLevels, {"level", "advert", "pictures"}), [&](const Row& row) {
        const int number = levelNumber(row, levels.picture.size());
        if (number > mostPictureLevels) {
          throw std::runtime_error("there is room for " + std::to_string(mostPictureLevels) +
                                   " picture levels, no more");
        }
        const bool isAdvertLevel = row.word("advert", {"yes", "no"}) == "yes";
        const std::string scene = "imglevels/levels1/l" + std::to_string(number);
        auto questions = recordsOf(row.list("pictures"), scene);
        if (questions.size() != picturesPerLevel) {
          throw std::runtime_error("a picture level has " + std::to_string(picturesPerLevel) +
                                   " pictures, not " + std::to_string(questions.size()));
        }
        levels.picture.push_back({.number = number,
                                  .scene = scene,
                                  .isAdvertLevel = isAdvertLevel,
                                  .questions = std::move(questions)});
      });

  std::map<std::string_view, std::vector<std::string_view>> pools;
  const Table& poolTable = tables.pools;
  forEachRow(poolTable, readRows(poolTable, {"pool", "pictures"}), [&](const Row& row) {
    checkPoolName(row["pool"]);
    const auto pictures = row.list("pictures");
    if (recordsOf(pictures, {}).empty()) throw std::runtime_error("the pool has no pictures");
    if (!pools.try_emplace(row["pool"], pictures).second) {
      throw std::runtime_error("there is another pool " + std::string(row["pool"]));
    }
  });

  const Table& timedLevels = tables.timedLevels;
  forEachRow(
      timedLevels, readRows(timedLevels, {"level", "countdown", "slots"}), [&](const Row& row) {
        const int number = levelNumber(row, levels.timed.size());
        TimedLevel level{.scene = "levels/l" + std::to_string(number),
                         .translatesCountdown =
                             row.word("countdown", {"english", "translated"}) == "translated"};
        // A slot names a pool or a single picture.
        for (const std::string_view slot : row.list("slots")) {
          const auto pool = pools.find(slot);
          if (pool != pools.end()) {
            level.slots.push_back(recordsOf(pool->second, level.scene));
          } else if (std::ranges::all_of(slot, isDigit)) {
            level.slots.push_back(recordsOf({slot}, level.scene));
          } else {
            throw std::runtime_error("slot " + quoted(slot) + " is neither a pool nor a picture");
          }
        }
        if (level.slots.size() != score::stakes.size()) {
          throw std::runtime_error("a timed level has " + std::to_string(score::stakes.size()) +
                                   " slots, not " + std::to_string(level.slots.size()));
        }
        levels.timed.push_back(std::move(level));
      });

  std::map<std::string_view, std::set<int>> shown;
  const auto show = [&](std::string_view scene, const std::vector<QuestionRecord>& records) {
    for (const QuestionRecord& record : records) shown[scene].insert(record.picture);
  };
  for (const PictureLevel& level : levels.picture) show(level.scene, level.questions);
  for (const TimedLevel& level : levels.timed) {
    for (const Pool& pool : level.slots) show(level.scene, pool);
  }
  catalogue.expectScenes(shown);
  return levels;
}

}  // namespace quiz
