/*
 * Turns the rows of the catalogue table into a map from picture and scene to a checked question
 * record. The constructor checks the rows one at a time, then countPictures walks the sorted map
 * for the rules that span rows. Lookups fall back from a scene to the picture's own entry, which
 * has an empty scene. That fallback would hide a variant filed under a wrong scene, so
 * expectScenes compares the variants with the scenes that exist.
 */
#include "quiz/catalogue.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "quiz/content.hpp"

namespace quiz {
namespace {

constexpr std::size_t shortestLabel = 6;
constexpr std::size_t longestLabel = 36;

bool mayStandInLabel(std::string_view character) {
  return character == "\u00e9" || isMadeOf(character, {smallLetters, capitals, digits, " '-./:"});
}

/// A drawing is a file of art/cars, so its name is kept to what every file system takes.
void checkDrawingName(std::string_view name) {
  if (!isMadeOf(name, {smallLetters, digits, "-"}) || name.front() == '-') {
    throw std::runtime_error("drawing " + quoted(name) +
                             " is not a name of small letters, digits and hyphens");
  }
}

constexpr std::array labelColumns{"right", "decoy1", "decoy2", "decoy3"};

/// A label as it looks on a button: blanks that follow each other read as one, and the case of a
/// letter is easily missed.
std::string folded(std::string_view label) {
  std::string result;
  // The bytes of é lie outside A to Z and pass through unchanged; "Big  Car" becomes "big car".
  for (const char c : label) {
    if (c == ' ' && result.ends_with(' ')) continue;
    result += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return result;
}

/// A row's picture and labels, which must keep their rules.
QuestionRecord recordOf(const Row& row) {
  QuestionRecord record{row.number("picture")};
  if (record.picture < 1 || record.picture > mostPictures) {
    throw std::runtime_error("picture " + std::to_string(record.picture) +
                             " is not one from 1 to " + std::to_string(mostPictures));
  }
  for (std::size_t i = 0; i < answerCount; ++i) {
    record.labels.at(i) = row[labelColumns.at(i)];
    try {
      checkLabel(record.labels.at(i));
    } catch (const std::runtime_error& fault) {
      throw std::runtime_error(std::string(labelColumns.at(i)) + ' ' + fault.what());
    }
  }
  // The set compares text, so a repeated label leaves it with fewer than four members. Labels that
  // differ in case or blanks get past it and are caught below.
  if (std::set(record.labels.begin(), record.labels.end()).size() != answerCount) {
    throw std::runtime_error("the four labels are not all different");
  }
  for (std::size_t i = 0; i < answerCount; ++i) {
    for (std::size_t j = i + 1; j < answerCount; ++j) {
      if (folded(record.labels.at(i)) != folded(record.labels.at(j))) continue;
      throw std::runtime_error(std::string(labelColumns.at(i)) + ' ' + quoted(record.labels.at(i)) +
                               " and " + labelColumns.at(j) + ' ' + quoted(record.labels.at(j)) +
                               " look alike");
    }
  }
  return record;
}

}  // namespace

std::string pictureFile(int picture) {
  const bool png = std::ranges::binary_search(content::pngPictures, picture);
  // Adding 1000 pads with zeros: 5 gives "1005", and without its first digit "005". Picture 1000
  // would come out as "000", so numbers must stay within mostPictures.
  const std::string threeDigits = std::to_string(1000 + picture).substr(1);
  return std::string(pictureFolder) + threeDigits + (png ? ".png" : ".jpg");
}

void checkLabel(std::string_view label) {
  const auto fault = [&](std::string_view what) {
    return std::runtime_error(quoted(label) + ' ' + std::string(what));
  };
  const auto pieces = characters(label);
  if (!pieces) throw fault("is not UTF-8");
  // Counts characters and not bytes, so é is one towards the limits although UTF-8 gives it two
  // bytes.
  if (pieces->size() < shortestLabel || pieces->size() > longestLabel) {
    throw fault("has " + std::to_string(pieces->size()) + " characters, not " +
                std::to_string(shortestLabel) + " to " + std::to_string(longestLabel));
  }
  // The length check has turned away an empty label by now, so there is a first and a last
  // character to read.
  if (label.front() == ' ' || label.back() == ' ') throw fault("has a blank at its end");
  const auto stray = std::ranges::find_if_not(*pieces, mayStandInLabel);
  if (stray != pieces->end()) throw fault("holds " + quoted(*stray) + ", which no label may");
}

Catalogue::Catalogue(const Table& table) : table_(table) {
  const auto rows = readRows(table, {"picture", labelColumns[0], labelColumns[1], labelColumns[2],
                                     labelColumns[3], "only_in", "drawing"});
  forEachRow(table, rows, [&](const Row& row) {
    const QuestionRecord record = recordOf(row);
    checkDrawingName(row["drawing"]);
    auto scenes = row.list("only_in");
    // A row without only_in is the picture's own and goes in under the empty scene; one that names
    // two scenes makes two entries with the same record.
    if (scenes.empty()) scenes.emplace_back();
    for (const std::string_view scene : scenes) {
      const Entry entry{record, {.name = row["drawing"], .line = row.line}};
      // try_emplace leaves an existing entry untouched and reports false, so a second row for the
      // same picture and scene is refused rather than silently dropped.
      if (!entries_.try_emplace({record.picture, scene}, entry).second) {
        throw std::runtime_error("picture " + std::to_string(record.picture) + " has a row" +
                                 (scene.empty() ? "" : " for " + quoted(scene)) + " already");
      }
    }
  });
  countPictures();
}

// Runs once, after the last row is in, because the gap check and the looks depend on the order of
// the full map, not on that of the rows.
void Catalogue::countPictures() {
  std::map<std::string_view, int> looks;
  // A picture's own entry comes before its variants.
  for (auto& item : entries_) {
    const auto [picture, scene] = item.first;
    Entry& entry = item.second;
    const auto fault = [&](const std::string& what) {
      return std::runtime_error(located(table_, entry.drawing.line, what));
    };
    if (scene.empty()) {
      // Own entries come in ascending order, so the count must keep step with them. With pictures
      // 1, 2 and 4 the third raises it to 3, which is not 4, and the message names the missing 3.
      if (picture != ++pictureCount_) {
        throw fault("picture " + std::to_string(pictureCount_) +
                    " has no row of its own, but a later picture has");
      }
      // A name not met before starts at 0, so pictures 2 and 5 of one drawing get looks 1 and 2.
      // Variants do not reach this line and use up no look.
      entry.drawing.look = ++looks[entry.drawing.name];
      continue;
    }
    const auto own = entries_.find({picture, {}});
    if (own == entries_.end()) throw fault("a variant of a picture without a row");
    if (entry.record.labels[0] != own->second.record.labels[0]) {
      throw fault("a variant's right name is its picture's: " +
                  quoted(own->second.record.labels[0]));
    }
    if (entry.drawing.name != own->second.drawing.name) {
      throw fault("a variant's drawing is its picture's: " + quoted(own->second.drawing.name));
    }
    entry.drawing.look = own->second.drawing.look;
  }
}

const Catalogue::Entry& Catalogue::entry(int picture, std::string_view scene) const {
  auto found = entries_.find({picture, scene});
  if (found == entries_.end()) found = entries_.find({picture, {}});
  if (found == entries_.end()) {
    throw std::runtime_error("the catalogue has no picture " + std::to_string(picture));
  }
  return found->second;
}

const QuestionRecord& Catalogue::record(int picture, std::string_view scene) const {
  return entry(picture, scene).record;
}

const Drawing& Catalogue::drawing(int picture) const { return entry(picture, {}).drawing; }

void Catalogue::expectScenes(
    const std::map<std::string_view, std::set<int>>& picturesByScene) const {
  for (const auto& item : entries_) {
    const auto [picture, scene] = item.first;
    const Entry& entry = item.second;
    if (scene.empty()) continue;
    const auto fault = [&](const std::string& what) {
      return std::runtime_error(located(table_, entry.drawing.line, what));
    };
    const auto shown = picturesByScene.find(scene);
    if (shown == picturesByScene.end()) {
      throw fault("only_in names no level: " + quoted(scene));
    }
    // A scene may exist and still not show the picture; the variant would then have no effect.
    if (!shown->second.contains(picture)) {
      throw fault("only_in names " + quoted(scene) + ", which does not show picture " +
                  std::to_string(picture));
    }
  }
}

}  // namespace quiz
