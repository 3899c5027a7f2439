/*
 * Checks what happens on which frame: waits in sequences, streams, listeners, tweens and pointer
 * input. The fixture has two walkers on separate objects, so a test can end one owner and see what
 * becomes of the other's work. Callbacks leave numbers in `marks`, often the current frame, and
 * the test compares the whole list at the end. A step is a thirtieth of a second. Work belongs to
 * a component or an object and ends with it, though each kind has its own rule about hiding.
 */
#include "engine/input/input.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Counts steps for as long as it is let.
class Walker : public Component {
 public:
  int steps = 0;

  Sequence Walk() {
    for (;;) {
      // Counts before it waits, so a walk has already made one step when Run returns.
      ++steps;
      co_await NextFrame();
    }
  }
  Sequence Stumble() {
    co_await NextFrame();
    throw Failure("stumbled");
  }
};

class Timing : public EngineTest {
 protected:
  void Note(int mark) { marks.push_back(mark); }
  void NoteFrame() { Note(static_cast<int>(Time::FrameCount())); }

  Ref<SceneObject> object = SceneObject::Create("walker");
  Ref<Walker> walker = object->Add<Walker>();
  Ref<Walker> other = SceneObject::Create("other").Add<Walker>();
  std::vector<int> marks;
};

TEST_F(Timing, EachKindOfWaitTakesItsFrames) {
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): Run keeps the lambda while it plays.
  walker->Run([this]() -> Sequence {
    co_await Until([] { return true; });
    NoteFrame();
    co_await Seconds(0);
    NoteFrame();
    co_await Seconds(1);
    NoteFrame();
    Time::SetScale(0.5f);
    co_await Seconds(0.1f);
    NoteFrame();
    co_await RealSeconds(0.1f);
    NoteFrame();
  });
  // The first wait is over at once because its condition holds, so frame 0 is noted before any
  // step.
  EXPECT_THAT(marks, ElementsAre(0));
  Step(50);
  // Zero seconds still cost a frame, and one second costs 30. At half speed 0.1 seconds take 6
  // frames, while 0.1 real seconds take 3.
  EXPECT_THAT(marks, ElementsAre(0, 1, 31, 37, 40));
}

TEST_F(Timing, HidingEndsSequencesForGood) {
  walker->Run(walker->Walk());
  object->SetActive(false);
  EXPECT_FALSE(walker->Run(walker->Walk()).IsRunning());
  object->SetActive(true);
  Step(3);
  // The one step dates from the first Run. A walk started while hidden doesn't begin at all, and
  // showing the object resumes nothing.
  EXPECT_EQ(walker->steps, 1);
}

TEST_F(Timing, ASequenceThatStopsOrDestroysItsOwnerRunsToItsNextWait) {
  // Stopping comes first because the second ending destroys the walker, after which neither could
  // be tried.
  const std::function<void()> endings[] = {[&] { walker->StopAllSequences(); }, [&] { object->DestroyNow(); }};
  for (const auto& end : endings) {
    const auto sibling = walker->Run(walker->Walk());
    // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): Run keeps the lambda, captures and all.
    walker->Run([this, end, text = std::string(100, 'x')]() -> Sequence {
      co_await NextFrame();
      // The coroutine is still running when its owner ends it, so its captures have to stay alive
      // until the next wait. `text` is read afterwards to prove that.
      end();
      Note(static_cast<int>(text.size()));
      // This condition holds, so a sequence still in force would go straight on and note -1.
      co_await Until([] { return true; });
      Note(-1);
    });
    Step(2);
    EXPECT_FALSE(sibling.IsRunning());
  }
  EXPECT_THAT(marks, ElementsAre(100, 100));
}

TEST_F(Timing, AWaiterIsReleasedByAChildThatThrowsIsStoppedOrLosesItsObject) {
  log.ExpectError("stumbled");
  // NOLINTNEXTLINE(cppcoreguidelines-avoid-capturing-lambda-coroutines): Run keeps the lambda while it plays.
  walker->Run([this]() -> Sequence {
    co_await walker->Stumble();
    NoteFrame();
    co_await other->Run(other->Stumble());
    NoteFrame();
    co_await other->Run(other->Walk());
    NoteFrame();
    co_await other->Walk();
    NoteFrame();
  });
  Step(4);
  other->StopAllSequences();
  Step(2);
  other->Object().Destroy();
  Step(3);
  // The two stumbles end their waits on frames 1 and 2. The stop after frame 4 is noticed on frame
  // 5. Destroy takes effect at the end of frame 7, so the last wait is over on frame 8.
  EXPECT_THAT(marks, ElementsAre(1, 2, 5, 8));
}

