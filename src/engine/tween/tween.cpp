/*
 * Animates scene objects and plain values over time. Starting a tween adds a state to a shared
 * list, which owns it, and returns a weak handle. The pass of each frame waits out the delay,
 * begins the tween, which reads its start value and yields a step function, and then feeds that
 * step with eased progress. At the end of a pass the list drops tweens that are complete, stopped,
 * displaced by another on the same property or without their owner. Wobbles are summed apart from
 * the other properties, so they can overlap.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/event.h"
#include "engine/base/run_state.h"
#include "engine/base/time.h"
#include "engine/frame.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Of these only one tween at a time moves an object, None and Wobble aside.
enum class Property { None, Wobble, Position, Scale, Rotation };

// Sets the property for a progress from 0 to 1.
using Step = std::function<void(float progress)>;

}  // namespace

struct RunningTween::State {
  Ref<SceneObject> object;
  Lifeline owner;
  Property property = Property::None;
  TweenOptions options;
  std::function<Step(State&)> begin;  // Reads the start.
  double startsAt = 0;
  // Empty until the delay is over, so it also tells whether the tween has begun.
  Step step;
  Event<> onComplete;
  Vec3 wobbleOffset{0};
  Vec3 wobbleScale{0};
  bool ended = false;

  bool IsRunning() const { return !ended && owner.IsAlive(); }
  double Now() const { return options.realTime ? Time::RealNow() : Time::Now(); }
};

namespace {

using State = RunningTween::State;

RunState<std::vector<std::shared_ptr<State>>> tweens;

RunningTween Start(const Ref<SceneObject>& object, const Tracked& owner, Property property, TweenOptions options,
                   std::function<Step(State&)> begin) {
  auto tween = std::make_shared<State>(State{object, owner.GetLifeline(), property, options, std::move(begin)});
  tween->startsAt = tween->Now() + options.delay;
  return RunningTween(tweens->emplace_back(std::move(tween)));
}

template <class Value>
Value Between(Value from, Value to, float progress) {
  // Rounding could miss `to` by a little, so the end value is returned as it is. Progress above 1,
  // as BackOut gives, goes beyond `to`.
  return progress == 1 ? to : from + (to - from) * progress;
}

// Moves a property that is read by `get` and written by `set`.
template <class Get, class Set, class Value>
RunningTween StartTowards(const Ref<SceneObject>& object, Property property, Get get, Set set, Value target,
                          TweenOptions options) {
  return Start(object, *object, property, options, [=](State&) -> Step {
    // Read when the tween begins, not when it is requested, so a delayed tween sets out from where
    // the object is by then.
    return [=, from = std::invoke(get, *object)](float progress) {
      std::invoke(set, *object, Between(from, target, progress));
    };
  });
}

void ApplyWobbles(SceneObject& object) {
  Vec3 offset(0);
  Vec3 scale(0);
  for (const auto& tween : *tweens) {
    // Ended wobbles are left out, so once none is running both sums are 0.
    if (tween->object.Get() != &object || !tween->IsRunning()) continue;
    offset += tween->wobbleOffset;
    scale += tween->wobbleScale;
  }
  object.SetWobble(offset, scale);
}

RunningTween StartWobble(const Ref<SceneObject>& object, Vec3 State::* part, Vec3 amount, Vec3 (*wave)(float),
                         TweenOptions options) {
  options.ease = Ease::Linear;
  return Start(object, *object, Property::Wobble, options, [=](State& tween) -> Step {
    // The step is stored in this same state, so the reference can't outlive it; a shared_ptr here
    // would make the state keep itself alive.
    return [=, &tween](float progress) {
      // The last factor brings the wobble to 0 at the end. PunchWave has one of its own, so a
      // punch fades by the square: at progress 0.1 it stands at 0.81 of the amount.
      tween.*part = amount * wave(progress) * (1 - progress);
      ApplyWobbles(*object);
    };
  });
}

Vec3 PunchWave(float progress) {
  constexpr float kSwings = 2.5f;
  return Vec3((1 - progress) * std::sin(progress * kSwings * 2 * std::numbers::pi_v<float>));
}

// Looks like chance, but leaves the game's dice alone.
Vec3 ShakeWave(float /*progress*/) {
  constexpr Vec3 kRadiansPerFrame{2.4f, 1.9f, 2.9f};
  constexpr std::int64_t kCycle = 1000;
  // The remainder keeps the angle small, since a float loses its fraction at high counts. Unequal
  // rates keep the axes out of step.
  return glm::cos(kRadiansPerFrame * static_cast<float>(Time::FrameCount() % kCycle));
}

// Doesn't call the completion actions; Advance does that, so stopped and displaced tweens don't
// report completion. The flag must be set before ApplyWobbles, or the sum would still include this
// tween.
void End(State& tween) {
  tween.ended = true;
  if (tween.property == Property::Wobble && tween.object) ApplyWobbles(*tween.object);
}

void Begin(State& tween) {
  if (tween.property != Property::None && tween.property != Property::Wobble) {
    for (const auto& other : *tweens) {
      // Tweens still in their delay have no step and are spared, and so is this one, whose step is
      // set below.
      if (other->step && other->property == tween.property && other->object == tween.object) End(*other);
    }
  }
  tween.step = tween.begin(tween);
}

