/*
 * Turns the pointer's press, hold and release into taps and flicks, and hands the directions to
 * observers. Flick remembers where and when a press on the field began, then measures from there
 * in each frame and runs the first rule that fits. FlickEventManager supplies the four rules at
 * its start and passes their calls on to whoever is registered.
 */
#include "battle/presentation/flick.h"

#include <cmath>

#include "battle/presentation/vexa_main_cam.h"
#include "engine/input/input.h"
#include "engine/text/numbers.h"

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kFullTurn = 360;
}  // namespace

// The differences must be taken this way round: negating the others would turn no movement from 180 into 0.
int Flick::getDeg(Vec2 a, Vec2 b) { return RoundToInt(std::atan2(a.x - b.x, a.y - b.y) * kDegreesPerRadian + 180); }

bool Flick::ValidateTouch(float deltaTime, float distance) const {
  return enabledOnTouch && deltaTime <= validityTouchTime && distance <= validityTouchDistance;
}

bool Flick::ValidateFlick(float deltaTime, float distance) const {
  // Both distance limits are exclusive. With the default settings a quick move of 20 pixels is a
  // tap, one of 31 is a flick, and one of 25 is neither.
  return deltaTime <= validityFlickTime && validityFlickMinDistance < distance && distance < validityFlickMaxDistance;
}

bool Flick::ValidateFlickDeg(int ruleDeg, int deg) const {
  // The second test joins the two ends of the circle: 350 is 10 away from rule 0 once the full
  // turn is taken off. With the default range, 45 fits none of the four rules.
  return std::abs(deg - ruleDeg) < validityFlickDegRange || std::abs(deg - ruleDeg - kFullTurn) < validityFlickDegRange;
}

void Flick::OnStart() {
  // The order matters: a press is noted before the release is looked for, and a release clears the
  // touch before the hold is followed.
  EveryFrame(this, [this] {
    if (Input::PointerPressed()) Down();
    UpdateButtonUpCheck();
    if (Input::PointerHeld()) Press();
  });
}

void Flick::UpdateButtonUpCheck() {
  if (Input::PointerReleased()) Up();
}

void Flick::Down() {
  // A press outside the field leaves `isTouch` unset, so its hold and its release are ignored as
  // well.
  if (!VexaMainCam::Instance()->IsInsideField()) return;
  touchPosition = Input::PointerPosition();
  touchTime = Time::Now();
  isTouch = true;
}

void Flick::Up() {
  if (!std::exchange(isTouch, false)) return;
  const auto deltaTime = static_cast<float>(Time::Now() - touchTime);
  const float distance = glm::distance(touchPosition, Input::PointerPosition());
  if (ValidateTouch(deltaTime, distance)) Object().SendMessage("OnTouch");
  if (ValidateFlick(deltaTime, distance)) Follow(&FlickCallBackRule::callback);
}

void Flick::Press() {
  if (isTouch) Follow(&FlickCallBackRule::pressCallback);
}

void Flick::Follow(std::function<void()> FlickCallBackRule::* action) const {
  // From (100, 100) to (150, 100) the differences are -50 and 0, which gives -90 + 180 = 90, or
  // right.
  const int deg = getDeg(touchPosition, Input::PointerPosition());
  for (const auto& rule : rules) {
    if (ValidateFlickDeg(rule.deg, deg)) return (rule.*action)();
  }
}

void FlickEventManager::OnStart() {
  const Ref<Flick> FlickReciever = Object().Get<Flick>();
  if (!FlickReciever) return Log::Error("Please set Flick Component");

  using Broadcast = void (FlickEventManager::*)();
  const auto rule = [this](int deg, Broadcast onFlick, Broadcast onSwipe) {
    return FlickCallBackRule{deg, Guarded(this, [this, onFlick] { (this->*onFlick)(); }),
                             Guarded(this, [this, onSwipe] { (this->*onSwipe)(); })};
  };
  FlickReciever->SetFlickCallBackRules({
      rule(0, &FlickEventManager::OnFlickUp, &FlickEventManager::OnSwipekUp),
      rule(90, &FlickEventManager::OnFlickRight, &FlickEventManager::OnSwipeRight),
      rule(180, &FlickEventManager::OnFlickDown, &FlickEventManager::OnSwipeDown),
      rule(270, &FlickEventManager::OnFlickLeft, &FlickEventManager::OnSwipeLeft),
  });
}

void FlickEventManager::CallEventObserver(FlickEvent d, bool isSwipe) {
  // Goes through a copy, since an observer may add or remove itself while it is being told. One
  // removed in the middle of a round is still told in that round.
  for (const auto& observer : std::vector(IObserverList)) {
    if (observer) isSwipe ? observer->SwipeEvent(d) : observer->FlickEvent(d);
  }
}
