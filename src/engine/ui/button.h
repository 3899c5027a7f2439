#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/pointer.h"

namespace engine {

class Image;
class Text;

// A widget that the player works. A disabled one ignores the pointer and looks the same; one that is not interactable
// ignores it and looks dimmed.
class Selectable : public PointerHandler {
 public:
  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Live, interactable, and under no canvas group that says otherwise.
  bool IsUsable() const;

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

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;
};

}  // namespace engine
