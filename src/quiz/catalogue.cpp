#include "quiz/catalogue.hpp"

#include <algorithm>
#include <stdexcept>

#include "quiz/content.hpp"
#include "quiz/tsv.hpp"

namespace quiz {

std::string pictureFile(int picture) {
  const bool png = std::ranges::binary_search(content::pngPictures, picture);
  const std::string threeDigits = std::to_string(1000 + picture).substr(1);
  return std::string(pictureFolder) + threeDigits + (png ? ".png" : ".jpg");
}

Catalogue::Catalogue(std::string_view table) {
  for (const Row& row : readRows(table)) {
    const QuestionRecord record{
        toNumber(row.at("picture")),
        {row.at("right"), row.at("decoy1"), row.at("decoy2"), row.at("decoy3")}};
    const auto scenes = split(row.at("only_in"), ' ');
    if (scenes.empty()) records_[{record.picture, {}}] = record;
    for (const std::string_view scene : scenes) records_[{record.picture, scene}] = record;
  }
}

const QuestionRecord& Catalogue::record(int picture, std::string_view scene) const {
  auto found = records_.find({picture, scene});
  if (found == records_.end()) found = records_.find({picture, {}});
  if (found == records_.end()) {
    throw std::runtime_error("the catalogue has no picture " + std::to_string(picture));
  }
  return found->second;
}

}  // namespace quiz
