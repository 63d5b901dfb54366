/*
 * Keeps the player's results and settings in three JSON files, with Table doing the reading and
 * writing. Before a result is recorded, the numbers in the file are taken in, so a better one
 * stored there is not lowered.
 */
#include "state/records.hpp"

namespace state {
namespace {

constexpr auto highScoreKey = "hs";
constexpr auto lastScoreKey = "last";
constexpr auto lastRightAnswersKey = "cor";
constexpr auto languageKey = "lang";

std::string levelKey(int level) { return 'l' + std::to_string(level); }

Table::Values noProgress() {
  Table::Values values;
  // Each level needs its default here: Table looks keys up with at(), so a level outside 1 to 70
  // throws std::out_of_range.
  for (int level = 1; level <= Progress::storedLevels; ++level) values[levelKey(level)] = 0;
  return values;
}

}  // namespace

Progress::Progress(engine::Documents& documents) : table_(documents, "user.txt", noProgress()) {
  table_.loadOrCreate();
}

int Progress::bestOf(int level) const { return table_.number(levelKey(level)); }

void Progress::record(int level, int rightAnswers) {
  table_.catchUp();
  if (rightAnswers <= bestOf(level)) return;
  table_.set(levelKey(level), rightAnswers);
  table_.saveAndReadBack();
}

TimedRecord::TimedRecord(engine::Documents& documents)
    : table_(documents, "best.txt",
             {{highScoreKey, 0}, {lastScoreKey, 0}, {lastRightAnswersKey, 0}}) {
  table_.loadOrCreate();
}

int TimedRecord::highScore() const { return table_.number(highScoreKey); }
int TimedRecord::lastScore() const { return table_.number(lastScoreKey); }
int TimedRecord::lastRightAnswers() const { return table_.number(lastRightAnswersKey); }

void TimedRecord::record(int score, int rightAnswers) {
  table_.catchUp();
  table_.set(lastRightAnswersKey, rightAnswers);
  table_.set(lastScoreKey, score);
  // Saved apart from the best, so that the last result is stored even when it beats nothing.
  table_.save();
  if (score <= highScore()) return;
  table_.set(highScoreKey, score);
  table_.saveAndReadBack();
}

Settings::Settings(engine::Documents& documents)
    : table_(documents, "sett.txt", {{languageKey, 0}}) {
  table_.loadOrCreate();
}

// The default 0 is no language's number, so it gives none, as does a number above 4.
std::optional<Language> Settings::language() const {
  for (const Language language : languages) {
    if (static_cast<int>(language) == table_.number(languageKey)) return language;
  }
  return std::nullopt;
}

void Settings::choose(Language language) {
  // Refreshes the members carried along and tells save whether the file can be read.
  table_.load();
  table_.set(languageKey, static_cast<int>(language));
  table_.save();
}

}  // namespace state
