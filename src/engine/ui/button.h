#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;
class Text;

// How a control's state shows on the graphics at and below it. It is applied as they are painted, so their own colour,
// scale and sprite stay the game's.
struct Look {
  Color shade;
  float scale = 1;
};

// A widget that the player works. A disabled one ignores the pointer and looks the same; one that is not interactable
// ignores it and looks dimmed.
class Selectable : public PointerHandler {
 public:
  bool showsState = true;  // Off: it is never seen pressed or dimmed.

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Live, interactable, and under no canvas group that says otherwise.
  bool IsUsable() const;
  // Usable, and a release now would be a tap on it.
  bool IsPressed() const;

  virtual Look CurrentLook() const;
  // What one of its images shows just now.
  virtual const Sprite& SpriteOf(const Image& shown) const;

  // Presses and taps, also when it is not interactable: they do not fall through to a parent.
  bool Handles(PointerAction action) const override;

 private:
  bool interactable_ = true;
};

// Something to tap. It gives a little while it is pressed.
class Button : public Selectable {
 public:
  Event<> onClick;

  Ref<Image> image;  // Its face, if it has one.
  Ref<Text> label;
  // Shown in place of the image's sprite, which stays as it is, in those states.
  Sprite pressedSprite;
  Sprite disabledSprite;

  // As a tap does: nothing unless it is usable. `onClick.Invoke()` asks no questions.
  void Click();

  Look CurrentLook() const override;
  const Sprite& SpriteOf(const Image& shown) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;
};

}  // namespace engine
