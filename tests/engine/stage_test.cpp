/*
 * Tests the stage, its scene changes and its timers without a window. The Probe scenes write every
 * call they receive into a log owned by the fixture, and the tests compare it with the expected
 * order. Time moves only when a test calls advance(). A change asked for with goTo() is merely
 * queued until then, which is why even a change without a fade needs a step of 0 ms.
 */
#include "engine/stage.hpp"

#include <gmock/gmock.h>

namespace engine {
namespace {

using namespace std::chrono_literals;
using Phase = Touch::Phase;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// The buttons are 100 wide and high, so the left one covers 50 to 150 and the right one 250 to 350
// across. The last point lies on neither.
constexpr Point left{100, 100};
constexpr Point right{300, 100};
constexpr Point nowhere{600, 600};

/// Has two buttons, of which the left one replaces itself, and logs all that happens to it.
class Probe : public Scene {
 public:
  Probe(std::string name, Log& log) : name_(std::move(name)), log_(log) { note("load"); }

 private:
  void create() override {
    note("create");
    addLeft();
    view.insert(
        {.centre = right, .size = {100, 100}, .handler = [this](const Object&) { note("right"); }});
    // A single tick after one second, which replaces the left button even while a finger holds it.
    timers.repeat(1s, 1, [this] {
      note("tick");
      addLeft();
    });
  }
  void show() override { note("show"); }
  void hide() override { note("hide"); }
  void destroy() override { note("destroy"); }

  void addLeft() {
    // On the first call the id is still the default one and there is nothing to remove. The new
    // button goes to the end of the view, behind the right one.
    view.remove(left_);
    left_ = view.insert({.centre = left,
                         .size = {100, 100},
                         .image = name_,
                         .pressedImage = "pressed",
                         .handler = [this](const Object& self) {
                           // The button removes itself first and reads its own image afterwards,
                           // so the view must keep the object alive until its handler returns.
                           addLeft();
                           note("left of " + self.image);
                         }});
  }
  void note(const std::string& what) { log_.push_back(name_ + ' ' + what); }

  std::string name_;
  Log& log_;
  View::Id left_{};
};

struct StageTest : testing::Test {
  StageTest() {
    for (const char* name : {"a", "b", "c"}) {
      stage.scenes.add(name, [this, name] { return std::make_unique<Probe>(name, log); });
    }
    visit("a");
  }

  void visit(const char* name) {
    stage.scenes.goTo(name, noEffect);
    stage.scenes.advance(0ms);
    // Drops what the change itself has logged, so that a test sees only what it causes.
    log.clear();
  }

  void send(const std::vector<Touch>& touches) {
    for (const Touch& touch : touches) stage.touch(touch);
  }

