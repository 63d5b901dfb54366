/*
 * Ties the interface texts to one JSON file per language. Creating and loading both build the same
 * table of built-in wordings from one list of entries, so a key in the file, its member of Texts
 * and its defaults stay together.
 */
#include "state/language.hpp"

#include "state/table.hpp"

namespace state {
namespace {

// One text: its key in the file, the member of Texts that receives it, and its built-in wordings.
// The pointer to member lets one loop fill the whole struct.
struct Entry {
  const char* key;
  std::string Texts::*text;
  Translated builtIn;
};

// The blanks at either end belong to the texts.
// clang-format off
constexpr std::array<Entry, 13> entries{{
    {"l1",  &Texts::levels,         {"Выбор уровня", "Levels", "Auswahl des Niveaus", "Вибір рівня"}},
    {"l2",  &Texts::settings,       {"Настройки", "Settings", "Einstellungen", "Налаштування"}},
    {"l3",  &Texts::yourScore,      {"Ваш результат: ", "Your score: ", "Ihre gäste: ", "Ваша оцінка: "}},
    {"l4",  &Texts::mistakes,       {"Ошибки: ", "Mistakes: ", "Fehler: ", "Помилок: "}},
    {"l5",  &Texts::picture,        {"Картинка № ", "Picture № ", "Bild № ", "Зображення № "}},
    {"l6",  &Texts::levelPassed,    {"Уровень пройден!", "Level passed!", "Vorbeigekommen!", "Рівень пройдений!"}},
    {"l7",  &Texts::levelFailed,    {"Уровень провален!", "Level failed!", "Fehlgeschlagen!", "Рівень не вдалося!"}},
    {"l8",  &Texts::correctAnswers, {"Правильных ответов: ", "Correct answers: ", "Richtige Antworten: ", "Правильних відповідей: "}},
    {"l9",  &Texts::bestResult,     {"Лучший результат: ", "Best result: ", "Beste Ergebnis: ", "Кращий результат: "}},
    {"l10", &Texts::nextLevel,      {"Следующий уровень", "Next level", "Folgende Niveau", "Наступний рівень"}},
    {"l11", &Texts::restart,        {"Рестарт", "Restart", "Restart", "Перезапуск"}},
    {"l12", &Texts::menu,           {" Меню", " Menu", " Menü", "Меню"}},
    {"l13", &Texts::time,           {"Время: ", "Time: ", "Zeit: ", "Час: "}},
}};
// clang-format on

Table tableOf(engine::Documents& documents, Language language) {
  Table::Values defaults;
  for (const Entry& entry : entries) defaults[entry.key] = entry.builtIn.in(language);
  // The file's name carries the language's number: English gives lang2.txt.
  return {documents, "lang" + std::to_string(static_cast<int>(language)) + ".txt",
          std::move(defaults)};
}

}  // namespace

void createLanguageFile(engine::Documents& documents, Language language) {
  tableOf(documents, language).loadOrCreate();
}

Texts loadTexts(engine::Documents& documents, Language language) {
  Table table = tableOf(documents, language);
  // A plain load, so reading the texts does not create the file. With {"l2":"Options"} in it,
  // settings becomes "Options" and the other twelve stay built in.
  table.load();
  Texts texts;
  for (const Entry& entry : entries) texts.*entry.text = table.text(entry.key);
  return texts;
}

}  // namespace state
