#include "realtime/matching/character_information_pop_up.h"

#include "battle/presentation/job_icon.h"
#include "engine/text/utf16.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/image_cache.h"
#include "foundation/core/screen_fitting.h"
#include "gear/popups/crown_skills.h"
#include "gear/popups/skill_effect_presenter.h"
#include "gear/popups/skill_pop_up.h"

using NetworkData::InitPlayer;
using ImageType = ImageCache::ImageType;
using SkillView = CharacterInformationPopUp::SkillView;

namespace {

// Why a participant shows no buddy, by `buddySkillOpenStatus`.
constexpr const char* kNoBuddyReasons[] = {"相棒がいません", "装備中の相棒のレアリティが\n[極上]に達していません"};

const Array<Position> kGuideRange{{-3, -3}, {-3, -2}, {-3, 2}, {-3, 3}, {-2, -3}, {-2, -2}, {-2, 2},
                                  {-2, 3},  {-1, -3}, {-1, 3}, {1, -3}, {1, 3},   {2, -3},  {2, -2},
                                  {2, 2},   {2, 3},   {3, -3}, {3, -2}, {3, 2},   {3, 3}};

Sprite Picture(ImageType type, const std::string& url) { return ImageCache::Instance()->FetchAvatarImage(type, url); }

std::string CardSkillTitle(std::string_view name, int level) {
  return fmt::format("<color=red>{}</color> <color=orange>  Lv </color>{}", name, level);
}

void Write(const SkillView& shown, std::string name, std::string skillName, std::string effect) {
  shown.name->SetText(std::move(name));
  shown.skillName->SetText(std::move(skillName));
  shown.effect->SetText(std::move(effect));
}

void Empty(const SceneObject& list) {
  for (const auto& row : list.Children()) row->Destroy();
}

}  // namespace

void CharacterInformationPopUp::OnStart() {
  equipTab.button->onClick.Add(this, &CharacterInformationPopUp::ShowEquipWindow);
  crownTab.button->onClick.Add(this, &CharacterInformationPopUp::ShowCrownWindow);
  protectionTab.button->onClick.Add(this, &CharacterInformationPopUp::ShowProtectionWindow);
  buddyBlastTab.button->onClick.Add(this, &CharacterInformationPopUp::ShowBuddyBlastWindow);
}

void CharacterInformationPopUp::Select(const Tab& chosen) {
  for (const Tab* tab : {&equipTab, &crownTab, &protectionTab, &buddyBlastTab}) {
    tab->button->image->sprite = tab == &chosen ? selectedTabSprite : unselectedTabSprite;
    tab->view->SetActive(tab == &chosen);
  }
  chosen.contentRect->SetAnchoredPosition(Vec2(0));
}

void CharacterInformationPopUp::ShowInformation(const InitPlayer& participant) {
  ShowValues(participant);
  ShowEquipment(participant);
  ShowCrownSkills(participant);
  ShowProtections(participant.protectionSkills);
  ShowBuddy(participant);
  FitEquipment();
  view->SetActive(true);
}

void CharacterInformationPopUp::ShowValues(const InitPlayer& participant) {
  nameLabel->SetText(StripSurrogates(participant.name));
  jobIcon->SetJobIcon(participant.jobId);
  levelLabel->SetText(std::to_string(participant.level));
  hpLabel->SetText(std::to_string(participant.maxHp));
  manaLabel->SetText(std::to_string(participant.maxEmotion));
  attackLabel->SetText(std::to_string(participant.attack));
  defenseLabel->SetText(std::to_string(participant.defense));
  speedLabel->SetText(std::to_string(participant.speed));
}

void CharacterInformationPopUp::ShowEquipment(const InitPlayer& p) {
  ShowWeapon(rightWeapon, p.rightSkillWeaponId, p.rightSkillWeaponItemName, p.rightSkillWeapon,
             p.rightWeaponThumbnailUrl);
  ShowWeapon(leftWeapon, p.leftSkillWeaponId, p.leftSkillWeaponItemName, p.leftSkillWeapon, p.leftWeaponThumbnailUrl);
  ShowCard(cards[0], p.skillCardId, p.skillCardItemName, p.skillCardLevel, p.skillCard, p.newCardUrl);
  ShowCard(cards[1], p.skillCardId1, p.skillCardItemName1, p.skillCardLevel1, p.skillCard1, p.newCardUrl1);
  ShowCard(cards[2], p.skillCardId2, p.skillCardItemName2, p.skillCardLevel2, p.skillCard2, p.newCardUrl2);
}

