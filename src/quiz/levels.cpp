#include "quiz/levels.hpp"

#include <algorithm>
#include <stdexcept>

#include "quiz/content.hpp"
#include "quiz/score_table.hpp"

namespace quiz {
namespace {

/// Levels are numbered in the order of their rows, from 1.
int levelNumber(const Row& row, std::size_t count) {
  const int number = toNumber(row["level"]);
  if (number != static_cast<int>(count) + 1) {
    throw std::runtime_error("level " + std::to_string(number) + " comes where level " +
                             std::to_string(count + 1) + " belongs");
  }
  return number;
}

}  // namespace

Tables builtInTables() {
  return {content::catalogue, content::pictureLevels, content::pools, content::timedLevels};
}

Levels loadLevels(const Tables& tables) {
  const Catalogue catalogue(tables.catalogue);
  const auto recordsOf = [&](std::string_view pictures, std::string_view scene) {
    std::vector<QuestionRecord> records;
    for (const std::string_view picture : split(pictures, ' ')) {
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
        const std::string scene = "imglevels/levels1/l" + std::to_string(number);
        auto questions = recordsOf(row["pictures"], scene);
        if (questions.size() != picturesPerLevel) {
          throw std::runtime_error("a picture level has " + std::to_string(picturesPerLevel) +
                                   " pictures, not " + std::to_string(questions.size()));
        }
        levels.picture.push_back({.number = number,
                                  .scene = scene,
                                  .isAdvertLevel = row["advert"] == "yes",
                                  .questions = std::move(questions)});
      });

  std::map<std::string_view, std::string_view> pools;
  const Table& poolTable = tables.pools;
  forEachRow(poolTable, readRows(poolTable, {"pool", "pictures"}), [&](const Row& row) {
    if (recordsOf(row["pictures"], {}).empty()) {
      throw std::runtime_error("the pool has no pictures");
    }
    if (!pools.try_emplace(row["pool"], row["pictures"]).second) {
      throw std::runtime_error("there is another pool " + std::string(row["pool"]));
    }
  });

  const Table& timedLevels = tables.timedLevels;
  forEachRow(
      timedLevels, readRows(timedLevels, {"level", "countdown", "slots"}), [&](const Row& row) {
        const int number = levelNumber(row, levels.timed.size());
        TimedLevel level{.scene = "levels/l" + std::to_string(number),
                         .translatesCountdown = row["countdown"] == "translated"};
        // A slot names a pool or a single picture.
        for (const std::string_view slot : split(row["slots"], ' ')) {
          const auto pool = pools.find(slot);
          if (pool == pools.end() &&
              !std::ranges::all_of(slot, [](char c) { return c >= '0' && c <= '9'; })) {
            throw std::runtime_error("slot " + std::string(slot) +
                                     " is neither a pool nor a picture");
          }
          level.slots.push_back(recordsOf(pool != pools.end() ? pool->second : slot, level.scene));
        }
        if (level.slots.size() != score::stakes.size()) {
          throw std::runtime_error("a timed level has " + std::to_string(score::stakes.size()) +
                                   " slots, not " + std::to_string(level.slots.size()));
        }
        levels.timed.push_back(std::move(level));
      });

  catalogue.expectScenes([&](std::string_view scene) {
    const auto named = [&](const auto& level) { return level.scene == scene; };
    return std::ranges::any_of(levels.picture, named) || std::ranges::any_of(levels.timed, named);
  });
  return levels;
}

}  // namespace quiz