  // Declared before the stage and so destroyed after it, because the scenes hold a reference to
  // it.
  Log log;
  Stage stage;
};

TEST_F(StageTest, ATouchActsOnceAndOnlyWhereItBeganAndStayed) {
  // A finger that strays from its button loses it for good, even if it returns. While one finger
  // holds a button, a second can press neither another nor the same one, but a finger resting on
  // nothing does not block others. Each case except the last lifts all its fingers, since the
  // cases share one stage.
  const struct {
    const char* name;
    std::vector<Touch> touches;
    Log expected;
  } cases[] = {
      {"tap",
       {{Phase::Began, left}, {Phase::Moved, {140, 60}}, {Phase::Ended, left}},
       {"a left of a"}},
      {"lifted twice",
       {{Phase::Began, right}, {Phase::Ended, right}, {Phase::Ended, right}},
       {"a right"}},
      {"slid to another", {{Phase::Began, left}, {Phase::Ended, right}}, {}},
      {"slid off and back",
       {{Phase::Began, left}, {Phase::Moved, nowhere}, {Phase::Ended, left}},
       {}},
      {"slid on", {{Phase::Began, nowhere}, {Phase::Moved, left}, {Phase::Ended, left}}, {}},
      {"second finger",
       {{Phase::Began, left, 1},
        {Phase::Began, right, 2},
        {Phase::Ended, right, 2},
        {Phase::Ended, left, 1}},
       {"a left of a"}},
      {"two on one",
       {{Phase::Began, left, 1},
        {Phase::Began, left, 2},
        {Phase::Ended, left, 1},
        {Phase::Ended, left, 2}},
       {"a left of a"}},
      {"resting palm",
       {{Phase::Began, nowhere, 1}, {Phase::Began, right, 2}, {Phase::Ended, right, 2}},
       {"a right"}},
  };
  for (const auto& [name, touches, expected] : cases) {
    log.clear();
    send(touches);
    EXPECT_EQ(log, expected) << name;
  }
}

TEST_F(StageTest, AHeldButtonShowsItsPressedImageAndDoesNotPassTheTouchToItsSuccessor) {
  send({{Phase::Began, left}});
  EXPECT_EQ(stage.frame().scene.front().image, "pressed");
  // The tick replaces the held button. Its successor appears unpressed, and lifting the finger
  // over it must not trigger it.
  stage.scenes.advance(1s);
  EXPECT_EQ(stage.frame().scene.back().image, "a");
  send({{Phase::Ended, left}});
  EXPECT_THAT(log, ElementsAre("a tick"));
}

TEST_F(StageTest, ACrossFadeShowsBothScenesAndTakesNeitherTouchesNorTicks) {
  // Leaves the tick of "a" one millisecond away, so that it would show in the log if timers ran
  // during the fade.
  stage.scenes.advance(999ms);
  send({{Phase::Began, left}});
  stage.scenes.goTo("b", 100ms);
  EXPECT_THAT(log, IsEmpty());

  stage.scenes.advance(5ms);
  // The step of 5 ms only makes the change and the fade counts from there: 25 of 100 ms give an
  // opacity of 0.25, not 0.30.
  stage.scenes.advance(25ms);
  const Frame frame = stage.frame();
  EXPECT_EQ(frame.fadingOut.front().image, "a");
  EXPECT_EQ(frame.scene.front().image, "b");
  EXPECT_DOUBLE_EQ(frame.opacity, 0.25);
  // While fading, the stage asks to be woken for the next frame, about 60 times a second.
  EXPECT_LT(stage.scenes.untilNext(), 17ms);

  send({{Phase::Began, right}, {Phase::Ended, right}, {Phase::Began, left}});
  stage.scenes.advance(75ms);
  // This touch began during the fade, so lifting it afterwards does nothing.
  send({{Phase::Ended, left}});
  EXPECT_THAT(log, ElementsAre("a hide", "b load", "b create", "b show"));
}

TEST_F(StageTest, ChangesAreMadeInOrderAndOneToTheSceneOnScreenIsNone) {
  // A change is compared with the scene on screen when its turn comes, so both the first "a" and
  // the second "b" are passed over.
  for (const char* name : {"a", "b", "b", "c"}) stage.scenes.goTo(name, noEffect);
  stage.scenes.advance(0ms);
  EXPECT_THAT(log, ElementsAre("a hide", "b load", "b create", "b show", "b hide", "c load",
                               "c create", "c show"));
}

TEST_F(StageTest, DroppingByNameUnloadsButDroppingTheHiddenOnlyEndsViews) {
  stage.scenes.createInAdvance("b");
  visit("c");
  stage.scenes.drop("a");
  stage.scenes.drop("a");
  stage.scenes.drop("c");
  stage.scenes.dropHidden();
  stage.scenes.createInAdvance("a");
  stage.scenes.createInAdvance("b");
  stage.scenes.createInAdvance("c");
  // Dropping "a" by name unloads it, so it is loaded anew, while "b" only loses its view and is
  // just created again. A second drop of "a" and any drop of "c", which is on screen, do nothing.
  EXPECT_THAT(log, ElementsAre("a destroy", "b destroy", "a load", "a create", "b create"));
  visit("b");
  EXPECT_EQ(stage.frame().scene.size(), 2);
}

TEST_F(StageTest, ItAsksToBeWokenOnlyForATimer) {
  stage.scenes.advance(400ms);
  EXPECT_EQ(stage.scenes.untilNext(), 600ms);
  stage.scenes.advance(600ms);
  EXPECT_EQ(stage.scenes.untilNext(), forever);
}

TEST(Timers, KeepTheirBeatWhenALittleLateButBringNoBurstAfterAStall) {
  Timers timers;
  int ticks = 0;
  timers.repeat(1s, 3, [&] { ++ticks; });
  timers.advance(1010ms);
  // The next tick is due at 2000 ms and not at 2010: lateness does not add up.
  EXPECT_EQ(timers.untilNext(), 990ms);
  // An hour covers both remaining ticks but brings only one. The beat then starts afresh, so the
  // third needs another full second.
  timers.advance(1h);
  timers.advance(999ms);
  EXPECT_EQ(ticks, 2);
  timers.advance(1ms);
  timers.advance(1h);
  EXPECT_EQ(ticks, 3);
}

TEST(Timers, ATickCanCancelItselfAndOneThatIsDueWithIt) {
  Timers timers;
  int ticks = 0;
  std::vector<Timers::Id> ids;
  const auto cancelAll = [&] {
    // Both timers are due in the same step. Whichever runs first cancels itself and the other,
    // which then must not run although its time has come.
    for (const auto id : ids) timers.cancel(id);
    ++ticks;
  };
  ids = {timers.repeat(1s, 9, cancelAll), timers.repeat(1s, 9, cancelAll)};
  timers.advance(1s);
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(timers.untilNext(), forever);
}

}  // namespace
}  // namespace engine
