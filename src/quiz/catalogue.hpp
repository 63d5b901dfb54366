#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "quiz/tsv.hpp"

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
  /// The records point into the table's text, which must outlive them. Throws, naming the line,
  /// unless the pictures are numbered from 1 without a gap, each with one row of its own and four
  /// different labels.
  explicit Catalogue(const Table& table);

  /// The picture's record as the level with this scene name shows it.
  const QuestionRecord& record(int picture, std::string_view scene) const;
  /// The pictures are numbered from 1 to this.
  int pictureCount() const { return pictureCount_; }

  /// Throws, naming the line, if a variant is for a scene that is not one.
  void expectScenes(const std::function<bool(std::string_view)>& isScene) const;

 private:
  struct Entry {
    QuestionRecord record;
    std::size_t line = 0;
  };

  Table table_;
  /// By picture and scene name, which is empty for the record that all other levels show.
  std::map<std::pair<int, std::string_view>, Entry> entries_;
  int pictureCount_ = 0;
};

}  // namespace quiz
