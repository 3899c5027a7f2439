/*
 * Narrows a list of items to what a screen should show and puts it in order, in the way of each
 * screen's controller. GetSortInfo is the way in: given a favourite, it finds the worn item, takes
 * it out of the list and hands the rest to the controller's Sort. The filters read the id sets of
 * SortParameters, not its flags, so those sets must be up to date before a call. Lists are passed
 * by value but their records are shared, so a change to a record shows in the caller's list too.
 */
#include "gear/common/sort_controllers.h"

#include "engine/prelude.h"
#include "engine/text/numbers.h"
#include "foundation/core/enum_common.h"

// LogChoice prints these enums by name. An enumerator added to either one must be listed here too,
// since Boost.Describe knows only what is listed.
BOOST_DESCRIBE_ENUM(SortParams, Level, HP, Attack, Defense, Speed, Emotion, HighCost, LowCost, DateDESC, DateASC)
BOOST_DESCRIBE_ENUM(PartsBuyType, Weapon, Armor, Dress, Set, MakeUp, Background)

using gear::WebItems;
using NetworkData::WebArmedItem;
using NetworkData::WebItem;

namespace {

// Drops empty entries along with those that fail, so a test may use its item without a check. The
// survivors keep their order.
template <class Test>
void KeepOnly(WebItems& items, Test passes) {
  std::erase_if(items, [&](const Shared<WebItem>& item) { return !item || !passes(*item); });
}

// Returns the first match in list order, or null when nothing matches. Empty entries are passed
// over.
template <class Record, class Test>
Shared<Record> First(const std::vector<Shared<Record>>& records, Test matches) {
  const auto found = std::ranges::find_if(records, [&](const auto& record) { return record && matches(*record); });
  return found == records.end() ? nullptr : *found;
}

// What is no number passes no filter.
bool IsAmong(const std::set<int>& ids, std::string_view text) {
  const auto id = TryParseInt(text);
  return id && ids.contains(*id);
}

void LogChoice(const SortParameters& param, bool withTab = false) {
  Log::Info("*********SORT*********");
  Log::Info("selected parts kind   {}", param.partsKind);
  Log::Info("selected sort  params {}", EnumCommon::ToString(param.selectedSortParams));
  Log::Info("selected rarity ids   {}", param.GetShownRarityIds().size());
  if (withTab) Log::Info("selected part display {}", EnumCommon::ToString(param.partsBuyDisplayedItems));
  Log::Info("******************");
}

// With no job chosen the set is empty and nothing passes: an empty choice means an empty list, not
// an unfiltered one. The same holds for rarities.
void FilterByJob(WebItems& items, const SortParameters& param) {
  const auto& jobs = param.GetShownJobIds();
  Log::Info("Enters to filter by job. Selected Jobs = {} itemsList count: {}", jobs.size(), items.size());
  KeepOnly(items, [&](const WebItem& item) { return IsAmong(jobs, item.job_id.OrEmpty()); });
}

void FilterByRarity(WebItems& items, const SortParameters& param) {
  const auto& rarities = param.GetShownRarityIds();
  Log::Info("Enters to filter by rarity. Selected Rarity = {} itemsList count: {}", rarities.size(), items.size());
  KeepOnly(items, [&](const WebItem& item) { return IsAmong(rarities, item.rarity); });
}

// The job filter is skipped for kinds without a job, whose items it could otherwise drop for a job
// that means nothing there.
void FilterOwned(WebItems& items, const SortParameters& param) {
  if (gear::HasJob(param.partsKind)) FilterByJob(items, param);
  FilterByRarity(items, param);
}

void KeepKind(WebItems& items, const SortParameters& param) {
  KeepOnly(items, [&](const WebItem& item) { return item.parts_kind == param.partsKind; });
}

// Goods have no current values.
int BaseKey(const WebItem& item, SortParams order) {
  switch (order) {
    case SortParams::Attack: return item.attack;
    case SortParams::Defense: return item.defense;
    case SortParams::Speed: return item.speed;
    case SortParams::HP:
    // HP and emotion orders fall back to the level. Of two goods with attack 50 and 80 and levels
    // 3 and 1, the attack order compares 50 with 80, the HP order 3 with 1.
    case SortParams::Emotion: return item.level;
    default: return gear::CurrentKey(item, order);
  }
}

// Leaves out whatever has an armed position. The filters come before the ordering, so only items
// that will be shown are compared, and no empty entry reaches keyOf.
WebItems SortUnequipped(WebItems items, const SortParameters& param, int (*keyOf)(const WebItem&, SortParams)) {
  LogChoice(param);
  FilterOwned(items, param);
  KeepKind(items, param);
  KeepOnly(items, [](const WebItem& item) { return !item.armed_position_id; });
  gear::OrderItems(items, param.selectedSortParams, keyOf);
  return items;
}

// Kind and position must both match, since one kind can be worn at several positions.
Shared<WebArmedItem> WornAtPosition(const NetworkData::WebFavorite& fav, const SortParameters& param) {
  return First(fav.armored_equipments.OrEmpty(), [&](const WebArmedItem& worn) {
    return worn.parts_id == param.partsKind && worn.position_id == param.positionId;
  });
}

Shared<WebItem> OwnedCopyOf(const WebArmedItem& worn, const WebItems& items) {
  // Without this, a worn entry with no id would match the first owned item that has none either.
  if (worn.owned_item_id_str.empty()) return nullptr;
  return First(items, [&](const WebItem& item) { return item.owned_item_id_str == worn.owned_item_id_str; });
}

}  // namespace

