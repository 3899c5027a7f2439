#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

// A name too long for one line over its cell, on two, broken between its words: after the "の" that joins a title to a
// name, or at a space, wherever the longer line comes out shortest. One without such a place stays on one line.
std::string NameOnLines(std::string_view name);

// A name over a figure that may grow up from its bottom line, taking along what stands on its top line, and slide along
// its line.
class LegibleName : public Component {
 public:
  Ref<SceneObject> above;  // Such as its figure's speech bubble.
  float aboveHeight = 0;   // Where `above` stands, in its parent's units, while the name keeps its own size.
  float nameHeight = 0;    // The name's own height in the same units.

  float Growth() const { return growth_; }
  void Grow(float growth);
  // Along its line from where it was put, so far on the screen.
  void Slide(float screenPixels);

  // At its own size, on the main camera's screen: its letters, the middle of its bottom line, and one letter's height.
  Rect Letters() const;
  Vec2 Foot() const;
  float LetterHeight() const;

 private:
  Vec2 OnScreen(Vec2 localPoint) const;

  float growth_ = 1;
  float slide_ = 0;  // In its parent's units.
};

// Keeps the names over the figures large enough to be read when the camera stands far off. Each grows towards a least
// letter height on the screen, as far as the names about it leave room; close up, every name keeps its own size. Two
// names side by side keep a space between them, and a name at the screen's edge slides in, whole.
class LegibleNames : public Component {
 public:
  static constexpr float kLeastLetterHeight = 23;  // Screen pixels.
  static constexpr float kMostGrowth = 1.35f;
  static constexpr float kGap = 2;         // Screen pixels between the letters of two names, for their outlines.
  static constexpr float kEdgeMargin = 4;  // Screen pixels between a name and the screen's edge.
  // Screen pixels between the letters of two names side by side, and the most that each moves aside for them.
  static constexpr float kLeastSpace = 8;
  static constexpr float kMostSpread = 10;

 private:
  void OnLateUpdate() override;
};
