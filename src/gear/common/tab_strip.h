#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// One category tab. The selected one ignores taps.
class GearTab : public Component {
 public:
  Ref<Button> tab;
  Sprite tabPressedImage;
  Sprite tabNormalImage;
  int tabPosition = 0;
  bool isSelect = false;

  void Select() { Draw(true); }
  void UnSelect() { Draw(false); }

 private:
  void Draw(bool selected);
};

// A row of tabs, of which at most one is selected.
class TabStrip : public Component {
 public:
  std::vector<Ref<GearTab>> tabs;
  Event<int> onTabChosen;  // With the tab's position.

  // Changes the look only. A position that no tab has selects none.
  void Highlight(int position);
  // As a tap does: highlights, and tells the listeners.
  void Choose(int position);
};
