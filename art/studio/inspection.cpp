/*
 * Marks the pixels that the car covers, erases the pieces that hang together with an axle, and
 * rejects a well covered pixel that is left. The marking must be complete before the erasing
 * starts, since a piece is followed from one marked pixel to the next. Cover in the outer two
 * pixels of the picture is refused during the marking.
 */
#include "inspection.hpp"

#include <stdexcept>

namespace studio {
namespace {

using Solidity = Grid<char>;

/// Clears the pixel and all that hangs together with it.
void erasePiece(Solidity& solid, int startX, int startY) {
  std::vector<std::pair<int, int>> pending{{startX, startY}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    Box{x, y, x + 1, y + 1}.grown(1).forEach([&](int column, int row) {
      // `at` gives 0 outside the grid, which ends the spread at its edge; clearing a pixel before
      // queuing it keeps its neighbours from queuing it again.
      if (solid.at(column, row) == 0) return;
      solid(column, row) = 0;
      pending.emplace_back(column, row);
    });
  }
}

[[noreturn]] void reject(const std::string& fault, const Camera& camera, int x, int y) {
  throw std::runtime_error(fault + " at x = " + std::to_string(std::lround(camera.xAt(x))) +
                           ", y = " + std::to_string(std::lround(camera.yAt(y))));
}

}  // namespace

void inspect(const Car& car) {
  const Camera& camera = car.camera;
  const Box stage = car.outside.box();
  Solidity solid(stage);
  stage.forEach([&](int x, int y) {
    if (car.outside(x, y).cover + car.cabin(x, y).cover < 0.2F) return;
    if (!stage.grown(-2).holds(x, y)) reject("something runs out of the picture", camera, x, y);
    solid(x, y) = 1;
  });

  for (const Axle& axle : car.axles) {
    erasePiece(solid, pixelOf(camera.column(axle.x)), pixelOf(camera.row(axle.y)));
  }
  stage.forEach([&](int x, int y) {
    if (solid(x, y) != 0 && car.outside(x, y).cover + car.cabin(x, y).cover > 0.9F) {
      reject("a part floats", camera, x, y);
    }
  });
}

}  // namespace studio