TEST_F(Timing, StreamsRunInOrderWhileHiddenAndEndWithTheirOwner) {
  int value = 7;
  Watch(walker, [&] { return value; }, [this](int seen) { Note(seen); });
  OnNextFrame(walker, [&] { value = 8; });
  Every(walker, 0.1f, [this] { Note(-1); });
  After(walker, 0.1f, [this] { Note(-2); }).Cancel();
  // Streams go on while their owner is hidden, unlike sequences.
  object->SetActive(false);
  Step(6);
  object->Destroy();
  Step(6);
  // Watch reports the first value as well as the change. Every fires on frames 3 and 6; it would
  // fire again on frame 9, but its owner is gone by then.
  EXPECT_THAT(marks, ElementsAre(7, 8, -1, -1));
}

TEST_F(Timing, ListenersAndGuardedCallbacksEndWithTheirOwner) {
  Event<int> event;
  event.Add(walker, [this](int mark) { Note(mark); });
  // Destroys the first walker in the middle of the round, so the listener after this one must be
  // skipped although Invoke has already begun.
  event.Add(other, [this] { object->DestroyNow(); });
  event.Add(walker, [this] { Note(-1); });
  const std::function<void(int)> callback = Guarded(walker, [this](int mark) { Note(mark); });
  callback(1);
  event.Invoke(2);
  callback(3);
  EXPECT_THAT(marks, ElementsAre(1, 2));
}

TEST_F(Timing, ADelayedTweenTakesOverFromWhereTheObjectIsAndLandsExactly) {
  Tween::MoveTo(object, {30, 0, 0}, {.ease = Ease::Linear}).Then(walker, [this] { Note(-1); });
  // The delay ends when the first move has reached 15, and that is where this one starts. The
  // first is cut off, so its -1 is never noted.
  Tween::MoveTo(object, {0.1f, 0.7f, 0}, {.delay = 0.5f}).Then(walker, [this] { NoteFrame(); });
  Step(15);
  EXPECT_NEAR(object->Position().x, 15, 1e-3f);
  Step(3);
  // Halfway between 15 and 0.1 is 7.55.
  EXPECT_NEAR(object->Position().x, 7.55f, 1e-2f);  // A tenth of the time is half of the way.
  Step(30);
  EXPECT_EQ(object->Position(), Vec3(0.1f, 0.7f, 0));
  // Fifteen frames of delay and thirty of movement.
  EXPECT_THAT(marks, ElementsAre(45));
}

TEST_F(Timing, ShakesAndPunchesLeaveNoTraceOnAMove) {
  Tween::MoveTo(object, {5, 0, 0}, {.time = 0.1f});
  Tween::ShakePosition(object, Vec3(1));
  Tween::PunchScale(object, Vec3(1), {.time = 0.5f});
  Tween::PunchScale(object, Vec3(1), {.time = 0.5f, .delay = 0.2f});
  Step(10);
  EXPECT_NE(object->ToWorld(Vec3(0)), Vec3(5, 0, 0));
  Step(20);
  // After one second the later punch, which ends at 0.7, is over too. Mapping (1, 1, 1) shows
  // leftovers of both offset and scale: only (5, 0, 0) and a scale of one give (6, 1, 1).
  EXPECT_EQ(object->ToWorld(Vec3(1)), Vec3(6, 1, 1));
}

TEST_F(Timing, StopAllSparesChildrenAndAValueTweenEndsWithItsComponent) {
  const auto child = Tween::MoveBy(object->AddChild("child"), Vec3(1));
  Tween::Value(walker, 0, 1, [this](float) { Note(1); });
  // Stopping an object's tweens includes those owned by its components, but not those on its
  // children.
  Tween::StopAll(object);
  Tween::Value(other, 0, 1, [this](float) { Note(2); }, {.delay = 0.1f});
  other->DestroyComponent();
  Step(5);
  EXPECT_TRUE(child.IsRunning());
  EXPECT_THAT(marks, IsEmpty());
}

TEST_F(Timing, AFlickQuickerThanAFrameIsSeenAsAPressAndThenARelease) {
  using Pointer = platform::PointerInput;
  EveryFrame(walker, [this] {
    // Notes only frames in which exactly one of the two is true, so a press and release reported
    // together would leave no mark.
    if (Input::PointerPressed() != Input::PointerReleased()) Note(static_cast<int>(Input::PointerPosition().x));
  });
  phone.window.input = {Pointer{Pointer::Phase::Down, {10, 0}}, Pointer{Pointer::Phase::Move, {50, 0}},
                        Pointer{Pointer::Phase::Up, {90, 0}}};
  Step(3);
  // The release waits for the next frame and shows the pointer at 90, where it was lifted.
  EXPECT_THAT(marks, ElementsAre(10, 90));
}

}  // namespace
