/*
 * Plays the start, the menus and the keys of the whole app. A test puts settings into
 * documents.files, starts the game, taps by label or position, and compares the scene's name, the
 * texts and the files saved. The documents outlast a second start() in the same test, which is how
 * a later run of the app is played. Where an input must arrive while the last one is still taking
 * effect, the tests use touch() and releaseBack() and wait afterwards.
 */
#include "support/game.hpp"

namespace test {
namespace {

using engine::KeyEvent;

struct Menus : testing::Test, Game {};

TEST_F(Menus, TheFirstStartWritesEveryFileAndAsksForTheLanguageWhichTheNextRemembers) {
  start();
  // The requests for adverts land in the same log as the saves, so this also pins their order
  // relative to each other.
  EXPECT_THAT(documents.log,
              ElementsAre("set up key", "cache", "interstitial", "save user.txt", "save best.txt",
                          "save sett.txt", "save lang1.txt", "save lang2.txt", "save lang3.txt",
                          "save lang4.txt", "interstitial"));
  EXPECT_EQ(documents.json("user.txt").size(), 70);
  EXPECT_EQ(documents.json("lang1.txt")["l13"], "Время: ");
  EXPECT_EQ(scene(), "menu/lang");
  tap("Deutsch");
  EXPECT_EQ(scene(), "menu/menu");

  // Only the log is emptied and the files stay, so the second start must find them and save
  // nothing.
  documents.log.clear();
  start();
  EXPECT_THAT(documents.log, ElementsAre("set up key", "cache", "interstitial"));
  EXPECT_THAT(texts(), Contains("Auswahl des Niveaus"));
  tap(exitButton);
  EXPECT_FALSE(stage->running());
}

TEST_F(Menus, EachButtonOfTheLanguageScreenStoresItsOwnLanguage) {
  int number = 0;
  for (const char* name : {"Русский", "English", "Deutsch", "Український"}) {
    // With the language of the previous round still stored, the app would open on the menu and
    // there would be no language button to tap.
    documents.files.clear();
    start();
    tap(name);
    EXPECT_EQ(documents.json("sett.txt")["lang"], ++number);
  }
}

TEST_F(Menus, AnUnknownLanguageLeadsToTheLanguageScreen) {
  // The numbers 5 and -1 lie outside 1 to 4, "2" is a string rather than a number, and {} has no
  // language at all.
  for (const char* settings : {R"({"lang":5})", R"({"lang":-1})", R"({"lang":"2"})", "{}"}) {
    documents.files["sett.txt"] = settings;
    start();
    EXPECT_EQ(scene(), "menu/lang") << settings;
  }
}

TEST_F(Menus, TheLanguageButtonCyclesThroughAllFour) {
  const struct {
    int number;
    const char* title;
    std::vector<std::string> labels;
  } cycle[] = {
      {2, "imageint/quiz2.png", {"Stages", "Game over time", " eng"}},
      {3, "imageint/quiz4.png", {"Auswahl des Niveaus", "Spiel mit der Zeit", " deu"}},
      {4, "imageint/quiz3.png", {"Вибір рівня", "Гра з часом", " ukr"}},
      {1, "imageint/quiz.png", {"Выбор уровня", "Игра на время", " rus"}},
  };
  documents.files["sett.txt"] = R"({"lang":1})";
  start();
  // Changed after the start, so "Stages" can only appear if the file is read at the change of
  // language. Entries that this file lacks, and all those of the damaged one below, must still
  // show their usual words.
  documents.files["lang2.txt"] = R"({"l1":"Stages"})";
  documents.files["lang3.txt"] = "damaged since the start";
  for (const auto& [number, title, labels] : cycle) {
    tap(languageButton);
    EXPECT_EQ(documents.json("sett.txt")["lang"], number);
    ASSERT_EQ(figures().size(), 6);
    EXPECT_EQ(figures()[1].image, title);
    EXPECT_EQ(texts(), labels);
  }
}

TEST_F(Menus, ALevelIsOpenOnlyIfTheOneJustBeforeItIsPassed) {
  documents.files = {{"sett.txt", R"({"lang":2})"}, {"user.txt", R"({"l1":3, "l2":4, "l34":5})"}};
  start();
  tap("Levels");
  std::vector<std::string> expected(35, "X");
  // Level 1 needs no predecessor. The 4 in l2 opens level 3 and the 5 in l34 opens 35, while the 3
  // in l1 is too low to open level 2.
  for (const int level : {1, 3, 35}) expected[level - 1] = std::to_string(level);
  EXPECT_EQ(texts(), expected);

  const engine::Frame before = stage->frame();
  tap("X");
  EXPECT_EQ(stage->frame(), before);
  tap(exitButton);
  EXPECT_EQ(scene(), "menu/menu");
}

TEST_F(Menus, TheComingSoonScreenSpeaksTheLanguageOfTheMomentAndLeadsBackToTheMenu) {
  startPictureLevel(35);
  // Each round moves the language on by one and returns to level 35, so the openings follow the
  // cycle 2, 3, 4, 1.
  for (const char* opening : {"More levels", "Die folgenden", "Далі рівні", "Следующие уровни"}) {
    answer("rrrrr");
    tap(context->gl.nextLevel);
    EXPECT_THAT(texts(), ElementsAre(testing::StartsWith(opening)));
    EXPECT_EQ(figures().back().label.wrapWidth, W / 2.2);
    back();
    ASSERT_EQ(scene(), "menu/menu");
    tap(languageButton);
    tap(context->gl.levels);
    tap("35");
  }
}

TEST_F(Menus, TheBackKeyLeadsUpOneStepWhenReleasedAndNeverOut) {
  startPictureLevel(12);
  stage->key({KeyEvent::Key::Back, KeyEvent::Phase::Pressed});
  settle();
  EXPECT_EQ(scene(), "imglevels/levels1/l12");
  for (const char* next : {"menu/imglevels1", "menu/menu", "menu/menu"}) {
    back();
    EXPECT_EQ(scene(), next);
  }
  EXPECT_TRUE(stage->running());
}

TEST_F(Menus, TheBackKeyDoesNoHarmAtAwkwardMoments) {
  launch();
  // The key comes before any wait, while the app is still opening. It must neither skip the
  // language screen nor add to the two interstitials of a first start.
  back();
  wait(1s);
  back();
  EXPECT_EQ(scene(), "menu/lang");
  EXPECT_EQ(interstitial.requests, 2);

  touch(labelled("English").centre);
  releaseBack();
  wait(1s);
  EXPECT_EQ(scene(), "menu/menu");

  touch(languageButton);
  back();
  EXPECT_THAT(texts(), ElementsAre("Auswahl des Niveaus", "Spiel mit der Zeit", " deu"));
}

TEST_F(Menus, TheVolumeKeysStepWithinTheRangeWhenPressed) {
  using enum KeyEvent::Key;
  // A step is 0.1 and is cut off at the ends: 0.95 goes to 1 and not 1.05, and 0.05 to 0 and not
  // -0.05.
  const struct {
    double before;
    KeyEvent::Key key;
    double after;
  } cases[] = {{1, VolumeUp, 1},     {0.95, VolumeUp, 1},   {0.5, VolumeUp, 0.6},
               {1, VolumeDown, 0.9}, {0.05, VolumeDown, 0}, {0.5, Other, 0.5}};
  start();
  for (const auto& [before, key, after] : cases) {
    services->masterVolume = before;
    EXPECT_TRUE(stage->key({key, KeyEvent::Phase::Pressed}));
    // A release is claimed too but must not step again, or 0.5 would end at 0.7.
    EXPECT_TRUE(stage->key({key, KeyEvent::Phase::Released}));
    EXPECT_DOUBLE_EQ(services->masterVolume, after);
  }
}

TEST_F(Menus, KeysAreLeftToThePlatformExceptOnAndroid) {
  documents.files["sett.txt"] = R"({"lang":2})";
  launch("Linux");
  wait(1s);
  tap("Levels");
  EXPECT_FALSE(stage->key({KeyEvent::Key::Back, KeyEvent::Phase::Released}));
  settle();
  EXPECT_EQ(scene(), "menu/imglevels1");
}

}  // namespace
}  // namespace test
