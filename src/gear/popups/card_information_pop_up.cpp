/*
 * Fills the card window from two shapes of record: Show takes a listed item together with its
 * detail reply, ShowPopup takes one flat detail record. Both begin with ShowCard, which keeps the
 * id, name and picture address that the market link and the zoomed picture read later. Both switch
 * the window on last, when its texts, skills and buttons have been set for the new card.
 */
#include "engine/net/url.h"
#include "engine/text/numbers.h"
#include "engine/text/strings.h"
#include "foundation/assets/image_cache.h"
#include "foundation/core/shell_link.h"
#include "gear/common/widgets.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/information_pop_ups.h"
#include "gear/popups/skill_effect_presenter.h"
#include "gear/popups/skill_pop_up.h"

using gear::OrBlank;
using gear::SetShown;

namespace {

// A listed card gives its intimacy as a fraction of 1.
std::string IntimacyPercent(std::string_view fraction) {
  // A fraction of "0.256" gives "25.6". Text that is not a number gives a plain "0", without a
  // decimal.
  const auto rate = TryParseFloat(fraction);
  return rate ? fmt::format("{:.1f}", *rate * 100) : "0";
}

}  // namespace

void CardInformationPopUp::Show(const Shared<NetworkData::WebItem>& armedPart,
                                const NetworkData::ItemPopupDataResult& itemPopupDetail) {
  const auto& detail = OrBlank(itemPopupDetail.item_detail);
  const auto& owned = OrBlank(detail.owned_item_data);
  // Kept whole because ShowGroupBattleSkillPopUp hands it on when its button is pressed, long
  // after this call has returned.
  cardDetailPart_ = itemPopupDetail;
  ShowCard(armedPart->owned_item_id, armedPart->item_name, armedPart->image);
  // Has to follow ShowCard, which has just written the item's own name. Only the text on show
  // changes: the market search still goes by the item's name, not the set's.
  if (!armedPart->item_set_name.empty()) itemName->SetText(armedPart->item_set_name);
  itemCost->SetText(fmt::format("コスト　{}", armedPart->cost_card));
  wornRate->SetText(fmt::format("親密度 {}%", IntimacyPercent(armedPart->break_rate)));
  WriteStats(StatsOf(owned));
  itemDescription->SetText(armedPart->description);
  ShowTuning(detail);

  const auto& skill = OrBlank(detail.card_skills);
  ShowCardSkill(static_cast<bool>(detail.card_skills), skill.name, skill.description,
                TryParseInt(skill.skill_level).value_or(0));
  // The listed form takes no deadly skill from the reply. The call is made all the same, so that
  // the button and range area are set anew instead of keeping the state of the card before.
  ShowDeadlySkill({});
  SetShown(owned.is_resonance, btnResonance);
  Object().SetActive(true);
}

void CardInformationPopUp::ShowPopup(const Equipment::ResponseDetail& objDetail) {
  ShowCard(objDetail.owned_item_id, objDetail.item_name, objDetail.image);
  itemCost->SetText(fmt::format("コスト{}", objDetail.cost));
  wornRate->SetText(fmt::format("親密度 {}%", objDetail.closeness_rate));
  WriteStats(StatsOf(objDetail));
  itemDescription->SetText(objDetail.description);
  ShowTuning(objDetail);
  // At 9 of 10 levels the button can be pressed, at 10 of 10 it cannot.
  itemTuneBtn->SetInteractable(objDetail.level < objDetail.max_level);

  ShowCardSkill(objDetail.is_card_skill, objDetail.card_skill_name, objDetail.card_skill_description,
                objDetail.card_skill_level);
  ShowDeadlySkill(objDetail);
  SetShown(objDetail.is_resonance, btnResonance);
  Object().SetActive(true);
}

void CardInformationPopUp::ShowGroupBattleSkillPopUp() { popUpManager->ShowBattleSkillPopUpCard(cardDetailPart_); }

void CardInformationPopUp::ChangeSceneToMarket() const {
  // The name travels inside a query, so a space or an ampersand in it must be encoded or it would
  // break the link.
  ShellLink::ReturnToMain("/market/list-specific/?id=" + PercentEncodeReserved(resonanceTargetItemNameStr_));
}

void CardInformationPopUp::zoomImageAction() {
  if (imageUrl_.empty()) return;
  // The list uses thumbnails; dropping the mark gives the full picture, so "a_thum.png" becomes
  // "a.png". An address without the mark is used as it is.
  const std::string url = Replace(imageUrl_, "_thum", "");
  Log::Info("Card Item image {}", url);
  bigImage->sprite = ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::displayCard, url);
  zoomView->SetActive(true);
}

void CardInformationPopUp::ShowCard(int ownedItemId, const std::string& name, const std::string& imageUrl) {
  intOwnedItemId = ownedItemId;
  resonanceTargetItemNameStr_ = name;
  imageUrl_ = imageUrl;
  itemName->SetText(name);
  ShowPicture(imageUrl, true);
}

void CardInformationPopUp::ShowCardSkill(bool hasSkill, const std::string& name, const std::string& description,
                                         int level) {
  // The texts are written even without a skill, since SetShown then hides both labels.
  skillName->SetText(name);
  skillLevel->SetText(fmt::format("Lv.{}", level));
  SetShown(hasSkill, skillName, skillLevel);
  skillPopUp->SetCardSkillPopup(name, description, level);
  OfferSkill(btnSkill, hasSkill, &SkillPopUp::ShowCard);
}

void CardInformationPopUp::ShowDeadlySkill(const Equipment::DetailSkills& skills) {
  OfferSkill(deadlySkill, skills.is_deadly_skill, &SkillPopUp::ShowDeadly);
  rangeArea->SetActive(skills.is_deadly_skill);
  // The range area is off by now, so an older title and older cells may stay in it unseen.
  if (!skills.is_deadly_skill) return;
  skillPopUp->SetDeadlyPopup(skills.skill_deadly_name, skills.skill_deadly_explain);
  skillDisplayTitle->SetText("必殺範囲");
  skillEffectDisplay->Reset(true);
  skillEffectDisplay->UpdateDisplay(skills.skill_deadly_range);
}
