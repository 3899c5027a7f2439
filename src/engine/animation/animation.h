#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/ease.h"

namespace engine {

class SceneObject;

// What a track moves. Positions are local (anchored, for a widget) and rotation is about z. Colours are those of the
// object's visual; Alpha is its canvas group's when it has one. Active is on from 0.5.
enum class Channel { X, Y, Z, Scale, ScaleX, ScaleY, Rotation, Red, Green, Blue, Alpha, Active };

struct Keyframe {
  float time = 0;
  float value = 0;
  Ease ease = Ease::Linear;  // Of the way to this key.
};

struct Track {
  std::string path;  // Of a child, from the animated object; empty for that object itself.
  Channel channel = Channel::Alpha;
  std::vector<Keyframe> keys;  // In the order of their times.

  // Before the first key and after the last it holds their values.
  float ValueAt(float time) const;
};

// Sent to the components of the animated object (Component::OnMessage) when its time is passed.
struct AnimationEvent {
  float time = 0;
  std::string message;
};

// A named piece of keyframe animation.
struct Animation {
  std::string name;
  float length = 1;
  std::vector<Track> tracks;
  std::vector<AnimationEvent> events;
  bool loops = false;

  // Puts `object` in the pose of that moment.
  void Apply(SceneObject& object, float time) const;
};

// One run through an animation, some number of times.
class Playback {
 public:
  static constexpr int kForever = 0;

  // Takes the first pose at once.
  void Start(SceneObject& object, std::shared_ptr<const Animation> animation, int times);
  void Stop();
  // Poses the object and sends it the events passed. True when this step was the last.
  bool Advance(SceneObject& object, float seconds);

  bool IsPlaying() const { return playing_; }
  // Null until something is started.
  const Animation* Current() const { return animation_.get(); }

 private:
  bool SendEvents(SceneObject& object, float upTo);

  std::shared_ptr<const Animation> animation_;
  double time_ = 0;
  double sentUpTo_ = 0;
  int playsLeft_ = 0;
  int run_ = 0;  // Changes with each start and stop, which an event's receiver may cause.
  bool playing_ = false;
};

// Animations by name. Copies of a template share theirs.
class AnimationSet {
 public:
  void Add(std::shared_ptr<const Animation> animation) { animations_.push_back(std::move(animation)); }
  // Both are null when there is none.
  std::shared_ptr<const Animation> Find(std::string_view name) const;
  std::shared_ptr<const Animation> First() const { return animations_.empty() ? nullptr : animations_.front(); }

 private:
  std::vector<std::shared_ptr<const Animation>> animations_;
};

}  // namespace engine
