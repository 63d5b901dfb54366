/*
 * Checks that the game survives rough use and keeps its results. One test sends 200,000 random
 * steps and checks the state files whenever the documents' log has entries; the others play both
 * games on damaged files and on a folder that cannot be made. The generator has a fixed seed, so a
 * failing step can be reached again.
 */
#include "platform/documents_folder.hpp"
#include "support/game.hpp"
#include "support/scratch_folder.hpp"

namespace test {
namespace {

constexpr std::array stateFiles{"user.txt",  "best.txt",  "sett.txt", "lang1.txt",
                                "lang2.txt", "lang3.txt", "lang4.txt"};

struct Abuse : testing::Test, Game {
  int below(int limit) { return std::uniform_int_distribution(0, limit - 1)(chance); }

  /// Mostly on something, so that the monkey gets somewhere.
  engine::Point somewhere() {
    const engine::Figures shown = figures();
    // The empty case comes first because below(0) would ask for a range from 0 to -1. About one
    // point in five is taken from -100 to 1399 by -100 to 799, so some fall outside the 1280x720
    // window.
    if (shown.empty() || below(5) == 0) return {below(1500) - 100.0, below(900) - 100.0};
    return shown[below(static_cast<int>(shown.size()))].centre;
  }

  void doSomething() {
    // The bounds set the shares: of 1000 steps about 310 advance the scenes by under 3 ms, 30 by
    // up to 99 minutes, and 7 decide anew whether the documents can be written.
    const int what = below(1000);
    if (what < 450) {
      touch(somewhere());
    } else if (what < 600) {
      stage->touch({static_cast<engine::Touch::Phase>(below(3)), somewhere(), below(3)});
    } else if (what < 650) {
      stage->key({static_cast<engine::KeyEvent::Key>(below(4)),
                  static_cast<engine::KeyEvent::Phase>(below(2))});
    } else if (what < 960) {
      stage->scenes.advance(below(3000) * 1us);
    } else if (what < 990) {
      stage->scenes.advance(below(100) * 1min);
    } else if (what < 993) {
      wait(1min);
    } else {
      documents.writable = below(4) != 0;
    }
    if (!stage->running()) launch();
  }

  /// Plays both games from a start with `folder` for the documents.
  void expectPlayable(const std::filesystem::path& folder) {
    platform::DocumentsFolder real(folder);
    files = &real;
    start();
    tap("English");
    tap("Levels");
    tap("1");
    answer("rrrrr");
    tap("Next level");
    EXPECT_EQ(scene(), "imglevels/levels1/l2");
    back();
    back();
    tap(timedGameButton);
    // From 1000 points, two wrong answers leave 0, two right ones make 2000, and the third wrong
    // one takes 1200 and adds 1000, which gives 1800.
    answer("wwrrw");
    EXPECT_THAT(texts(), Contains("Best result: 1800"));
    // `real` ends with this function, so `files` must not go on pointing to it.
    files = &documents;
  }

  std::mt19937 chance{2026};
};

TEST_F(Abuse, NoStormOfTouchesKeysAndClockJumpsLosesABest) {
  std::map<std::string, int> bests;
  std::set<std::string> visited;
  launch();
  for (int step = 0; step < 200'000; ++step) {
    doSomething();
    visited.insert(scene());
    if (std::exchange(documents.log, {}).empty()) continue;

    for (const char* name : stateFiles) ASSERT_TRUE(documents.json(name).is_object()) << step;
    nlohmann::json saved = documents.json("user.txt");
    saved["hs"] = documents.json("best.txt")["hs"];
    for (const auto& [key, value] : saved.items()) {
      ASSERT_GE(value, bests[key]) << key << " at step " << step;
      bests[key] = value;
    }
  }
  // Without this the test could pass with the monkey stuck on one screen.
  EXPECT_THAT(visited,
              IsSupersetOf({"menu/lang", "menu/gameo", "imglevels/levels1/l2", "levels/l41"}));
  EXPECT_GT(bests["hs"], 0);
}

TEST_F(Abuse, TheGameIsPlayedWhateverItsFilesHold) {
  std::string binary(4096, '\0');
  for (char& byte : binary) byte = static_cast<char>(below(256));
  const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
  const std::map<std::string, std::string> contents{
      {"cut off", R"({"l1":5,"lang":2,"hs":)"},
      {"binary", binary},
      {"huge", R"({"mine":")" + std::string(20 << 20, 'x') + "\"}"},
      {"large", R"({"mine":")" + std::string(1 << 20, 'x') + "\"}"},
      {"deep", deep},
      {"deep inside", R"({"mine":)" + deep + R"(,"l1":)" + deep + '}'},
      {"wrong types",
       R"({"l1":[],"l10":{},"l13":true,"lang":null,"hs":"9","last":1.5,"cor":-1e99})"},
  };
  for (const auto& [kind, content] : contents) {
    SCOPED_TRACE(kind);
    const ScratchFolder folder;
    // All state files get the same content, so the built-in texts must stand in for "Levels" to be
    // found.
    for (const char* name : stateFiles) folder.write(name, content);
    expectPlayable(folder.path());
    // A file too large to be read is left as it is; all others take the result.
    const std::string saved = folder.read("user.txt");
    EXPECT_TRUE(kind == "huge" ? saved == content : nlohmann::json::parse(saved)["l1"] == 5);
  }
}

TEST_F(Abuse, TheGameIsPlayedWithADocumentsFolderThatCannotBeWritten) {
  const ScratchFolder folder;
  // No folder can be made below a regular file, so nothing can be stored there.
  expectPlayable(folder.write("a file", "") / "documents");
}

}  // namespace
}  // namespace test
