#pragma once

#include <string>
#include <vector>

#include "foundation/theme/theme.h"
#include "gear/common/paged_list.h"
#include "gear/common/tab_strip.h"

class AvatarDisplayController;
class CostDisplayController;
class EquipmentStatusDisplayManager;
class FloatingButtonController;
class PartsInitializer;

// The shape that the equipment screen and the three shops share, and the widgets that go into it.
namespace gear {

inline constexpr Vec2 kPictureSize{512, 424};
inline constexpr Vec2 kCellSize{136, 156};
inline constexpr Vec2 kCellSpacing{8, 8};
inline constexpr Vec2 kGridSize{568, 320};  // Four cells by two.

// The empty areas of a screen, from the top. The header and the footer lie on canvases of their own.
struct GearScreen {
  Ui canvas;    // Pop-ups go here.
  Ui stage;     // 750 x 432; holds the next two.
  Ui picture;   // A well at the left: the avatar, the cards, or the chosen item.
  Ui side;      // 210 x 424, a column at the right: cost, then status.
  Ui nameBar;   // 726 x 52; holds `itemName` at its left, and leaves its right 330 free.
  Ui tabs;      // 726 x 58
  Ui carousel;  // 750 x 60; hidden on a screen without one.
  Ui list;      // 750 x 360, or 420 without a carousel.
  Ui actions;   // 750 x 100
  Ref<Text> itemName;
};

enum class WithCarousel { No, Yes };
// The title goes on a ribbon over the picture.
GearScreen BuildGearScreen(SceneObject& scene, std::string title, WithCarousel withCarousel = WithCarousel::Yes);

// Says `hint` in the name bar while its item's name is hidden or empty, so that the bar never stands bare.
void HintWhileNothingIsNamed(const GearScreen& screen, std::string hint);
// Draws `faint` faintly meanwhile, so that what it shows of no item reads as empty rather than as values.
void FaintWhileNothingIsNamed(const GearScreen& screen, SceneObject& faint);

// Fills its parent, whose proportions should be 640 to 530.
Ref<AvatarDisplayController> BuildAvatarDisplay(Ui parent);

// Build these after whatever fills the picture. The caller binds `sort`, `hideStats` and `avatarButton`. While they
// are hidden, the picture moves to the middle of the stage.
Ref<FloatingButtonController> BuildFloatingButtons(const GearScreen& screen);

// For the side column.
Ref<CostDisplayController> BuildCostDisplay(Ui side);
// Above the player's values, what their bracketed share and their difference stand for; an empty word leaves its
// column without one.
struct StatusLegend {
  std::string part;
  std::string difference;
};
Ref<EquipmentStatusDisplayManager> BuildStatusDisplay(Ui side, const StatusLegend& legend);
// One item has no totals and no differences, but a cost.
Ref<EquipmentStatusDisplayManager> BuildOneItemStatusDisplay(Ui side);

// The carousel with its node template.
Ref<PartsInitializer> BuildPartsKindRow(Ui area);

// --- Widgets of which a screen has a class of its own

void DrawTab(GearTab& tab, TabStrip& strip, const std::string& label, int tabCount);

template <class Tab = GearTab>
Ref<TabStrip> BuildTabStrip(Ui area, const std::vector<std::string>& labels) {
  const Ui row = area.Group("TabStrip").Row(4);
  const auto strip = row.Add<TabStrip>();
  for (const auto& label : labels) {
    DrawTab(*row.Group("Tab").template Add<Tab>(), *strip, label, static_cast<int>(labels.size()));
  }
  return strip;
}

struct CellOptions {
  bool infoButton = true;
  bool checkButton = false;
  bool valueStrip = true;  // Without it the picture takes the strip under it too.
};
void DrawListCell(ListCell& cell, CellOptions options);

// The caller binds its buttons. It suits both a part's picture and a card's.
template <class Cell = ListCell>
Ref<Cell> BuildListCell(Ui parent, CellOptions options = {}) {
  const Ref<Cell> cell = parent.Group("Cell").template Add<Cell>();
  DrawListCell(*cell, options);
  return cell;
}

// An empty grid for eight cells.
Ui BuildCellGrid(Ui parent);

// Adds the page arrows and the label, and returns the grid.
Ui DrawPagedList(PagedList& list);

// `buildCell` takes the grid and returns a cell.
template <class List = PagedList, class BuildCell>
Ref<List> BuildPagedList(Ui area, BuildCell buildCell) {
  const Ref<List> list = area.Group("PagedList").template Add<List>();
  const Ui grid = DrawPagedList(*list);
  for (int i = 0; i < PagedList::displayedItemsNumber; ++i) list->weaponButtons.push_back(buildCell(grid));
  return list;
}

// Registers "Templates/IconPools/OutGameIconPool".
void RegisterOutGameIconPool();

}  // namespace gear
