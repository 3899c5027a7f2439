#pragma once

#include <functional>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// A flip-book on the image of its object.
class AnimatedImage : public Component {
 public:
  std::vector<Sprite> Frames;
  float frameTime = 1;

 private:
  void OnStart() override;
  void Advance(const Ref<Image>& image);

  std::size_t currentFrame_ = 0;
  double nextFrame_ = 0;
};

// Destroys an object when the animation on its own sends the event "OnEndAnimation".
class AnimationRemover : public Component {
 public:
  Ref<SceneObject> deletableObject;  // Its own object when empty.

  // Runs just before the object is destroyed.
  void SetCallback(std::function<void()> action) { callback_ = std::move(action); }
  void OnEndAnimation();

 private:
  void OnMessage(std::string_view name, std::string_view argument) override;

  std::function<void()> callback_;
};

// Fades an icon in over a second, again and again.
class IconPage : public Component {
 public:
  Ref<SceneObject> iconPage;

  void ValueChange(float value);

 private:
  void OnStart() override { Blink(); }
  void Blink();
};

// Lets the templates of bundles name these three.
void RegisterAnimatedWidgets();
