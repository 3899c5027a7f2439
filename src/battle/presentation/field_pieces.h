#pragma once

#include "engine/prelude.h"
#include "foundation/records/master.h"

// Draws the borders of the cells.
class GridlineDrawer : public Component {
 public:
  Template<> lineTemplate;  // One unit long, along its x.
  Vec2 panelSpacing{1};

  void DrawGridlines(int Width, int Height);
};

// What stands or lies on a cell: a castle, a rock, a swamp.
class ObstaclePresenter : public Component {
 public:
  static constexpr const char* kFolder = "Templates/MapObject/";

  // None when the cell is plain, or its code is empty or has no template.
  static Ref<ObstaclePresenter> Create(const Ref<SceneObject>& parent, int x, int y, const Master::Panels& panelInfo);

  // Of all its pictures, so that a castle fades in whichever look it has.
  void SetAlpha(float alpha);
};
