#pragma once

#include <array>
#include <map>
#include <set>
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
/// Picture files are named with three digits.
inline constexpr int mostPictures = 999;

/// The image of a picture number, such as "img/levels1/005.jpg".
std::string pictureFile(int picture);

/// What every label keeps to, so that it fits its button in every font: 6 to 36 characters of
/// Latin letters, digits, blanks, apostrophes, hyphens, full stops, slashes, colons and é, in
/// UTF-8, and no blank at either end. Throws, naming the fault, if it breaks that.
void checkLabel(std::string_view label);

/// Where a picture comes from: the drawing that its row names, and which of the drawing's looks
/// it shows, counted from 1 in the order of the pictures.
struct Drawing {
  std::string_view name;
  int look = 1;
  std::size_t line = 0;  ///< The picture's own row.
};

/// The question record of every picture, and the variants that some levels show in its place.
class Catalogue {
 public:
  /// The records point into the table's text, which must outlive them. Throws, naming the line and
  /// the rule, unless the pictures are numbered from 1 without a gap, each with one row of its own,
  /// four different labels and the name of a drawing.
  explicit Catalogue(const Table& table);

  /// The picture's record as the level with this scene name shows it.
  const QuestionRecord& record(int picture, std::string_view scene) const;
  const Drawing& drawing(int picture) const;
  /// The pictures are numbered from 1 to this.
  int pictureCount() const { return pictureCount_; }

  /// Throws, naming the line, unless the scene of each variant is one that shows its picture.
  void expectScenes(const std::map<std::string_view, std::set<int>>& picturesByScene) const;

 private:
  struct Entry {
    QuestionRecord record;
    Drawing drawing;
  };

  /// Numbers the pictures and their looks, and ties each variant to its picture.
  void countPictures();
  const Entry& entry(int picture, std::string_view scene) const;

  Table table_;
  /// By picture and scene name, which is empty for the record that all other levels show.
  std::map<std::pair<int, std::string_view>, Entry> entries_;
  int pictureCount_ = 0;
};

}  // namespace quiz
