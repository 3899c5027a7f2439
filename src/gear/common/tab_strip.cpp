/*
 * Redraws a row of tabs so that the one at the chosen position is lit, and only then tells the
 * listeners.
 */
#include "gear/common/tab_strip.h"

#include "gear/common/widgets.h"

void GearTab::Draw(bool selected) {
  isSelect = selected;
  gear::ShowSelection(*tab, selected, tabPressedImage, tabNormalImage);
}

void TabStrip::Highlight(int position) {
  for (const auto& tab : tabs) tab->tabPosition == position ? tab->Select() : tab->UnSelect();
}

void TabStrip::Choose(int position) {
  Highlight(position);
  onTabChosen.Invoke(position);
}
