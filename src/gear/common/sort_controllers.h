#pragma once

#include "foundation/records/item_replies.h"
#include "gear/common/sort_parameters.h"

// Applies a SortParameters to the items that the server sent. It keeps no state.
class SortController {
 public:
  virtual ~SortController() = default;

  SortResult GetSortInfo(const gear::WebItems& items, const SortParameters& param) const;
  // Splits off what the favourite wears at the list's kind and position.
  SortResult GetSortInfo(gear::WebItems items, const NetworkData::WebFavorite& fav, const SortParameters& param) const;

  virtual Shared<NetworkData::WebItem> GetArmedPart(const gear::WebItems& items, const NetworkData::WebFavorite& fav,
                                                    const SortParameters& param) const;
  virtual gear::WebItems Sort(gear::WebItems items, const SortParameters& param) const = 0;

 protected:
  virtual bool IsSamePart(const NetworkData::WebItem& item, const NetworkData::WebItem& armed,
                          const SortParameters& param) const;
};

// Selling: the owned items of one kind that are not equipped.
class PSSortController : public SortController {
 public:
  gear::WebItems Sort(gear::WebItems items, const SortParameters& param) const override;
};

// Buying parts: one tab's goods, by their base values.
class PBSortController : public SortController {
 public:
  gear::WebItems Sort(gear::WebItems items, const SortParameters& param) const override;
};

// The item shop, which shows a tab's goods in the server's order.
class ISSortController : public SortController {
 public:
  using SortController::GetSortInfo;
  SortResult GetSortInfo(const gear::WebItems& healItems, const gear::WebItems& materialItems,
                         const SortParameters& param) const;
  gear::WebItems SortItemShopInventory(gear::WebItems items, const SortParameters& param) const;
  gear::WebItems Sort(gear::WebItems items, const SortParameters& param) const override;
};

// Owned items of one kind, the equipped ones too. Skin colours are told apart by colour, and are never filtered.
class EquipmentSortController : public SortController {
 public:
  Shared<NetworkData::WebItem> GetArmedPart(const gear::WebItems& items, const NetworkData::WebFavorite& fav,
                                            const SortParameters& param) const override;
  gear::WebItems Sort(gear::WebItems items, const SortParameters& param) const override;

 private:
  bool IsSamePart(const NetworkData::WebItem& item, const NetworkData::WebItem& armed,
                  const SortParameters& param) const override;
};
