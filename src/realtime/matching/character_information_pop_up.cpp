/*
 * Fills the pop-up that shows a participant's equipment, crown skills, protections and buddy, one
 * tab for each. ShowInformation writes all of it from one InitPlayer record and makes the view
 * visible last; the tab buttons only switch between contents already filled in. The same widgets
 * serve one participant after another, so each section must clear or overwrite what the previous
 * one left. ShowInformationKurovane fills part of the same widgets with fixed text, without a
 * record.
 */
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

namespace {

// Indexes the array that Tabs() returns, so the two must keep the same order.
enum TabIndex : std::size_t { kEquip, kCrown, kProtection, kBuddyBlast };

// Why a participant shows no buddy, by `buddySkillOpenStatus`.
constexpr const char* kNoBuddyReasons[] = {"相棒がいません", "装備中の相棒のレアリティが\n[極上]に達していません"};

// Offsets from the centre, mirrored on both axes; the centre itself and the whole row and column
// through it are left out.
const Array<Position> kGuideRange{{-3, -3}, {-3, -2}, {-3, 2}, {-3, 3}, {-2, -3}, {-2, -2}, {-2, 2},
                                  {-2, 3},  {-1, -3}, {-1, 3}, {1, -3}, {1, 3},   {2, -3},  {2, -2},
                                  {2, 2},   {2, 3},   {3, -3}, {3, -2}, {3, 2},   {3, 3}};

Sprite Picture(ImageType type, const std::string& url) { return ImageCache::Instance()->FetchAvatarImage(type, url); }

// The name is red and "Lv" orange; the number stands outside the tags and keeps the label's own
// colour.
std::string CardSkillTitle(std::string_view name, int level) {
  return fmt::format("<color=red>{}</color> <color=orange>  Lv </color>{}", name, level);
}

// Called before a list is refilled, since new rows are added to those already there.
void Empty(const SceneObject& list) {
  for (const auto& row : list.Children()) row->Destroy();
}

}  // namespace

void CharacterInformationPopUp::OnStart() {
  // One missing button leaves all four without a handler.
  if (!selectEquipButton || !selectCrownButton || !selectProtectionButton || !selectBuddyBlastButton) return;
  selectEquipButton->onClick.Add(this, &CharacterInformationPopUp::ShowEquipWindow);
  selectCrownButton->onClick.Add(this, &CharacterInformationPopUp::ShowCrownWindow);
  selectProtectionButton->onClick.Add(this, &CharacterInformationPopUp::ShowProtectionWindow);
  selectBuddyBlastButton->onClick.Add(this, &CharacterInformationPopUp::ShowBuddyBlastWindow);
}

std::array<CharacterInformationPopUp::Tab, 4> CharacterInformationPopUp::Tabs() const {
  // In the order of TabIndex. The sprite pairs are passed by address, so the result must not
  // outlive this pop-up.
  return {{{equipImage, &equipSprites, equipView, equipContentRect},
           {crownImage, &crownSprites, crownView, crownContentRect},
           {protectionImage, &protectionSprites, protectionView, protectionContentRect},
           {buddyBlastImage, &buddyBlastSprites, buddyBlastView, buddyBlastContentRect}}};
}

void CharacterInformationPopUp::ShowEquipWindow() { Select(kEquip); }
void CharacterInformationPopUp::ShowCrownWindow() { Select(kCrown); }
void CharacterInformationPopUp::ShowProtectionWindow() { Select(kProtection); }
void CharacterInformationPopUp::ShowBuddyBlastWindow() { Select(kBuddyBlast); }

void CharacterInformationPopUp::Select(std::size_t chosen) {
  const auto tabs = Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // Sprite 0 is the chosen look and sprite 1 the other: for kCrown, the tab at index 1 gets
    // sprite 0 and an active view, and the remaining three get sprite 1 and are hidden.
    tabs[i].image->sprite = (*tabs[i].sprites)[i == chosen ? 0 : 1];
    tabs[i].view->SetActive(i == chosen);
  }
  // Puts the content back to its origin, so a tab does not open where it was last scrolled to.
  tabs[chosen].contentRect->SetAnchoredPosition(Vec2(0));
}

void CharacterInformationPopUp::ShowInformation(const InitPlayer& participant) {
  ShowValues(participant);
  ShowWeapons(participant);
  ShowCards(participant);
  GetCardImage(participant);
  ShowCrownSkills(participant);
  ShowProtections(participant.protectionSkills);
  ShowBuddy(participant);
  // Must come after the texts are set, because the rows are sized to them. No tab is selected
  // here, so the one last chosen stays open.
  FitEquipment();
  view->SetActive(true);
}

