#include "foundation/config/url_master.h"

#include "foundation/config/settings.h"

namespace {

const char* PathOf(UrlType type) {
  switch (type) {
    case UrlType::None:
    case UrlType::MyPage: break;
    case UrlType::EquipmentInit: return "/api/equipment/";
    case UrlType::EquipmentTry: return "/api/equipment/try";
    case UrlType::EquipmentEquip: return "/api/equipment/equip";
    case UrlType::EquipmentRelease: return "/api/equipment/remove";
    case UrlType::EquipmentUpdateFavorite: return "/api/equipment/change-snap";
    case UrlType::SellInit: return "/api/sell/";
    case UrlType::SellExecute: return "/api/sell/sell";
    case UrlType::ItemShopInit: return "/api/item-shop";
    case UrlType::ItemShopBuyExecute: return "/api/item-shop/buy";
    case UrlType::StartScenario: return "/api/scenario";
    case UrlType::EndScenario: return "/api/scenario/end";
    case UrlType::FinishScenario: return "/scenario/finish";
    case UrlType::BuyInit: return "/api/equipment-shop";
    case UrlType::BuyTry: return "/api/equipment-shop/try";
    case UrlType::BuyTrySet: return "/api/equipment-shop/try-set";
    case UrlType::BuyExecute: return "/api/equipment-shop/buy";
    case UrlType::EquipmentPopUp: return "/api/equipment/item-detail-popup";
    case UrlType::EquipmentChangeColor: return "/api/equipment/change-skin-color";
    case UrlType::PartsBuyPopUp: return "/api/equipment-shop/item-detail-popup";
    case UrlType::PartsShopPopUp: return "/api/sell/item-detail-popup";
    case UrlType::General: return "/api/general/";
    case UrlType::GeneralStoneGrantExecute: return "/api/general/stone-grant-execute";
    case UrlType::GeneralStoneGrantChange: return "/api/general/stone-grant-change";
    case UrlType::StartGame: return "/api/start/";
    case UrlType::ContinueCodeConfirm: return "/api/start/use-confirm";
    case UrlType::ContinueExecute: return "/api/start/use-exec";
    case UrlType::Master: return "/api/start/master";
    case UrlType::ContinueLimitCheck: return "/api/start/is-change-device-limited";
    case UrlType::noCacheAsset: return "/api/start/get-asset-file-info";
  }
  return "/my/my/";
}

}  // namespace

std::string UrlMaster::GetUrl(UrlType type) const { return Settings::Instance()->GetURL(PathOf(type)); }

std::string UrlMaster::GetParameterName(WebParamType type) const {
  switch (type) {
    case WebParamType::DeviceId: return "device_id";
    case WebParamType::UserAgent: return "ua";
    case WebParamType::OwnedItemId: return "owned_item_id";
    case WebParamType::FavoriteId: return "favorite_id";
    case WebParamType::ColorId: return "color_id";
    case WebParamType::Amount: return "amount";
    case WebParamType::IsNextFavorite: return "is_plus";
    case WebParamType::PositionId: return "position_id";
    case WebParamType::ItemId: return "item_id";
    case WebParamType::RepairSetId: return "repair_set_id";
    case WebParamType::OwnedItemIds: return "owned_item_ids";
    case WebParamType::ItemSetId: return "item_set_id";
    case WebParamType::BuyType: return "type";
    case WebParamType::GrantStoneNum: return "grant_stone_num";
    case WebParamType::GeneralId: return "general_id";
    case WebParamType::SnapId: return "snap_id";
    case WebParamType::OSType: return "os";
    case WebParamType::AppVersion: return "app_current_version";
    case WebParamType::ContinueCode: return "change_code";
    case WebParamType::SerialNumber: return "serial_number";
    case WebParamType::MethodAlias: return "method_alias";
    case WebParamType::OSVersion: return "os_version";
    case WebParamType::Model: return "model";
    case WebParamType::Idfa: return "idfa";
  }
  return "";
}
