// Lists the pictures that the build renders, with the catalogue read by the game's own loader: so
// the build refuses a table for just the faults, and in just the words, that the game would.
//
// One line a picture: its number, its row's line, its image, its drawing, the drawing's look that
// it takes and the way that it faces.

#include <iostream>

#include "quiz/levels.hpp"

int main() {
  try {
    const quiz::Tables tables = quiz::builtInTables();
    quiz::loadLevels(tables);
    const quiz::Catalogue catalogue(tables.catalogue);
    for (int picture = 1; picture <= catalogue.pictureCount(); ++picture) {
      const quiz::Drawing& drawing = catalogue.drawing(picture);
      // Every third faces right, so that the cars do not all drive one way.
      const char* facing = picture % 3 == 0 ? "right" : "left";
      std::cout << picture << ' ' << drawing.line << ' ' << quiz::pictureFile(picture) << ' '
                << drawing.name << ' ' << drawing.look << ' ' << facing << '\n';
    }
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return 1;
  }
}
