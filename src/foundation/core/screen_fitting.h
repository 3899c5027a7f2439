#pragma once

#include "engine/prelude.h"

// Components that fit the portrait design to the screen.

namespace engine {
class GridLayout;
}

// Puts bars around the camera on its object, so that it keeps the design's proportions.
class StableAspect : public Component {
 public:
  float width = 750;
  float height = 1334;
  float pixelPerUnit = 200;

  // It does this as it wakes.
  void FitTo(Vec2 screen);

 private:
  void OnWake() override;
};

// Anchors a rectangle to the safe area, which here is always the whole screen.
class ScreenScaler : public Component {
 public:
  Ref<SceneObject> content;

  Rect GetSafeArea() const;
  void ApplySafeArea(const Rect& area);
  float GetSafeAreaTopSpace() const;
  float GetSafeAreaBottomSpace() const { return GetSafeArea().y; }

 private:
  void OnStart() override { ApplySafeArea(GetSafeArea()); }
};

namespace vexa {

// Keeps the newest root named "SafeArea" alive across scenes.
class SafeArea : public Component {
 public:
  Ref<SceneObject> rootObj;
  Ref<SceneObject> visibleObj;
  Ref<SceneObject> safeAreaCamera;

 private:
  void OnWake() override;
};

// Builds the root named "SafeArea" of scene "root": what lies around the screen in a window of other proportions, and
// the camera that shows it.
Ref<SafeArea> BuildSafeArea(SceneObject& scene);

}  // namespace vexa

// Grows a panel to hold a text whose height is known only after layout.
class SizeFitter : public Component {
 public:
  float MIN_TARGET_RECT_TRANSFORM = 0;   // The text height that the panel's own height already includes.
  Ref<SceneObject> targetRectTransform;  // The text.
  Ref<SceneObject> targetParent;         // The panel.
  float minHeight = 0;                   // Of the panel.

  // Resizes the panel once, in the first frame in which the text has a height.
  void SizeFit();

 private:
  void FitWhenMeasured();

  Subscription wait_;
};

// Sizes a grid of buttons from the screen's width.
class ButtonLayoutFixer : public Component {
 public:
  Ref<GridLayout> grid;

 private:
  void OnWake() override;
};
