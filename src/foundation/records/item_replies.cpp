/*
 * Lists the fields of the equipment screen's and the shops' replies for the record table, with the
 * parts of a reply as records of their own. WebPlayerEquipmentCost has no entry, since its
 * constructors fill it from a player or a reply.
 */
#include "foundation/records/item_replies.h"

#include "foundation/records/record_table.h"

// One name can stand for different types: `favor` is an AvatarImages in WebStoreInventory but a
// WebFavorite in the update and equip replies, and `items` is a plain list in WebInventory but a
// group of lists in the shop replies.
VEXA_RECORD(NetworkData::AvatarImages, avatar_url, bg_url, frame_url)
VEXA_RECORD(NetworkData::WebFavoriteList, snap_id, card_job_id, avatar_job_id, thum_url, card_url)
VEXA_RECORD(NetworkData::WebFavorite, snap_id, avatar_url, bg_url, frame_url, armored_equipments, snaps)
VEXA_DERIVED_RECORD(NetworkData::WebInventory, NetworkData::WebAPIResult, items)
VEXA_RECORD(NetworkData::WebSoldProducts, weapon, armor, dress, set, makeup, background)
VEXA_DERIVED_RECORD(NetworkData::WebStoreInventory, NetworkData::WebAPIResult, items, favor)
VEXA_RECORD(NetworkData::ItemShopItems, heal, material)
VEXA_DERIVED_RECORD(NetworkData::ItemShopInventory, NetworkData::WebAPIResult, items)
VEXA_DERIVED_RECORD(NetworkData::UpdateInventoryResult, NetworkData::WebAPIResult, favor, items)
VEXA_DERIVED_RECORD(NetworkData::UpdateFavoriteResult, NetworkData::WebAPIResult, favor)
VEXA_DERIVED_RECORD(NetworkData::EquipResult, NetworkData::WebAPIResult, favor)
VEXA_RECORD(NetworkData::TryNewStatus, status, avatar_url, bg_url, frame_url, colors)
VEXA_DERIVED_RECORD(NetworkData::TryResult, NetworkData::WebAPIResult, result)
VEXA_RECORD(NetworkData::PartsBuyStatus, cost, cost_card, attack, defense, emotion, speed)
VEXA_RECORD(NetworkData::PartsBuyTryNewStatus, status, avatar_url, bg_url, frame_url)
VEXA_DERIVED_RECORD(NetworkData::PartsBuyTry, NetworkData::WebAPIResult, result)
VEXA_DERIVED_RECORD(NetworkData::ItemPopupDataResult, NetworkData::WebAPIResult, item_detail)
