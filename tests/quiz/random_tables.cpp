// Makes one random change at a time to a copy of one of the four tables, as a careless contributor
// might, and reads the tables as the game and the build do. Each change must be refused in one line
// that names a table, a line of it and the rule, or load with every rule holding, which is checked
// here from the text of the tables on its own terms.
//
// Usage: random_tables [RUNS] [SEED]

#include <algorithm>
#include <iostream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "quiz/levels.hpp"
#include "quiz/score_table.hpp"

namespace {

using Lines = std::vector<std::string>;

// Splits at every separator. `std::getline` drops an empty last piece, which suits the newline
// that ends a table, so `a\nb\n` gives two lines. For tabs and blanks the last branch puts it
// back: `a\t` gives `a` and an empty field. An empty text gives no pieces at all, not one empty
// piece.
Lines cut(const std::string& text, char separator) {
  Lines pieces;
  std::string piece;
  std::istringstream stream(text);
  while (std::getline(stream, piece, separator)) pieces.push_back(piece);
  if (!text.empty() && text.back() == separator && separator != '\n') pieces.emplace_back();
  return pieces;
}

// Puts separators between the pieces only, so whoever joins lines adds the final newline again.
std::string joined(const Lines& pieces, char separator) {
  std::string text;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    text += (i > 0 ? std::string(1, separator) : "") + pieces[i];
  }
  return text;
}

/// Values that a careful contributor would never write into a field, or only into another one.
// clang-format off
const std::vector<std::string> oddValues{
    // Numbers
    "", " ", "0", "-1", "+5", "1e3", "0x10", "999", "1000", "2147483648", "99999999999",
    // Words and names
    "yes", "no", "english", "translated", "p01", "p99", "q02", "levels/l1", "levels/l99",
    "imglevels/levels1/l1", "imglevels/levels1/l36", "lada-niva", "porsche-911", "Porsche-911",
    "-x", "../cars/x",
    // Lists
    "p01  p02", "p01 ", " p01", "1 2 3 4 5", "001 002 003 004",
    // Labels
    "Aston Martin", "Aston  Martin", " Aston Martin", "Aston Martin ", "Citroen Méhari",
    "\xc3\xa9t\xc3\xa9 car", "A very long name of a car, longer than 36",
    // Bytes
    "a;b", "\"", "\xff\xfe", "\r", "x\ty"};
// clang-format on

/// Bytes that slip into a text unseen: a NUL, a carriage return, a byte order mark, a no-break
/// space, a soft hyphen, a lone byte of UTF-8 and a letter that looks Latin.
const std::vector<std::string> strayBytes{std::string(1, '\0'), "\r",   "\xef\xbb\xbf", "\xc2\xa0",
                                          "\xc2\xad",           "\xc3", "\xd0\xb0"};

/// One random change to a table's text, and a few words on what it was.
class Changer {
 public:
  explicit Changer(std::mt19937& random) : random_(random) {}

