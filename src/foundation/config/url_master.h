#pragma once

#include <string>

#include "foundation/core/singleton.h"

// The endpoints of the game API. The numbers, from 0, are fixed.
enum class UrlType {
  None,
  MyPage,
  EquipmentInit,
  EquipmentTry,
  EquipmentEquip,
  EquipmentRelease,
  EquipmentUpdateFavorite,
  SellInit,
  SellExecute,
  ItemShopInit,
  ItemShopBuyExecute,
  StartScenario,
  EndScenario,
  FinishScenario,
  BuyInit,
  BuyTry,
  BuyTrySet,
  BuyExecute,
  EquipmentPopUp,
  EquipmentChangeColor,
  PartsBuyPopUp,
  PartsShopPopUp,
  General,
  GeneralStoneGrantExecute,
  GeneralStoneGrantChange,
  StartGame,
  ContinueCodeConfirm,
  ContinueExecute,
  Master,
  ContinueLimitCheck,
  noCacheAsset,
};

// The fields of its forms. The numbers, from 0, are fixed.
enum class WebParamType {
  DeviceId,
  UserAgent,
  OwnedItemId,
  FavoriteId,
  ColorId,
  Amount,
  IsNextFavorite,
  PositionId,
  ItemId,
  RepairSetId,
  OwnedItemIds,
  ItemSetId,
  BuyType,
  GrantStoneNum,
  GeneralId,
  SnapId,
  OSType,
  AppVersion,
  ContinueCode,
  SerialNumber,
  MethodAlias,
  OSVersion,
  Model,
  Idfa,
};

// Turns endpoints and form fields into the texts that the server expects. The tables are constant and need no set-up.
class UrlMaster : public Singleton<UrlMaster> {
 public:
  // A type without an entry gives the address of my page.
  std::string GetUrl(UrlType type) const;
  // A type without an entry gives the empty text.
  std::string GetParameterName(WebParamType type) const;
};
