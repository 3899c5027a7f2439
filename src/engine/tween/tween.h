#pragma once

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/sequence/sequence.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class SceneObject;

struct TweenOptions {
  float time = 1;
  float delay = 0;
  Ease ease = Ease::ExpoOut;
  bool realTime = false;
};

// A tween that has been started. It can be awaited; dropping it changes nothing.
class RunningTween {
 public:
  struct State;

  RunningTween() = default;
  explicit RunningTween(std::weak_ptr<State> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  void Stop() const;
  // Called when the tween reaches its end; not when it is stopped or replaced, nor when `owner` is gone.
  RunningTween Then(const Ref<const Tracked>& owner, std::function<void()> action) const;

  Wait operator co_await() const;

 private:
  std::weak_ptr<State> state_;
};

// Changes over time. A tween reads its start when its delay is over, and then replaces any other that moves the same
// property of the object. It lands exactly on its target, goes on while the object is hidden and ends with the object.
namespace Tween {

RunningTween MoveTo(const Ref<SceneObject>& object, Vec3 worldPosition, TweenOptions options = {});
RunningTween MoveLocalTo(const Ref<SceneObject>& object, Vec3 localPosition, TweenOptions options = {});
RunningTween MoveAnchoredTo(const Ref<SceneObject>& object, Vec2 anchoredPosition, TweenOptions options = {});
RunningTween MoveBy(const Ref<SceneObject>& object, Vec3 localOffset, TweenOptions options = {});
RunningTween ScaleTo(const Ref<SceneObject>& object, Vec3 localScale, TweenOptions options = {});
// The short way round.
RunningTween RotateTo(const Ref<SceneObject>& object, Vec3 localDegrees, TweenOptions options = {});

// Offsets that die down to nothing. They add to one another and to any move, and have no easing.
RunningTween ShakePosition(const Ref<SceneObject>& object, Vec3 amount, TweenOptions options = {});
RunningTween PunchPosition(const Ref<SceneObject>& object, Vec3 amount, TweenOptions options = {});
RunningTween PunchScale(const Ref<SceneObject>& object, Vec3 amount, TweenOptions options = {});

// Reports a number on its way, each frame. It belongs to the owner's object, and replaces nothing.
RunningTween Value(const Ref<Component>& owner, float from, float to, std::function<void(float)> step,
                   TweenOptions options = {});

// Those of the object itself, not of its children. Moves stay where they are.
void StopAll(const Ref<SceneObject>& object);

}  // namespace Tween
}  // namespace engine