  // Works on copies and returns the changed text. The text needs at least one line, and the line
  // picked must not be empty, because `cut` gives no field for it. Cases that touch whole lines,
  // and the one that cuts the text short, return at once; the others edit `value` or `fields`, and
  // the code after the switch joins the line again.
  std::string change(const std::string& text, const std::vector<std::string>& fieldsElsewhere) {
    Lines lines = cut(text, '\n');
    const std::size_t line = pick(lines.size());
    Lines fields = cut(lines[line], '\t');
    const std::size_t field = pick(fields.size());
    std::string& value = fields[field];
    const auto at = [&] {
      return "line " + std::to_string(line + 1) + ", field " + std::to_string(field + 1);
    };

    switch (pick(10)) {
      case 0:
        said_ = "deleted line " + std::to_string(line + 1);
        lines.erase(lines.begin() + static_cast<long>(line));
        return joined(lines, '\n') + '\n';
      case 1:
        said_ = "doubled line " + std::to_string(line + 1);
        lines.insert(lines.begin() + static_cast<long>(line), lines[line]);
        return joined(lines, '\n') + '\n';
      case 2: {
        // The same line can come up twice; the table is then unchanged and has to load.
        const std::size_t other = pick(lines.size());
        said_ = "swapped lines " + std::to_string(line + 1) + " and " + std::to_string(other + 1);
        std::swap(lines[line], lines[other]);
        return joined(lines, '\n') + '\n';
      }
      case 3:
        value = pick(2) == 0 ? oddValues[pick(oddValues.size())]
                             : fieldsElsewhere[pick(fieldsElsewhere.size())];
        said_ = at() + " set to \"" + value + '"';
        break;
      case 4:
        // A line with one field has no tab to drop, so a change is drawn afresh, of any kind.
        if (fields.size() < 2) return change(text, fieldsElsewhere);
        {
          // The last field has no tab after it, so it counts as the one before: of 3 fields, index
          // 2 becomes 1 and the last two are merged. After the erase below, `value` may refer to a
          // removed element and must not be used.
          const std::size_t first = std::min(field, fields.size() - 2);
          said_ = "dropped the tab after field " + std::to_string(first + 1) + " of line " +
                  std::to_string(line + 1);
          fields[first] += fields[first + 1];
          fields.erase(fields.begin() + static_cast<long>(first) + 1);
          break;
        }
      case 5:
        said_ = "added a tab in " + at();
        value.insert(pick(value.size() + 1), 1, '\t');
        break;
      case 6: {
        // Takes the first blank from a random position on. In `Fiat 500`, position 2 finds the
        // blank at 4 and doubles it, whereas position 6 finds none, and a blank is added at the
        // end instead.
        const std::size_t blank = value.find(' ', pick(value.size() + 1));
        said_ = "doubled a blank in " + at();
        value.insert(blank == std::string::npos ? value.size() : blank, 1, ' ');
        break;
      }
      case 7:
        said_ = "put a blank at an end of " + at();
        value.insert(pick(2) == 0 ? 0 : value.size(), 1, ' ');
        break;
      case 8: {
        const std::string& stray = strayBytes[pick(strayBytes.size())];
        said_ = "put " + quiz::quoted(stray) + " into " + at();
        value.insert(pick(value.size() + 1), stray);
        break;
      }
      default: {
        // Ranges from 0, which leaves nothing, to the full size, which leaves the text as it was.
        // This is the one change that can take away the final newline.
        const std::size_t length = pick(text.size() + 1);
        said_ = "cut the file short after " + std::to_string(length) + " bytes";
        return text.substr(0, length);
      }
    }
    lines[line] = joined(fields, '\t');
    return joined(lines, '\n') + '\n';
  }

  const std::string& said() const { return said_; }

 private:
  // The upper bound of the distribution is inclusive, hence `count - 1`. That would wrap to the
  // largest value for a count of 0, so 0 is answered without a draw.
  std::size_t pick(std::size_t count) {
    return count == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, count - 1)(random_);
  }

  std::mt19937& random_;
  std::string said_;
};

// The shapes that the rules give a field, written here apart from the loader.
const std::regex list("([^ ]+( [^ ]+)*)?");
const std::regex number("[0-9]+");
const std::string character = "(?:[A-Za-z0-9'./:-]|\xc3\xa9)";
// The first and last characters are not blanks, with 4 to 34 characters between them, so a label
// has 6 to 36 in all. An `é` is two bytes but counts once, because `character` groups them.
const std::regex label(character + "(?:" + character + "| ){4,34}" + character);
const std::regex drawingName("[a-z0-9][a-z0-9-]*");
// Begins with a letter, so a pool's name can never match `number`, and a slot is either one or the
// other.
const std::regex poolName("[A-Za-z][A-Za-z0-9]*");
const std::regex control(R"([\x00-\x1f\x7f])");
const std::regex printable("(?:[ -~]|\xc3\xa9)*");

/// A label as a player sees it: with one blank for several, and without case.
std::string lookOf(const std::string& label) {
  std::string look = std::regex_replace(label, std::regex(" +"), " ");
  std::ranges::transform(look, look.begin(), [](char c) { return std::tolower(c); });
  return look;
}

std::set<int> picturesOf(const std::vector<quiz::QuestionRecord>& records) {
  std::set<int> pictures;
  for (const quiz::QuestionRecord& record : records) pictures.insert(record.picture);
  return pictures;
}

