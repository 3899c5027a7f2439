#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/runtime.h"
#include "support/headless/headless_platform.h"
#include "support/log_capture.h"
#include "support/screen.h"

namespace support {

// A player's hands and the clock, on the headless platform. The test fails on any error in the log that it has not
// allowed. Points are in screen pixels, y up; a target is a text or a path, as FindOnScreen reads it.
class HeadlessTest : public testing::Test {
 public:
  HeadlessTest();
  ~HeadlessTest() override;

  void Step(int frames = 1);
  void StepSeconds(double seconds);
  // Throws, with what is on the screen, when the time runs out.
  void StepUntil(const std::function<bool()>& condition, double limitSeconds = 30);
  void StepUntilSeen(std::string_view text, double limitSeconds = 30);

  // Each movement of the finger, and each key, takes one frame.
  void Press(engine::Vec2 point);
  void MoveTo(engine::Vec2 point);
  void Release();
  void Tap(engine::Vec2 point);
  void Tap(std::string_view target) { Tap(PointOf(target)); }
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 5);
  void Type(std::string text);
  void PressKey(platform::Key key);
  void Back() { PressKey(platform::Key::Back); }
  void Inject(platform::InputEvent event);

  // Throws, with what is on the screen, when the target is not.
  static engine::Vec2 PointOf(std::string_view target);

  LogCapture log;
  HeadlessPlatform phone;

 private:
  virtual void PlayFrame(float seconds) = 0;

  engine::Vec2 finger_{};
};

// The bare engine with the built-in content, running from the start of the test. No scene is registered.
class EngineTest : public HeadlessTest {
 public:
  EngineTest();

  const platform::DrawList& Draw() { return runtime->Draw(); }
  // Ends the run and begins another on the same device.
  void Restart();

  std::unique_ptr<engine::Runtime> runtime;

 private:
  void PlayFrame(float seconds) override { runtime->Frame(seconds); }
};

}  // namespace support

using support::CanTap;
using support::EngineTest;
using support::Sees;
using support::VisibleTexts;
