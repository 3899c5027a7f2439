#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animation.h"
#include "engine/assets/sprite.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

// Plays a cut-out animation of the sprites below its object a number of times, and tells when it is over.
class SpriteAnimationPlayer : public Component {
 public:
  static constexpr int kForever = Playback::kForever;

  // After the last frame of the last play.
  Event<> onEnd;
  // The pictures that ReplaceTexture knows by number.
  std::vector<Sprite> textures;

  void AddAnimation(Animation animation);
  void AddAnimation(std::shared_ptr<const Animation> animation) { animations_.Add(std::move(animation)); }

  // False, and nothing changes, for an unknown name. While the object is hidden the animation waits.
  bool Play(std::string_view name, int times = 1);
  void Stop();
  bool IsPlaying() const;

  // Shows `sprite`, at the size of the one it replaces, on the parts that use the picture of that number.
  void ReplaceTexture(int index, const Sprite& sprite);

 private:
  void OnAnimate() override;

  AnimationSet animations_;
  Playback playback_;
};

}  // namespace engine
