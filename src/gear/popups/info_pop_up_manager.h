#pragma once

#include <string>

#include "gear/popups/information_pop_ups.h"

class ResonanceListPopup;
class WebRequestFactory;

// Asks the server about an item, and opens the pop-up that tells of it.
class InfoPopUpManager : public Component {
 public:
  Ref<EquipmentInformationPopUp> equipPopUp;
  Ref<CardInformationPopUp> cardPopUp;  // Without one, a card opens as a part does.
  Ref<SkillPopUp> skillPopUp;
  Ref<ResonanceListPopup> resonancePopup;
  Ref<WebRequestFactory> wrFact;

  void Show(const Shared<NetworkData::WebItem>& weapon, bool isCard, PopupType popupType);
  // Asks for the item's partners, and lists them.
  void ResonanceList(int ownedItemId);

  void ShowBattleSkillPopUp(const NetworkData::WebItem& displayedPart, bool isCardSkill);
  void ShowBattleSkillPopUpCard(const NetworkData::ItemPopupDataResult& detail);
  void ShowBossBattleSkillPopUp(const NetworkData::WebItem& displayedPart);

 private:
  void EquipmentInfoShowPopup(const std::string& replyText);

  Shared<NetworkData::WebItem> weaponDisplay_;
  bool isShowingCard_ = false;
  PopupType popup_ = PopupType::Equipment;
};
