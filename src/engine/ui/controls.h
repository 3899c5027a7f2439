#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/button.h"

// The controls that hold a value. Setting it from code tells the listeners at once, and only if it changes.
namespace engine {

class ToggleGroup;

// A switch, or one of a group of which one is on.
class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  Ref<SceneObject> mark;  // Shown while it is on.
  Ref<Text> label;

  bool IsOn() const { return on_; }
  void SetOn(bool on);
  void SetGroup(const Ref<ToggleGroup>& group);

  void OnPointer(PointerAction action, const PointerData& pointer) override;

 protected:
  void OnWake() override;

 private:
  Ref<ToggleGroup> group_;
  bool on_ = false;
};

// Keeps all but one of its toggles off.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

 private:
  friend class Toggle;
  std::vector<Ref<Toggle>> toggles_;
};

// A number between two ends. With a handle the player can drag it; without one it is a gauge and takes no input.
class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  Ref<Image> fill;
  Ref<SceneObject> handle;  // It travels over its parent's width.
  bool wholeNumbers = false;

  float Value() const { return value_; }
  // Held between the ends; NaN is the minimum.
  void SetValue(float value);
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetRange(float min, float max);

  Look CurrentLook() const override;
  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;

 protected:
  void OnWake() override;

 private:
  void ShowValue();

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

// One choice from a list that opens over the screen.
class Dropdown : public Selectable {
 public:
  Event<int> onValueChanged;
  Ref<Text> caption;  // The list is written in its style, on the sprite of the drop-down's own image.

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  void SetValue(int index);

  void OnPointer(PointerAction action, const PointerData& pointer) override;

 protected:
  void OnDisable() override { Close(); }

 private:
  void Open();
  void Close();
  void Choose(int index);
  void ShowValue();

  Ref<SceneObject> list_;
  std::vector<std::string> options_;
  int value_ = 0;
};

}  // namespace engine
