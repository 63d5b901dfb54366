#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace quiz {

inline constexpr std::size_t answerCount = 4;

/// A picture and its answers. The first label is the right one: by its place, never by its text.
struct QuestionRecord {
  int picture = 0;
  std::array<std::string_view, answerCount> labels;
};

inline constexpr std::string_view pictureFolder = "img/levels1/";

/// The image of a picture number, such as "img/levels1/005.jpg".
std::string pictureFile(int picture);

/// The question record of every picture, and the variants that some levels show in its place.
class Catalogue {
 public:
  /// The records point into `table`, which must outlive them.
  explicit Catalogue(std::string_view table);

  /// The picture's record as the level with this scene name shows it.
  const QuestionRecord& record(int picture, std::string_view scene) const;

 private:
  /// By picture and scene name, which is empty for the record that all other levels show.
  std::map<std::pair<int, std::string_view>, QuestionRecord> records_;
};

}  // namespace quiz