void Advance(State& tween) {
  if (!tween.IsRunning() || !Time::HasReached(tween.Now(), tween.startsAt)) return;
  if (!tween.step) Begin(tween);
  const bool isOver = Time::HasReached(tween.Now(), tween.startsAt + tween.options.time);
  // A time of 0 is over at once, so nothing is divided by it.
  const float t = isOver ? 1 : static_cast<float>((tween.Now() - tween.startsAt) / tween.options.time);
  Contained([&] { tween.step(Eased(tween.options.ease, t)); });
  // The step may have stopped its own tween, and then completion is not reported.
  if (!isOver || !tween.IsRunning()) return;
  End(tween);
  Contained([&] { tween.onComplete.Invoke(); });
}

}  // namespace

bool RunningTween::IsRunning() const {
  const auto tween = state_.lock();
  return tween && tween->IsRunning();
}

void RunningTween::Stop() const {
  if (const auto tween = state_.lock()) End(*tween);
}

RunningTween RunningTween::Then(const Ref<const Tracked>& owner, std::function<void()> action) const {
  if (const auto tween = state_.lock()) tween->onComplete.Add(owner, std::move(action));
  return *this;
}

Wait RunningTween::operator co_await() const {
  // Looks only at whether the tween still runs, so a stop ends the wait just as completion does.
  return Wait([running = *this] { return !running.IsRunning(); });
}

RunningTween Tween::MoveTo(const Ref<SceneObject>& object, Vec3 worldPosition, TweenOptions options) {
  return StartTowards(object, Property::Position, &SceneObject::Position, &SceneObject::SetPosition, worldPosition,
                      options);
}

RunningTween Tween::MoveLocalTo(const Ref<SceneObject>& object, Vec3 localPosition, TweenOptions options) {
  return StartTowards(object, Property::Position, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition,
                      localPosition, options);
}

RunningTween Tween::MoveAnchoredTo(const Ref<SceneObject>& object, Vec2 anchoredPosition, TweenOptions options) {
  const auto get = [](const SceneObject& widget) { return widget.Anchoring().position; };
  return StartTowards(object, Property::Position, get, &SceneObject::SetAnchoredPosition, anchoredPosition, options);
}

RunningTween Tween::MoveBy(const Ref<SceneObject>& object, Vec3 localOffset, TweenOptions options) {
  return Start(object, *object, Property::Position, options, [=](State&) -> Step {
    // The target is relative to where the tween begins: from 2 with an offset of 4, progress 0.5
    // gives 4.
    return [=, from = object->LocalPosition()](float progress) {
      object->SetLocalPosition(from + localOffset * progress);
    };
  });
}

RunningTween Tween::ScaleTo(const Ref<SceneObject>& object, Vec3 localScale, TweenOptions options) {
  return StartTowards(object, Property::Scale, &SceneObject::LocalScale, &SceneObject::SetLocalScale, localScale,
                      options);
}

RunningTween Tween::RotateTo(const Ref<SceneObject>& object, Vec3 localDegrees, TweenOptions options) {
  return Start(object, *object, Property::Rotation, options, [=](State&) -> Step {
    return [=, from = object->LocalRotation(), to = Euler(localDegrees)](float progress) {
      // slerp takes the shorter way round, so going from 0 to 270 degrees turns back by 90.
      object->SetLocalRotation(progress == 1 ? to : glm::slerp(from, to, progress));
    };
  });
}

RunningTween Tween::ShakePosition(const Ref<SceneObject>& object, Vec3 amount, TweenOptions options) {
  return StartWobble(object, &State::wobbleOffset, amount, ShakeWave, options);
}

RunningTween Tween::PunchPosition(const Ref<SceneObject>& object, Vec3 amount, TweenOptions options) {
  return StartWobble(object, &State::wobbleOffset, amount, PunchWave, options);
}

RunningTween Tween::PunchScale(const Ref<SceneObject>& object, Vec3 amount, TweenOptions options) {
  return StartWobble(object, &State::wobbleScale, amount, PunchWave, options);
}

RunningTween Tween::Value(const Ref<Component>& owner, float from, float to, std::function<void(float)> step,
                          TweenOptions options) {
  // The component is the owner, so the tween ends with it. Property None lets several of these run
  // on one object without displacing each other.
  return Start(owner->Object(), *owner, Property::None, options,
               [=](State&) -> Step { return [=](float progress) { step(Between(from, to, progress)); }; });
}

void Tween::StopAll(const Ref<SceneObject>& object) {
  for (const auto& tween : *tweens) {
    // Reaches tweens still in their delay, and those of Tween::Value, which carry their
    // component's object.
    if (tween->object == object && tween->IsRunning()) End(*tween);
  }
}

// A tween that another one starts waits for the next frame.
void frame::AdvanceTweens() {
  const std::size_t count = tweens->size();
  // By index, because a step or a completion action may start a tween and make the vector
  // reallocate; the states themselves stay in place behind their pointers.
  for (std::size_t i = 0; i < count; ++i) Advance(*(*tweens)[i]);
  std::erase_if(*tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace engine
