/*
 * Drives the game frame by frame for tests. Step moves the phone and the game on by the same time,
 * input is queued on the phone's window and followed by a frame, and the waits step until a
 * condition holds or throw with a description of the screen. EngineTest adds a runtime built on
 * the phone's services.
 */
#include "support/engine_test.h"

#include <cmath>
#include <stdexcept>

#include "engine/base/time.h"

namespace support {
namespace {

using engine::Vec2;
using Phase = platform::PointerInput::Phase;

constexpr std::uint32_t kSeed = 1;

// Rounds part of a frame up to a whole one. The small margin absorbs floating-point error:
// 6.0000001 frames give 6, while 6.5 give 7.
int FramesIn(double seconds) {
  constexpr double kRounding = 1e-3;
  return static_cast<int>(std::ceil(seconds * engine::Time::kFramesPerSecond - kRounding));
}

}  // namespace

HeadlessTest::HeadlessTest() { engine::Log::SetConsoleLevel(engine::Log::Level::Warning); }

HeadlessTest::~HeadlessTest() {
  // Faults logged during the test fail it here, each with its own message, since ADD_FAILURE does
  // not stop at the first.
  for (const std::string& fault : log.Faults()) ADD_FAILURE() << fault;
}

void HeadlessTest::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    phone.Advance(engine::Time::kFrameSeconds);
    PlayFrame(engine::Time::kFrameSeconds);
  }
}

void HeadlessTest::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

void HeadlessTest::StepUntil(const std::function<bool()>& condition, double limitSeconds) {
  // The condition is checked before the first frame, so one that already holds costs none. With a
  // limit of 2 frames it is checked three times, the last time after the second frame.
  for (int left = FramesIn(limitSeconds); !condition(); --left) {
    if (left == 0)
      throw std::runtime_error(fmt::format("Waited {} s in vain, seeing:\n{}", limitSeconds, DescribeScreen()));
    Step();
  }
}

void HeadlessTest::StepUntilSeen(std::string_view text, double limitSeconds) {
  StepUntil([text] { return Sees(text); }, limitSeconds);
}

void HeadlessTest::Press(Vec2 point) { Inject(platform::PointerInput{Phase::Down, finger_ = point}); }
void HeadlessTest::MoveTo(Vec2 point) { Inject(platform::PointerInput{Phase::Move, finger_ = point}); }
// Has no point of its own, so the finger lifts where the last Press or MoveTo left it.
void HeadlessTest::Release() { Inject(platform::PointerInput{Phase::Up, finger_}); }

void HeadlessTest::Tap(Vec2 point) {
  Press(point);
  Release();
}

void HeadlessTest::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Starts at 1 because Press has already been at the starting point. With 4 frames the moves land
  // at 1/4, 1/2, 3/4 and the end, and the whole drag takes 6 frames with the press and the
  // release.
  for (int i = 1; i <= frames; ++i) MoveTo(engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Release();
}

void HeadlessTest::Type(std::string text) { Inject(platform::TextInput{.committed = std::move(text)}); }
void HeadlessTest::PressKey(platform::Key key) { Inject(platform::KeyInput{key}); }

void HeadlessTest::Inject(platform::InputEvent event) {
  phone.window.input.push_back(std::move(event));
  // Each event gets a frame of its own, so the press and release of a Tap do not fall into the
  // same one.
  Step();
}

Vec2 HeadlessTest::PointOf(std::string_view target) {
  if (const auto point = FindOnScreen(target)) return *point;
  throw std::runtime_error(fmt::format("\"{}\" is not on the screen:\n{}", target, DescribeScreen()));
}

EngineTest::EngineTest() { Restart(); }

void EngineTest::Restart() {
  // Destroys the old runtime before the next is built; the assignment alone would have both alive
  // for a while. The phone is kept and the seed is the same again.
  runtime.reset();
  runtime = std::make_unique<engine::Runtime>(phone.Services(), kSeed);
}

}  // namespace support