void CharacterInformationPopUp::ShowValues(const InitPlayer& participant) {
  nameLabel->SetText(StripSurrogates(participant.name));
  jobIcon->SetJobIcon(participant.jobId);
  levelLabel->SetText(std::to_string(participant.level));
  hpLabel->SetText(std::to_string(participant.maxHp));
  // The record's maxEmotion is what the pop-up shows as mana.
  manaLabel->SetText(std::to_string(participant.maxEmotion));
  attackLabel->SetText(std::to_string(participant.attack));
  defenseLabel->SetText(std::to_string(participant.defense));
  speedLabel->SetText(std::to_string(participant.speed));
}

void CharacterInformationPopUp::ShowWeapons(const InitPlayer& p) {
  const auto show = [](const SkillView& shown, const Ref<SkillEffectPresenter>& range, int id,
                       const std::string& itemName, const Shared<Master::Weapon>& weapon) {
    // An id below 1 means an empty slot: the texts are blanked and the weapon record is not
    // touched, so it may be absent. The range display is left alone too; HideWindow resets it.
    if (id < 1) {
      for (const auto& label : {shown.name, shown.skillName, shown.effect}) label->SetText("");
      return;
    }
    shown.name->SetText(itemName);
    // The weapon record's name is shown as the skill's name; the item has a name of its own,
    // passed in separately.
    shown.skillName->SetText(weapon->name);
    shown.effect->SetText(weapon->explain);
    if (range) range->UpdateDisplay(weapon->effectablePositions);
  };
  show({rightWeaponName, rightWeaponAttackNameLabel, rightWeaponAttackEffectLabel}, rightSkillEffectDisplay,
       p.rightSkillWeaponId, p.rightSkillWeaponItemName, p.rightSkillWeapon);
  show({leftWeaponName, leftWeaponAttackNameLabel, leftWeaponAttackEffectLabel}, leftSkillEffectDisplay,
       p.leftSkillWeaponId, p.leftSkillWeaponItemName, p.leftSkillWeapon);
}

void CharacterInformationPopUp::ShowCards(const InitPlayer& p) {
  const auto show = [](const SkillView& shown, int id, const std::string& itemName, int level,
                       const Shared<Master::CardSkill>& skill) {
    // As with the weapons, the skill record is read only for a filled slot.
    if (id < 1) {
      for (const auto& label : {shown.name, shown.skillName, shown.effect}) label->SetText("");
      return;
    }
    shown.name->SetText(itemName);
    shown.skillName->SetText(CardSkillTitle(skill->name, level));
    shown.effect->SetText(skill->explain);
  };
  show({cardName, cardSkillNameLevel, cardSkillEffect}, p.skillCardId, p.skillCardItemName, p.skillCardLevel,
       p.skillCard);
  show({card1Name, cardSkill1NameLevel, cardSkill1Effect}, p.skillCardId1, p.skillCardItemName1, p.skillCardLevel1,
       p.skillCard1);
  show({card2Name, cardSkill2NameLevel, cardSkill2Effect}, p.skillCardId2, p.skillCardItemName2, p.skillCardLevel2,
       p.skillCard2);
}

// The cache hands each picture over at once, and fills it when it has come.
void CharacterInformationPopUp::GetCardImage(const InitPlayer& p) {
  // An empty slot gets the noSetCard picture and asks the cache for nothing, so its URL may be
  // empty.
  const auto weapon = [this](int id, const std::string& url) {
    return id <= 0 ? noSetCard : Picture(ImageType::button, url);
  };
  const auto card = [this](int id, const std::string& url) {
    return id == 0 ? noSetCard : Picture(ImageType::card, url);
  };
  rightWeaponThumbnail->sprite = weapon(p.rightSkillWeaponId, p.rightWeaponThumbnailUrl);
  leftWeaponThumbnail->sprite = weapon(p.leftSkillWeaponId, p.leftWeaponThumbnailUrl);
  cardImage->sprite = card(p.skillCardId, p.newCardUrl);
  cardImage1->sprite = card(p.skillCardId1, p.newCardUrl1);
  cardImage2->sprite = card(p.skillCardId2, p.newCardUrl2);
}

// For the guide: sets only the first card's picture, from one the pop-up already holds.
void CharacterInformationPopUp::GetCardImage() { cardImage->sprite = kurovaneCard; }