// No favourite is given, so there is no worn item to set apart and the whole list is sorted.
SortResult SortController::GetSortInfo(const WebItems& items, const SortParameters& param) const {
  return {nullptr, Sort(items, param)};
}

SortResult SortController::GetSortInfo(WebItems items, const NetworkData::WebFavorite& fav,
                                       const SortParameters& param) const {
  const auto armed = GetArmedPart(items, fav, param);
  // Taken out before sorting, so the worn item is not listed twice. It is returned apart from the
  // list, even when the filters would have hidden it.
  if (armed) KeepOnly(items, [&](const WebItem& item) { return !IsSamePart(item, *armed, param); });
  return {armed, Sort(std::move(items), param)};
}

Shared<WebItem> SortController::GetArmedPart(const WebItems& items, const NetworkData::WebFavorite& fav,
                                             const SortParameters& param) const {
  Log::Info("number of things on armedEquip {}", fav.armored_equipments.OrEmpty().size());
  Log::Info("param: pk {} pid {}", param.partsKind, param.positionId);
  const auto worn = WornAtPosition(fav, param);
  if (!worn) return nullptr;
  Log::Info("hit on position and kind {} id: {}", worn->item_name, worn->owned_item_id_str);
  return OwnedCopyOf(*worn, items);
}

// Compares the id of the owned copy, so a second copy of the same item stays in the list.
bool SortController::IsSamePart(const WebItem& item, const WebItem& armed, const SortParameters&) const {
  return item.owned_item_id_str == armed.owned_item_id_str;
}

WebItems PSSortController::Sort(WebItems items, const SortParameters& param) const {
  return SortUnequipped(std::move(items), param, gear::CurrentKey<WebItem>);
}

WebItems PBSortController::Sort(WebItems items, const SortParameters& param) const {
  LogChoice(param, true);
  if (param.partsBuyDisplayedItems == PartsBuyType::Weapon) FilterByJob(items, param);
  // Sets are filtered neither by job nor by rarity; armor, for example, is filtered by rarity
  // alone.
  if (param.partsBuyDisplayedItems != PartsBuyType::Set) FilterByRarity(items, param);
  // The filters already drop empty entries, but the Set tab runs none of them, and BaseKey needs a
  // real item.
  std::erase(items, nullptr);
  gear::OrderItems(items, param.selectedSortParams, BaseKey);
  return items;
}