void CharacterInformationPopUp::ShowWeapon(const SkillView& shown, int id, const std::string& itemName,
                                           const Shared<Master::Weapon>& weapon, const std::string& thumbnailUrl) {
  shown.picture->sprite = id < 1 ? noSetCard : Picture(ImageType::button, thumbnailUrl);
  if (id < 1) return Write(shown, "", "", "");
  Write(shown, itemName, weapon->name, weapon->explain);
  shown.range->UpdateDisplay(weapon->effectablePositions);
}

void CharacterInformationPopUp::ShowCard(const SkillView& shown, int id, const std::string& itemName, int level,
                                         const Shared<Master::CardSkill>& skill, const std::string& cardUrl) {
  shown.picture->sprite = id == 0 ? noSetCard : Picture(ImageType::card, cardUrl);
  if (id < 1) return Write(shown, "", "", "");
  Write(shown, itemName, CardSkillTitle(skill->name, level), skill->explain);
}

void CharacterInformationPopUp::ShowCrownSkills(const InitPlayer& p) {
  Empty(*crownTab.contentRect);
  if (p.crownSkillStatusSkills.HasItems() || p.crownSkillUtilitySkills.HasItems() || p.crownSkillJobSkills.HasItems()) {
    CrownSkillLib::SetCrownSkillJobSkillInfo(p.crownSkillStatusSkills, p.crownSkillUtilitySkills, p.crownSkillJobSkills,
                                             crownViewListItem, crownTab.contentRect, crownSkillDetailWindow);
  } else {
    noCrownText.Instantiate(crownTab.contentRect);
  }
}

void CharacterInformationPopUp::ShowProtections(const Records<Master::Protection>& protections) {
  Empty(*protectionTab.contentRect);
  if (!protections.HasItems()) noProtectionText.Instantiate(protectionTab.contentRect);
  for (const auto& protection : protections.OrEmpty()) {
    const auto row = protectionViewListItem.Instantiate(protectionTab.contentRect);
    row->Name->SetText(protection->name + " Lv" + protection->lv);
    row->Description->SetText(protection->description);
    if (row->Icon) row->Icon->sprite = Picture(ImageType::protectionIcon, protection->imageUrl);
    row->sizeFitter->SizeFit();
  }
}

void CharacterInformationPopUp::ShowBuddy(const InitPlayer& participant) {
  const auto& buddy = participant.buddy;
  const int reason = participant.buddySkillOpenStatus;
  const bool showsReason = !buddy && reason >= 0 && reason < std::ssize(kNoBuddyReasons);
  buddyBlastSkillView->SetActive(static_cast<bool>(buddy));
  noBuddyBlastText->Object().SetActive(showsReason);
  if (showsReason) noBuddyBlastText->SetText(kNoBuddyReasons[reason]);
  if (!buddy) return;

  buddyBlast.picture->sprite =
      buddy->buddyThumUrl.empty() ? noSetCard : Picture(ImageType::button, buddy->buddyThumUrl);
  buddyBlast.name->SetText(buddy->buddyName);
  buddyBlast.effect->SetText(buddy->buddySkillBlast->contentExplain);
  Array<Position> range;
  for (const auto& cell : buddy->buddySkillBlast->rangeInfo.OrEmpty()) range.push_back({cell->x, cell->y});
  buddyBlast.range->UpdateDisplay(range);
}

// A fitter adds to the height that it finds, so each row first gives up what the last participant's text needed.
void CharacterInformationPopUp::FitEquipment() {
  for (const auto& fitter : equipContentSizeFitter) {
    fitter->targetParent->SetSize({fitter->targetParent->LocalRect().width, fitter->minHeight});
    fitter->SizeFit();
  }
}

void CharacterInformationPopUp::ShowInformationKurovane() {
  Object().SetActive(true);
  nameLabel->SetText(kGuideName);
  jobIcon->SetJobIcon(kGuideJob);
  for (const auto& label : {levelLabel, hpLabel, manaLabel, attackLabel, defenseLabel, speedLabel})
    label->SetText("100");
  rightWeapon.skillName->SetText("<color=red>悠久の大号令</color>");
  rightWeapon.effect->SetText("効果範囲内にいる味方全体の攻撃力を中UPする");
  rightWeapon.range->UpdateDisplay(kGuideRange);
  cards[0].skillName->SetText(CardSkillTitle("影分身", 1));
  cards[0].effect->SetText("忍者専用の奥義を使用した時の効果が中UPする");
  cards[0].picture->sprite = kurovaneCard;
}

void CharacterInformationPopUp::HideWindow() {
  for (const SkillView* shown : {&rightWeapon, &leftWeapon, &buddyBlast}) {
    if (shown->range) shown->range->Reset(false);
  }
  view->SetActive(false);
}
