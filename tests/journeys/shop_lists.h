#pragma once

#include <functional>
#include <stdexcept>

#include "engine/scene/find.h"
#include "foundation/records/items.h"
#include "gear/common/paged_list.h"
#include "support/journey/driver.h"

// The list of a shop's wares, as the journeys through the shops walk it.
namespace shop_lists {

inline constexpr int kMostPages = 6;

inline Ref<PagedList> List() { return engine::FindObject("PagedList")->Get<PagedList>(); }

// As the shop's own kind of cell.
template <class Cell>
Ref<Cell> CellAt(int index) {
  return List()->weaponButtons.at(index).template As<Cell>();
}

// The first cell on show whose item passes, turning the list's pages until one does.
template <class Cell>
Ref<Cell> FirstCell(journey::Driver& player, const std::function<bool(const NetworkData::WebItem&)>& isIt) {
  for (int page = 0; page < kMostPages; ++page) {
    for (const auto& each : List()->weaponButtons) {
      const auto cell = each.template As<Cell>();
      if (cell->Object().IsActiveInScene() && cell->armedPart && isIt(*cell->armedPart)) return cell;
    }
    player.Tap("Next");
    player.Frames(2);
  }
  throw std::runtime_error("no cell shows such an item");
}

}  // namespace shop_lists
