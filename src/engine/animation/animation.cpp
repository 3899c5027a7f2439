/*
 * Playback keeps the clock and the count of plays; its Advance has Animation::Apply pose the
 * object, and Apply asks the tracks for their values and writes them to the object's channels.
 * Events follow the pose, except at a wrap, where those left in the old play go out before the new
 * play's pose. A receiver may stop or restart the same playback, so the run number is checked
 * after each message.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "engine/base/time.h"
#include "engine/render/canvas.h"
#include "engine/render/visual.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kActiveFrom = 0.5f;
// Below zero, so that an event at time 0 still counts as not yet sent.
constexpr double kBeforeStart = -1;

Vec3 With(Vec3 vector, int axis, float value) {
  vector[axis] = value;
  return vector;
}

void SetCoordinate(SceneObject& object, int axis, float value) {
  if (object.HasRect() && axis < 2) {
    object.SetAnchoredPosition(With(Vec3(object.Anchoring().position, 0), axis, value));
  } else {
    object.SetLocalPosition(With(object.LocalPosition(), axis, value));
  }
}

// Turns it about its own z axis, so that what lies on the ground stays there.
void SetRoll(SceneObject& object, float degrees) {
  const Quat rotation = object.LocalRotation();
  const Quat roll(rotation.w, 0, 0, rotation.z);
  // Takes the z turn out and keeps the rest: an object tilted 90 degrees about x and rolled by 30
  // keeps its tilt when the roll becomes 45. After a half turn about x or y there is no z part to
  // normalize, so the rotation is used whole.
  const Quat tilt = glm::length(roll) > 0 ? glm::normalize(rotation * glm::conjugate(roll)) : rotation;
  object.SetLocalRotation(tilt * Euler({0, 0, degrees}));
}

void SetColorPart(SceneObject& object, float Color::* part, float value) {
  if (const auto visual = object.Get<Visual>()) visual->color.*part = value;
}

void SetAlpha(SceneObject& object, float value) {
  if (const auto group = object.Get<CanvasGroup>()) {
    group->alpha = value;
  } else {
    SetColorPart(object, &Color::a, value);
  }
}

void Set(SceneObject& object, Channel channel, float value) {
  switch (channel) {
    case Channel::X: return SetCoordinate(object, 0, value);
    case Channel::Y: return SetCoordinate(object, 1, value);
    case Channel::Z: return SetCoordinate(object, 2, value);
    case Channel::Scale: return object.SetLocalScale({value, value, object.LocalScale().z});
    case Channel::ScaleX: return object.SetLocalScale(With(object.LocalScale(), 0, value));
    case Channel::ScaleY: return object.SetLocalScale(With(object.LocalScale(), 1, value));
    case Channel::Rotation: return SetRoll(object, value);
    case Channel::Red: return SetColorPart(object, &Color::r, value);
    case Channel::Green: return SetColorPart(object, &Color::g, value);
    case Channel::Blue: return SetColorPart(object, &Color::b, value);
    case Channel::Alpha: return SetAlpha(object, value);
    // A linear track from 0 at 0 s to 1 at 2 s switches the object on at 1 s.
    case Channel::Active: return object.SetActive(value >= kActiveFrom);
  }
}

}  // namespace

float Track::ValueAt(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so the divisor below stays above 0 even when two keys share a time. Linear
  // keys of 10 at 1 s and 20 at 3 s give 12.5 at 1.5 s.
  const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Keyframe& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return last.value + (next->value - last.value) * Eased(next->ease, (time - last.time) / (next->time - last.time));
}

void Animation::Apply(SceneObject& object, float time) const {
  for (const Track& track : tracks) {
    const Ref<SceneObject> target = track.path.empty() ? object : object.FindChild(track.path);
    // A track without keys is skipped, as its value of 0 would otherwise be written to the object.
    if (target && !track.keys.empty()) Set(*target, track.channel, track.ValueAt(time));
  }
}

void Playback::Start(SceneObject& object, std::shared_ptr<const Animation> animation, int times) {
  animation_ = animation;
  time_ = 0;
  sentUpTo_ = kBeforeStart;
  // Negative counts become 0, which also plays for ever.
  playsLeft_ = std::max(times, kForever);
  playing_ = true;
  ++run_;
  animation->Apply(object, 0);
}

void Playback::Stop() {
  playing_ = false;
  ++run_;
}

bool Playback::Advance(SceneObject& object, float seconds) {
  if (!playing_) return false;
  // Holds the animation through this step, as a receiver may start another one in its place.
  const auto animation = animation_;
  const float length = animation->length;
  time_ += std::max(seconds, 0.0f);
  if (Time::HasReached(time_, length)) {
    if (playsLeft_ == 1) {
      // Cleared before the events go out, so a receiver that starts a new run is not stopped by
      // this one.
      playing_ = false;
      animation->Apply(object, length);
      return SendEvents(object, length);
    }
    if (!SendEvents(object, length)) return false;
    // A step longer than the animation counts as one play.
    if (playsLeft_ != kForever) --playsLeft_;
    // The excess carries over: with a length of 1, reaching 1.2 resumes at 0.2. A length of 0 must
    // not reach fmod.
    time_ = length > 0 ? std::fmod(std::max(time_ - length, 0.0), length) : 0;
    sentUpTo_ = kBeforeStart;
  }
  animation->Apply(object, static_cast<float>(time_));
  SendEvents(object, static_cast<float>(time_));
  return false;
}

// False when a receiver has stopped this run or begun another.
bool Playback::SendEvents(SceneObject& object, float upTo) {
  const auto animation = animation_;
  const int run = run_;
  // Stored before anything is sent, so that a restart by a receiver keeps its own fresh mark.
  const double from = std::exchange(sentUpTo_, upTo);
  for (const auto& event : animation->events) {
    // An event set past the end is sent at the end.
    const float time = std::min(event.time, animation->length);
    // The span excludes its start and includes its end, so an event right on a step's end is sent
    // once, not again by the next step.
    if (!Time::HasReached(from, time) && Time::HasReached(upTo, time)) object.SendMessage(event.message);
    if (run != run_) return false;
  }
  return true;
}

std::shared_ptr<const Animation> AnimationSet::Find(std::string_view name) const {
  // When names repeat, the one added first is found.
  const auto found = std::ranges::find(animations_, name, &Animation::name);
  return found == animations_.end() ? nullptr : *found;
}

}  // namespace engine
