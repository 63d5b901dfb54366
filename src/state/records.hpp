#pragma once

#include <optional>

#include "state/language.hpp"
#include "state/table.hpp"

// Each record loads or creates its file when it is made, and saves every change at once. A change
// that cannot be saved still holds for the rest of the run.

namespace state {

/// The most right answers that each picture level has had: `user.txt`.
class Progress {
 public:
  /// The file has room for twice the levels that there are.
  static constexpr int storedLevels = 70;

  explicit Progress(engine::Documents& documents);

  int bestOf(int level) const;
  /// Keeps the result if it beats the level's best.
  void record(int level, int rightAnswers);

 private:
  Table table_;
};

/// The last and the best result of the timed game: `best.txt`.
class TimedRecord {
 public:
  explicit TimedRecord(engine::Documents& documents);

  int highScore() const;
  int lastScore() const;
  int lastRightAnswers() const;
  void record(int score, int rightAnswers);

 private:
  Table table_;
};

/// What the player has chosen: `sett.txt`.
class Settings {
 public:
  explicit Settings(engine::Documents& documents);

  /// None until one is chosen.
  std::optional<Language> language() const;
  void choose(Language language);

 private:
  Table table_;
};

}  // namespace state
