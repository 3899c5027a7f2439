/*
 * Requests the details of an item and routes the reply to the card window or the equipment window.
 * Show remembers the item, whether it is a card and the popup type, since the reply arrives later
 * and EquipmentInfoShowPopup needs all three. Resonance partners are fetched in the same manner,
 * while the battle skill methods pass their data straight to the skill window.
 */
#include "gear/popups/info_pop_up_manager.h"

#include "foundation/config/settings.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/read_exact.h"
#include "gear/popups/resonance_list_popup.h"
#include "gear/popups/skill_pop_up.h"

namespace {

// Owned items are asked for by their owned id, at an address that depends on the popup type. Goods
// use their own address and add a set id only if they belong to a set.
WebRequestParameters DetailRequest(const NetworkData::WebItem& item, PopupType type) {
  if (type != PopupType::PartsBuy) {
    WebRequestParameters request(type == PopupType::Equipment ? UrlType::EquipmentPopUp : UrlType::PartsShopPopUp);
    request.addRequestParam(WebParamType::OwnedItemId, item.owned_item_id_str);
    return request;
  }
  // Goods are not owned: the catalogue id travels in that field.
  WebRequestParameters request(UrlType::PartsBuyPopUp);
  request.addRequestParam(WebParamType::OwnedItemId, item.item_id_str);
  if (!item.item_set_id.empty()) request.addRequestParam(WebParamType::ItemSetId, item.item_set_id);
  return request;
}

}  // namespace

void InfoPopUpManager::Show(const Shared<NetworkData::WebItem>& weapon, bool isCard, PopupType popupType) {
  weaponDisplay_ = weapon;
  isShowingCard_ = isCard;
  popup_ = popupType;
  auto request = DetailRequest(*weapon, popupType);
  // Attached before the request is moved away below, after which the local object must not be
  // used.
  request.wwwCallBack.Add(this, [this](const WebReply& reply) { EquipmentInfoShowPopup(reply.body); });
  wrFact->SetGaugeless();
  wrFact->RequestByWebRequestParam(std::move(request));
}

void InfoPopUpManager::EquipmentInfoShowPopup(const std::string& replyText) {
  // First, so that a reply that cannot be shown does not leave the screen busy.
  wrFact->connMan->currentRequestExists = false;
  const auto reply = JsonUtility::Deserialize<NetworkData::ItemPopupDataResult>(replyText);
  // A card falls through to the equipment window when no card window is assigned.
  if (isShowingCard_ && cardPopUp) return cardPopUp->Show(weaponDisplay_, *reply);
  equipPopUp->Show(weaponDisplay_, *reply, popup_);
}

void InfoPopUpManager::ResonanceList(int ownedItemId) {
  WebRequestParameters request(Settings::Instance()->GetURL("/api/equip/resonance"));
  request.addRequestParam(WebParamType::OwnedItemId, std::to_string(ownedItemId));
  request.wwwCallBack.Add(this, [this](const WebReply& reply) {
    // A reply that yields no record opens nothing.
    if (const auto partners = gear::ReadExact<Equipment::ResponseResonance>(reply))
      resonancePopup->ShowPopup(partners->is_card, partners->resonance);
  });
  wrFact->RequestByWebRequestParam(std::move(request));
}

// Takes a listed item, whereas ShowBattleSkillPopUpCard takes the stored detail reply of a card.
void InfoPopUpManager::ShowBattleSkillPopUp(const NetworkData::WebItem& displayedPart, bool isCardSkill) {
  skillPopUp->SetData(displayedPart, isCardSkill);
}

void InfoPopUpManager::ShowBattleSkillPopUpCard(const NetworkData::ItemPopupDataResult& detail) {
  skillPopUp->SetDataCard(detail);
}

void InfoPopUpManager::ShowBossBattleSkillPopUp(const NetworkData::WebItem& displayedPart) {
  skillPopUp->SetDataBossBattleSkill(displayedPart);
}
