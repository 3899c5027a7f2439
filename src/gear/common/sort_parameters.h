#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "gear/common/parts.h"

// The orders of a list. The value is also the place of the order's button.
enum class SortParams { Level, HP, Attack, Defense, Speed, Emotion, HighCost, LowCost, DateDESC, DateASC };
using EquipmentParamsFilter = SortParams;

// The slots of the filters.
enum class JobFilter { Warrior, Lancer, Sniper, Priestess, Ninja, Shaman, AllJob };
enum class Rarity { Normal, Superior, TopClass, Ultimate };

// The tabs of the item shop and of the parts that are for sale.
enum class ItemShopDisplay { None, All, Heal, Materials };
enum class PartsBuyType { Weapon, Armor, Dress, Set, MakeUp, Background };

// What a shop's list shows, and in which order. It starts from the choice that was last saved in any shop.
class SortParameters {
 public:
  SortParameters();

  SortParams selectedSortParams = SortParams::Level;
  std::string partsKind = "3";
  std::string positionId = "30";
  ItemShopDisplay displayedItems = ItemShopDisplay::None;
  PartsBuyType partsBuyDisplayedItems = PartsBuyType::Weapon;

  // By slot. The id lists follow them at the next Update.
  std::vector<bool> jobsShown;
  std::vector<bool> rarityShown;
  std::vector<bool> resonanceShown;

  const std::set<int>& GetShownJobIds() const { return selectedJobIds_; }
  const std::set<int>& GetShownRarityIds() const { return selectedRarityIds_; }
  const std::set<int>& GetShownResonanceIds() const { return selectedResonanceIds_; }

  void UpdateShownJobIds();
  void UpdateShownRarityIds();
  void UpdateShownResonanceIds();
  void ResetShownJobIds();
  void ResetShownRarityIds();
  void ResetShownResonanceIds();
  // Stores nothing.
  void Reset();

  bool isDefaultSort() const;
  void UpdateSelectedSortParam(SortParams order);
  void SaveInMemory() const;

 private:
  std::set<int> selectedJobIds_;
  std::set<int> selectedRarityIds_;
  std::set<int> selectedResonanceIds_;
};

// A filtered and ordered list, and the equipped item if that was split off it.
struct SortResult {
  Shared<NetworkData::WebItem> equipedPart;
  gear::WebItems items;
};

namespace gear {

// The job that a filter slot stands for, alone and with its superior jobs.
int JobOfSlot(int slot);
std::vector<int> JobsOfSlot(int slot);

// What an order compares, of an item as it now is.
template <class Item>
int CurrentKey(const Item& item, SortParams order) {
  switch (order) {
    case SortParams::HP: return item.current_hp;
    case SortParams::Attack: return item.current_ap;
    case SortParams::Defense: return item.current_dp;
    case SortParams::Speed: return item.current_sp;
    case SortParams::Emotion: return item.current_ep;
    case SortParams::HighCost:
    case SortParams::LowCost: return item.cost;
    case SortParams::DateDESC:
    case SortParams::DateASC: return item.owned_item_id;
    default: return item.level;
  }
}

// Items with equal keys keep the server's order.
template <class Item, class KeyOf>
void OrderItems(std::vector<Shared<Item>>& items, SortParams order, KeyOf keyOf) {
  const bool ascending = order == SortParams::LowCost || order == SortParams::DateASC;
  std::ranges::stable_sort(
      items, [ascending](int a, int b) { return ascending ? a < b : a > b; },
      [&](const Shared<Item>& item) { return keyOf(*item, order); });
}

}  // namespace gear