// The tests run left to right: `std::stoul` sees only digits, and at most 8 of them, so it neither
// throws nor overflows. Both limits are inclusive; callers pass the same number twice to demand
// exactly that one.
bool isNumber(const std::string& text, std::size_t least, std::size_t most) {
  return std::regex_match(text, number) && text.size() < 9 && std::stoul(text) >= least &&
         std::stoul(text) <= most;
}

/// Every rule that the tables keep, checked from their text, here without the loader, on tables
/// that loaded.
class Rules {
 public:
  // The constructor does all the work, and its order counts: `checkCatalogue` fills `catalogue_`
  // and `own_`, which `checkShown` reads, and `checkPools` fills `poolNames_`, which
  // `checkTimedLevels` reads.
  Rules(const quiz::Tables& tables, const quiz::Levels& levels) {
    checkCatalogue(tables.catalogue);
    checkPictureLevels(tables.pictureLevels, levels.picture);
    checkPools(tables.pools);
    checkTimedLevels(tables.timedLevels, levels.timed);
    checkShown(levels);
  }

  /// Those that do not hold.
  const std::vector<std::string>& broken() const { return broken_; }

 private:
  using Row = std::map<std::string, std::string>;

  // Notes a broken rule and goes on, so the code after it cannot take the rule for granted. Hence
  // the `std::min` limits and the `at` calls, which throw `std::out_of_range` for a missing
  // column; `main` reports that as a fault.
  void expect(bool holds, const std::string& rule) {
    if (!holds) broken_.push_back(rule);
  }

  // Keys each row by column name, so the checks do not depend on the order of the columns. Too few
  // fields leave the last columns out of the map; extra fields are dropped after the rule is
  // noted.
  std::vector<Row> rowsOf(const quiz::Table& table) {
    const Lines lines = cut(std::string(table.text), '\n');
    const Lines header = cut(lines.at(0), '\t');
    expect(std::set(header.begin(), header.end()).size() == header.size(), "one column a name");
    std::vector<Row> rows;
    for (std::size_t line = 1; line < lines.size(); ++line) {
      const Lines fields = cut(lines[line], '\t');
      expect(fields.size() == header.size(), "a row fits the header");
      Row& row = rows.emplace_back();
      for (std::size_t i = 0; i < std::min(fields.size(), header.size()); ++i) {
        expect(!std::regex_search(fields[i], control), "no control characters");
        row[header[i]] = fields[i];
      }
    }
    return rows;
  }

  void checkCatalogue(const quiz::Table& table) {
    catalogue_ = rowsOf(table);
    for (const Row& row : catalogue_) {
      expect(isNumber(row.at("picture"), 1, quiz::mostPictures), "a picture from 1 to 999");
      std::set<std::string> looks;
      for (const char* column : {"right", "decoy1", "decoy2", "decoy3"}) {
        expect(std::regex_match(row.at(column), label), "a label: " + row.at(column));
        looks.insert(lookOf(row.at(column)));
      }
      expect(looks.size() == quiz::answerCount, "four labels that look different");
      expect(std::regex_match(row.at("only_in"), list), "only_in is a list");
      expect(std::regex_match(row.at("drawing"), drawingName), "a drawing's name");
      // A row without `only_in` is the picture's own; the others are variants. The pointer stays
      // good because `catalogue_` is complete by now and never grows again.
      if (row.at("only_in").empty()) own_[std::stoi(row.at("picture"))] = &row;
    }

    // As the build reads it.
    const quiz::Catalogue read(table);
    expect(read.pictureCount() == static_cast<int>(own_.size()), "the pictures are counted");
    std::map<std::string, int> looks;
    int expected = 0;
    for (const auto& [picture, row] : own_) {
      expect(picture == ++expected, "the pictures are numbered from 1 without a gap");
      const quiz::Drawing& drawing = read.drawing(picture);
      expect(drawing.name == row->at("drawing"), "the picture's own drawing");
      // A new entry starts at 0, so the first picture of a drawing must have look 1 and the next
      // one look 2.
      expect(drawing.look == ++looks[row->at("drawing")], "the looks of a drawing are counted");
    }
    for (const Row& row : catalogue_) {
      const auto found = own_.find(std::stoi(row.at("picture")));
      expect(found != own_.end() && found->second->at("drawing") == row.at("drawing") &&
                 found->second->at("right") == row.at("right"),
             "a variant has the drawing and the right name of a picture of its own");
    }
  }