// The All tab gives the healing items followed by the materials, the Heal tab only the former, and
// any other tab only the latter. With 2 healing items and 3 materials that makes 5, 2 or 3
// entries.
SortResult ISSortController::GetSortInfo(const WebItems& healItems, const WebItems& materialItems,
                                         const SortParameters& param) const {
  const ItemShopDisplay tab = param.displayedItems;
  WebItems items = tab == ItemShopDisplay::All || tab == ItemShopDisplay::Heal ? healItems : WebItems();
  if (tab != ItemShopDisplay::Heal) items.insert(items.end(), materialItems.begin(), materialItems.end());
  return {nullptr, SortItemShopInventory(std::move(items), param)};
}

WebItems ISSortController::SortItemShopInventory(WebItems items, const SortParameters& param) const {
  LogChoice(param);
  return items;
}

// Serves the GetSortInfo overloads inherited from the base. The overload with two item lists goes
// through SortItemShopInventory and neither filters nor orders.
WebItems ISSortController::Sort(WebItems items, const SortParameters& param) const {
  return SortUnequipped(std::move(items), param, BaseKey);
}

// Finds the owned record behind what is worn and brings its values up to date from the favourite.
// A skin is looked up by kind alone, whatever the position, and then matched by colour instead of
// by owned id.
Shared<WebItem> EquipmentSortController::GetArmedPart(const WebItems& items, const NetworkData::WebFavorite& fav,
                                                      const SortParameters& param) const {
  const bool isSkin = param.partsKind == gear::kSkinColorKind;
  const auto wearsSkin = [](const WebArmedItem& worn) { return worn.parts_id == gear::kSkinColorKind; };
  const auto worn = isSkin ? First(fav.armored_equipments.OrEmpty(), wearsSkin) : WornAtPosition(fav, param);
  if (!worn) return nullptr;

  const auto isThatSkin = [&](const WebItem& item) {
    return item.parts_kind == gear::kSkinColorKind && item.default_color_id == OptionalText(worn->color_id);
  };
  auto armed = isSkin ? First(items, isThatSkin) : OwnedCopyOf(*worn, items);
  if (!armed) return nullptr;
  // Written into the shared record itself, so other holders of this item see the worn values as
  // well. Work on a copy if a caller must keep the old ones.
  armed->attack = worn->attack;
  armed->speed = worn->speed;
  armed->defense = worn->defense;
  armed->emotion = worn->emotion;
  armed->is_resonance = worn->is_resonance;
  return armed;
}

bool EquipmentSortController::IsSamePart(const WebItem& item, const WebItem& armed, const SortParameters& param) const {
  // Items of another kind may have an equal colour value and be taken out too. That does no harm,
  // because Sort keeps only the skin kind anyway.
  if (param.partsKind == gear::kSkinColorKind) return item.default_color_id == armed.default_color_id;
  return SortController::IsSamePart(item, armed, param);
}

WebItems EquipmentSortController::Sort(WebItems items, const SortParameters& param) const {
  KeepKind(items, param);
  // Skins return here in the order they came, before the resonance check, so the choices in the
  // pop-up cannot empty their list.
  if (param.partsKind == gear::kSkinColorKind) return items;
  const auto& resonances = param.GetShownResonanceIds();
  // With both resonance slots off nothing can be shown, in line with an empty job or rarity
  // choice.
  if (!resonances.contains(0) && !resonances.contains(1)) return {};

  FilterOwned(items, param);
  gear::OrderItems(items, param.selectedSortParams, [](const WebItem& item, SortParams order) {
    // The two cost orders share one key here; which end comes first is left to OrderItems, which
    // also receives the order.
    const bool byCost = order == SortParams::HighCost || order == SortParams::LowCost;
    return byCost ? gear::CostOf(item) : gear::CurrentKey(item, order);
  });
  return items;
}
