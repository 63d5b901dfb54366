// What the player waits for, at 1920x1080 with no graphics card. A frame has 16 ms.

#include <benchmark/benchmark.h>

#include "support/canvas.hpp"
#include "support/game.hpp"

namespace {

using namespace std::chrono_literals;

void paintRepeatedly(benchmark::State& state, const test::Game& game) {
  test::Canvas canvas(1920, 1080);
  canvas.paint(game.stage->frame());
  while (state.KeepRunning()) canvas.paint(game.stage->frame());
}

void wholeFrame(benchmark::State& state) {
  test::Game game;
  game.startTimedLevel(1);
  paintRepeatedly(state, game);
}

/// Between the two fullest screens: a level and the grid.
void crossFadeFrame(benchmark::State& state) {
  test::Game game;
  game.startPictureLevel(1);
  game.stage->scenes.goTo(app::scene::levelSelect, engine::defaultCrossFade);
  game.wait(100ms);
  paintRepeatedly(state, game);
}

/// From the tap to the finished frame, with the next picture read from its file.
void changeOfQuestion(benchmark::State& state) {
  test::Canvas canvas(1920, 1080);
  test::Game game;
  for (int asked = 0; state.KeepRunning(); ++asked) {
    if (asked % 14 == 0) {
      state.PauseTiming();
      game.startTimedLevel(1);
      canvas.paint(game.stage->frame());
      state.ResumeTiming();
    }
    game.answer("r");
    canvas.paint(game.stage->frame());
  }
}

BENCHMARK(wholeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(crossFadeFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(changeOfQuestion)->Unit(benchmark::kMillisecond);

}  // namespace
