#include "quiz/catalogue.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "quiz/content.hpp"

namespace quiz {

std::string pictureFile(int picture) {
  const bool png = std::ranges::binary_search(content::pngPictures, picture);
  const std::string threeDigits = std::to_string(1000 + picture).substr(1);
  return std::string(pictureFolder) + threeDigits + (png ? ".png" : ".jpg");
}

Catalogue::Catalogue(const Table& table) : table_(table) {
  const auto rows = readRows(table, {"picture", "right", "decoy1", "decoy2", "decoy3", "only_in"});
  forEachRow(table, rows, [&](const Row& row) {
    const QuestionRecord record{toNumber(row["picture"]),
                                {row["right"], row["decoy1"], row["decoy2"], row["decoy3"]}};
    if (record.picture < 1) throw std::runtime_error("picture numbers begin at 1");
    if (std::set(record.labels.begin(), record.labels.end()).size() != answerCount) {
      throw std::runtime_error("the four labels are not all different");
    }
    auto scenes = split(row["only_in"], ' ');
    if (scenes.empty()) scenes.emplace_back();
    for (const std::string_view scene : scenes) {
      if (!entries_.try_emplace({record.picture, scene}, Entry{record, row.line}).second) {
        throw std::runtime_error("picture " + std::to_string(record.picture) + " has a row" +
                                 (scene.empty() ? "" : " for " + std::string(scene)) + " already");
      }
    }
  });

  for (const auto& [key, entry] : entries_) {
    const auto [picture, scene] = key;
    if (scene.empty() && picture != ++pictureCount_) {
      throw std::runtime_error(located(table, entry.line,
                                       "picture " + std::to_string(pictureCount_) +
                                           " has no row of its own, but a later picture has"));
    }
    if (!scene.empty() && !entries_.contains({picture, {}})) {
      throw std::runtime_error(located(table, entry.line, "a variant of a picture without a row"));
    }
  }
}

const QuestionRecord& Catalogue::record(int picture, std::string_view scene) const {
  auto found = entries_.find({picture, scene});
  if (found == entries_.end()) found = entries_.find({picture, {}});
  if (found == entries_.end()) {
    throw std::runtime_error("the catalogue has no picture " + std::to_string(picture));
  }
  return found->second.record;
}

void Catalogue::expectScenes(const std::function<bool(std::string_view)>& isScene) const {
  for (const auto& [key, entry] : entries_) {
    if (!key.second.empty() && !isScene(key.second)) {
      throw std::runtime_error(
          located(table_, entry.line, "only_in names no level: " + std::string(key.second)));
    }
  }
}

}  // namespace quiz
