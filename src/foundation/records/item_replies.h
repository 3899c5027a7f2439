#pragma once

#include <string>

#include "foundation/records/items.h"
#include "foundation/records/web_api_result.h"

// The replies of the equipment screen and the shops.
namespace NetworkData {

// The three layers of the avatar.
struct AvatarImages {
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
};

// One favourite set.
struct WebFavoriteList {
  std::string snap_id;
  int card_job_id = 0;
  int avatar_job_id = 0;
  std::string thum_url;
  std::string card_url;
};

// What the player wears, and the favourite sets.
struct WebFavorite {
  int snap_id = 0;
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  Records<WebArmedItem> armored_equipments;
  Records<WebFavoriteList> snaps;
};

// The owned items.
struct WebInventory : WebAPIResult {
  Records<WebItem> items;
};

// The parts for sale, by kind.
struct WebSoldProducts {
  Records<WebItem> weapon;
  Records<WebItem> armor;
  Records<WebItem> dress;
  Records<WebItem> set;
  Records<WebItem> makeup;
  Records<WebItem> background;
};

// The parts shop's opening.
struct WebStoreInventory : WebAPIResult {
  Shared<WebSoldProducts> items;
  Shared<AvatarImages> favor;
};

// The item shop's goods.
struct ItemShopItems {
  Records<WebItem> heal;
  Records<WebItem> material;
};

// The item shop's opening.
struct ItemShopInventory : WebAPIResult {
  Shared<ItemShopItems> items;
};

// The state after a change of equipment.
struct UpdateInventoryResult : WebAPIResult {
  Shared<WebFavorite> favor;
  Records<WebItem> items;
};

// The state after a change of favourite.
struct UpdateFavoriteResult : WebAPIResult {
  Shared<WebFavorite> favor;
};

// The state after equipping.
struct EquipResult : WebAPIResult {
  Shared<WebFavorite> favor;
};

// The player with a part tried on.
struct TryNewStatus {
  Shared<WebPlayer> status;
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
  Records<WebColor> colors;
};

// Trying a part on in the equipment screen.
struct TryResult : WebAPIResult {
  Shared<TryNewStatus> result;
};

// The values with a part of the shop tried on.
struct PartsBuyStatus {
  int cost = 0;
  int cost_card = 0;
  int attack = 0;
  int defense = 0;
  int emotion = 0;
  int speed = 0;
};

// The player with a part of the shop tried on.
struct PartsBuyTryNewStatus {
  Shared<PartsBuyStatus> status;
  std::string avatar_url;
  std::string bg_url;
  std::string frame_url;
};

// Trying a part on in the parts shop.
struct PartsBuyTry : WebAPIResult {
  Shared<PartsBuyTryNewStatus> result;
};

// An item's details.
struct ItemPopupDataResult : WebAPIResult {
  Shared<ItemPopupDetail> item_detail;
};

// The cost in use and its limits, as the gear screens show them.
struct WebPlayerEquipmentCost {
  explicit WebPlayerEquipmentCost(const WebPlayer& player) : equipment_cost(player.cost), card_cost(player.cost_card) {}
  explicit WebPlayerEquipmentCost(const UpdateInventoryResult& reply) : WebPlayerEquipmentCost(*reply.common->player) {}
  explicit WebPlayerEquipmentCost(const UpdateFavoriteResult& reply) : WebPlayerEquipmentCost(*reply.common->player) {}

  int max_cost = 30;
  int max_cost_card = 10;
  int equipment_cost;
  int card_cost;
};

}  // namespace NetworkData