  void checkPictureLevels(const quiz::Table& table, const std::vector<quiz::PictureLevel>& read) {
    const auto rows = rowsOf(table);
    expect(read.size() == rows.size() && !read.empty() && read.size() <= 35,
           "1 to 35 picture levels");
    for (std::size_t i = 0; i < std::min(read.size(), rows.size()); ++i) {
      const Row& row = rows[i];
      expect(isNumber(row.at("level"), i + 1, i + 1), "picture levels numbered from 1");
      expect(row.at("advert") == "yes" || row.at("advert") == "no", "advert is yes or no");
      expect(read[i].isAdvertLevel == (row.at("advert") == "yes"), "the advert is as written");
      expect(std::regex_match(row.at("pictures"), list), "pictures is a list");
      expect(picturesOf(read[i].questions).size() == quiz::picturesPerLevel,
             "five different pictures a level");
    }
  }

  void checkPools(const quiz::Table& table) {
    for (const Row& row : rowsOf(table)) {
      expect(std::regex_match(row.at("pool"), poolName), "a pool's name");
      expect(poolNames_.insert(row.at("pool")).second, "one pool of a name");
      const Lines pictures = cut(row.at("pictures"), ' ');
      expect(std::regex_match(row.at("pictures"), list) && !pictures.empty() &&
                 std::set(pictures.begin(), pictures.end()).size() == pictures.size(),
             "a pool is a list of different pictures");
    }
  }

  void checkTimedLevels(const quiz::Table& table, const std::vector<quiz::TimedLevel>& read) {
    const auto rows = rowsOf(table);
    expect(read.size() == rows.size() && !read.empty(), "every timed level, and one at least");
    for (std::size_t i = 0; i < std::min(read.size(), rows.size()); ++i) {
      const Row& row = rows[i];
      expect(isNumber(row.at("level"), i + 1, i + 1), "timed levels numbered from 1");
      const std::string& countdown = row.at("countdown");
      expect(countdown == "english" || countdown == "translated", "english or translated");
      expect(read[i].translatesCountdown == (countdown == "translated"),
             "the countdown as written");
      expect(std::regex_match(row.at("slots"), list), "slots is a list");
      std::set<bool> pooled;
      for (const std::string& slot : cut(row.at("slots"), ' ')) {
        expect(poolNames_.contains(slot) || std::regex_match(slot, number), "a pool or a picture");
        pooled.insert(poolNames_.contains(slot));
      }
      // Both kinds in one level give 2 elements and no slots give 0, so only an unmixed list with
      // something in it gives 1.
      expect(pooled.size() == 1, "slots all pools or all pictures");
      expect(read[i].slots.size() == quiz::score::stakes.size(), "fifteen slots");
    }
  }

  void checkShown(const quiz::Levels& levels) {
    std::map<std::string, std::set<int>> shown;
    const auto show = [&](const std::string& scene, const std::vector<quiz::QuestionRecord>& pool) {
      expect(!pool.empty(), "no slot is empty");
      for (const quiz::QuestionRecord& record : pool) {
        expect(own_.contains(record.picture), "a picture of the catalogue");
        shown[scene].insert(record.picture);
      }
    };
    for (const quiz::PictureLevel& level : levels.picture) show(level.scene, level.questions);
    for (const quiz::TimedLevel& level : levels.timed) {
      for (const quiz::Pool& pool : level.slots) show(level.scene, pool);
    }
    for (const Row& row : catalogue_) {
      for (const std::string& scene : cut(row.at("only_in"), ' ')) {
        // `shown[scene]` makes an empty set for a level that does not exist, so an unknown scene
        // breaks the rule here instead of throwing. An empty `only_in` yields no scenes, so a
        // picture's own row is passed over.
        expect(shown[scene].contains(std::stoi(row.at("picture"))), "a level shows its variant");
      }
    }
  }

  std::vector<std::string> broken_;
  std::vector<Row> catalogue_;
  std::map<int, const Row*> own_;
  std::set<std::string> poolNames_;
};

