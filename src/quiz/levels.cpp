#include "quiz/levels.hpp"

#include "quiz/content.hpp"
#include "quiz/tsv.hpp"

namespace quiz {

Levels loadLevels() {
  const Catalogue catalogue(content::catalogue);
  const auto recordsOf = [&](std::string_view pictures, std::string_view scene) {
    std::vector<QuestionRecord> records;
    for (const std::string_view picture : split(pictures, ' ')) {
      records.push_back(catalogue.record(toNumber(picture), scene));
    }
    return records;
  };

  Levels levels;
  for (const Row& row : readRows(content::pictureLevels)) {
    const std::string scene = "imglevels/levels1/l" + std::string(row.at("level"));
    levels.picture.push_back({.number = toNumber(row.at("level")),
                              .scene = scene,
                              .isAdvertLevel = row.at("advert") == "yes",
                              .questions = recordsOf(row.at("pictures"), scene)});
  }

  std::map<std::string_view, std::string_view> pools;
  for (const Row& row : readRows(content::pools)) pools[row.at("pool")] = row.at("pictures");

  for (const Row& row : readRows(content::timedLevels)) {
    TimedLevel level{.scene = "levels/l" + std::string(row.at("level")),
                     .translatesCountdown = row.at("countdown") == "translated"};
    // A slot names a pool or a single picture.
    for (const std::string_view slot : split(row.at("slots"), ' ')) {
      level.slots.push_back(recordsOf(pools.contains(slot) ? pools.at(slot) : slot, level.scene));
    }
    levels.timed.push_back(std::move(level));
  }
  return levels;
}

}  // namespace quiz
