#pragma once

#include <array>
#include <string>

#include "engine/services.hpp"

namespace state {

/// The numbers are those of `sett.txt` and of the language files.
enum class Language { Russian = 1, English, German, Ukrainian };

inline constexpr std::array languages{Language::Russian, Language::English, Language::German,
                                      Language::Ukrainian};

/// The next language, and after the last the first again.
constexpr Language after(Language language) {
  return languages.at(static_cast<std::size_t>(language) % languages.size());
}

/// One wording, or one image, in each language.
struct Translated {
  const char* russian;
  const char* english;
  const char* german;
  const char* ukrainian;

  constexpr const char* in(Language language) const {
    return std::array{russian, english, german, ukrainian}.at(static_cast<int>(language) - 1);
  }
};

/// The interface texts of one language.
struct Texts {
  std::string levels, settings, yourScore, mistakes, picture, levelPassed, levelFailed,
      correctAnswers, bestResult, nextLevel, restart, menu, time;
};

/// Writes the language's file with the built-in texts, unless it is already there.
void createLanguageFile(engine::Documents& documents, Language language);

/// The texts in the language's file; the built-in ones stand in for any that it lacks.
Texts loadTexts(engine::Documents& documents, Language language);

}  // namespace state
