#pragma once

#include <cstdint>
#include <string>

#include "gear/common/parts.h"

// What a sale's confirmation shows. The basket is shared, not copied: the success pop-up counts it as the reply finds
// it.
struct SellInfo {
  Shared<gear::WebItems> itemsToSell;
  std::int64_t priceToSell = 0;
  int amount = 0;  // Owned copies of the first item, at its level, that one included.
  std::int64_t priceForAll = 0;
  bool hasOtherSimilarItems = false;
  bool hasOtherSimilarItemsInsertProtectionItem = false;
  bool hasOtherSimilarItemsInsertFavoriteItem = false;
  bool hasOtherSimilarItemsInsertLockItem = false;
  bool isInsertProtectionItem = false;
  bool isInsertFavoriteItem = false;
  bool isInsertLockItem = false;
};

// What a purchase's confirmation shows. Of the sale's fields only the item and the amount are set.
struct BuyInfo : SellInfo {
  int priceToBuyKoban = 0;
  int priceToBuyZeni = 0;
  float userKoban = 0;
  float userZeni = 0;
  std::string itemIdStr;
  std::string itemSetIdStr;
  std::string rarity;
  std::string itemName;
};
