#pragma once

#include <string>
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
  std::vector<Keyframe> keys;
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

}  // namespace engine