/// What is wrong with a refusal, if anything: it is one line, "TABLE, line N: RULE".
std::string faultOfRefusal(const quiz::Tables& tables, const std::string& refusal) {
  // The table named need not be the one changed: a deleted timed level can come to light in the
  // catalogue's `only_in`. All four are therefore tried.
  for (const quiz::Table* table :
       {&tables.catalogue, &tables.pictureLevels, &tables.pools, &tables.timedLevels}) {
    const std::string prefix = std::string(table->name) + ", line ";
    if (!refusal.starts_with(prefix)) continue;
    std::size_t end = 0;
    const std::string rest = refusal.substr(prefix.size());
    // `std::stol` would throw without digits and would accept a sign or leading blanks, so the
    // first character is checked before. Without a digit the number is 0, which the range check
    // below turns down.
    const long line =
        std::isdigit(static_cast<unsigned char>(rest.front())) != 0 ? std::stol(rest, &end) : 0;
    // One more than the newlines, which counts a last line that lacks its newline and also admits
    // the empty line after a final one: `a\nb\n` allows 1 to 3.
    const auto lines = static_cast<long>(std::ranges::count(table->text, '\n') + 1);
    if (line < 1 || line > lines) return "it names a line that the table does not have";
    // After the digits come a colon, a blank and at least one more character: for `12: x`, `end`
    // is 2 and the size must reach 5.
    if (!rest.substr(end).starts_with(": ") || rest.size() < end + 3) return "it names no rule";
    if (!std::regex_match(refusal, printable)) {
      return "it is not one line of printable ASCII and é";
    }
    return {};
  }
  return "it names no table";
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::stoi(argv[1]) : 300;
  const unsigned seed = argc > 2 ? static_cast<unsigned>(std::stoul(argv[2])) : 1;
  std::mt19937 random(seed);
  Changer changer(random);

  const quiz::Tables builtIn = quiz::builtInTables();
  std::vector<std::string> fieldsElsewhere;
  for (const quiz::Table* table :
       {&builtIn.catalogue, &builtIn.pictureLevels, &builtIn.pools, &builtIn.timedLevels}) {
    for (const std::string& line : cut(std::string(table->text), '\n')) {
      for (const std::string& field : cut(line, '\t')) fieldsElsewhere.push_back(field);
    }
  }

  int refused = 0;
  int faults = 0;
  for (int run = 1; run <= runs; ++run) {
    // Each run starts from the built-in tables again, so changes do not pile up.
    quiz::Tables tables = builtIn;
    quiz::Table* tableOf[] = {&tables.catalogue, &tables.pictureLevels, &tables.pools,
                              &tables.timedLevels};
    quiz::Table& table = *tableOf[std::uniform_int_distribution(0, 3)(random)];
    const std::string text = changer.change(std::string(table.text), fieldsElsewhere);
    // `table.text` is a view of the local `text`, which lives to the end of this run and so covers
    // the loading, the rules and the check of a refusal.
    table.text = text;

    std::string fault;
    try {
      const quiz::Levels levels = quiz::loadLevels(tables);
      const Rules rules(tables, levels);
      if (!rules.broken().empty()) {
        fault = "it loaded, but this does not hold: " + rules.broken()[0];
      }
    } catch (const std::runtime_error& refusal) {
      ++refused;
      fault = faultOfRefusal(tables, refusal.what());
      if (!fault.empty()) fault += ": " + std::string(refusal.what());
    } catch (const std::exception& error) {
      // `std::out_of_range` and `std::invalid_argument` are not runtime errors, so what `at` or
      // `std::stoi` throws inside `Rules` ends here and not among the refusals.
      fault = std::string("it threw ") + error.what();
    }
    if (!fault.empty()) {
      ++faults;
      // The generator runs on from run to run, so a fault is met again by repeating the seed with
      // at least this many runs.
      std::cout << "seed " << seed << ", run " << run << ", " << table.name << ", "
                << changer.said() << ": " << fault << '\n';
    }
  }
  std::cout << runs << " tables with one change: " << refused << " refused in one line, "
            << runs - refused - faults << " loaded with every rule holding, " << faults
            << " neither\n";
  return faults == 0 ? 0 : 1;
}