void CharacterInformationPopUp::ShowCrownSkills(const InitPlayer& p) {
  Empty(*crownContentRect);
  // One filled list out of the three is enough; the placeholder appears only when status, utility
  // and job skills are all missing.
  if (p.crownSkillStatusSkills.HasItems() || p.crownSkillUtilitySkills.HasItems() || p.crownSkillJobSkills.HasItems()) {
    CrownSkillLib::SetCrownSkillJobSkillInfo(p.crownSkillStatusSkills, p.crownSkillUtilitySkills, p.crownSkillJobSkills,
                                             crownViewListItem, crownContentRect, crownSkillDetailWindow);
  } else {
    noCrownText.Instantiate(crownContentRect);
  }
}

void CharacterInformationPopUp::ShowProtections(const Records<Master::Protection>& protections) {
  Empty(*protectionContentRect);
  if (!protections.HasItems()) noProtectionText.Instantiate(protectionContentRect);
  // OrEmpty lets the loop pass over an absent list, so the placeholder above then stands alone.
  for (const auto& protection : protections.OrEmpty()) {
    const auto row = protectionViewListItem.Instantiate(protectionContentRect);
    // The level is text in the record: "Shield" with "3" reads "Shield Lv3".
    row->Name->SetText(protection->name + " Lv" + protection->lv);
    row->Description->SetText(protection->description);
    if (row->Icon) row->Icon->sprite = Picture(ImageType::protectionIcon, protection->imageUrl);
    // Last, so that the row is measured with its texts in place.
    row->sizeFitter->SizeFit();
  }
}

// Without a buddy, the reason; and where the server names none that is known, nothing: never the last participant's.
void CharacterInformationPopUp::ShowBuddy(const InitPlayer& participant) {
  const auto& buddy = participant.buddy;
  const int reason = participant.buddySkillOpenStatus;
  // With two known reasons, a status of 0 or 1 shows its text, while -1 or 2 shows none. A buddy
  // that is present outweighs the status.
  const bool showsReason = !buddy && reason >= 0 && reason < std::ssize(kNoBuddyReasons);
  buddyBlastSkillView->SetActive(static_cast<bool>(buddy));
  noBuddyBlastText->Object().SetActive(showsReason);
  if (showsReason) noBuddyBlastText->SetText(kNoBuddyReasons[reason]);
  // Everything below reads the buddy's record; the skill view that holds these widgets has just
  // been hidden.
  if (!buddy) return;

  buddyBlastThumbnail->sprite =
      buddy->buddyThumUrl.empty() ? noSetCard : Picture(ImageType::button, buddy->buddyThumUrl);
  buddyBlastName->SetText(buddy->buddyName);
  buddyBlastAttackEffectLabel->SetText(buddy->buddySkillBlast->contentExplain);
  Array<Position> range;
  for (const auto& cell : buddy->buddySkillBlast->rangeInfo.OrEmpty()) range.push_back({cell->x, cell->y});
  // Called even with no cells, so that the range of the buddy shown before does not remain.
  buddyBlastEffectDisplay->UpdateDisplay(range);
}

// A fitter adds to the height that it finds, so each row first gives up what the last participant's text needed.
void CharacterInformationPopUp::FitEquipment() {
  for (const auto& fitter : equipContentSizeFitter) {
    // The width stays as it is. A row with a minHeight of 80 that had grown to 140 starts again
    // from 80.
    fitter->targetParent->SetSize({fitter->targetParent->LocalRect().width, fitter->minHeight});
    fitter->SizeFit();
  }
}

void CharacterInformationPopUp::ShowInformationKurovane() {
  // Activates the pop-up's own object, whereas ShowInformation activates the view.
  Object().SetActive(true);
  nameLabel->SetText(kGuideName);
  jobIcon->SetJobIcon(kGuideJob);
  for (const auto& label : {levelLabel, hpLabel, manaLabel, attackLabel, defenseLabel, speedLabel})
    label->SetText("100");
  // Only the right weapon and the first card are filled; the left weapon and the other two cards
  // keep what they held.
  rightWeaponAttackNameLabel->SetText("<color=red>悠久の大号令</color>");
  rightWeaponAttackEffectLabel->SetText("効果範囲内にいる味方全体の攻撃力を中UPする");
  rightSkillEffectDisplay->UpdateDisplay(kGuideRange);
  cardSkillNameLevel->SetText(CardSkillTitle("影分身", 1));
  cardSkillEffect->SetText("忍者専用の奥義を使用した時の効果が中UPする");
  GetCardImage();
}

void CharacterInformationPopUp::HideWindow() {
  // The displays are optional, hence the check; ShowWeapons makes the same one before it draws a
  // range.
  for (const auto& range : {rightSkillEffectDisplay, leftSkillEffectDisplay, buddyBlastEffectDisplay}) {
    if (range) range->Reset(false);
  }
  // Hides the view only; the object that carries this component stays active.
  view->SetActive(false);
}
