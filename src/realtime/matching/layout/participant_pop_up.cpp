/*
 * Builds the hidden window that tells about one participant and stores its widgets in the fields
 * of a `CharacterInformationPopUp`. `BuildParticipantPopUp` works from top to bottom: heading,
 * values, then one well shared by four tabs, whose lists are filled last. The helpers take the
 * pop-up by reference and write straight into its fields. Equipment and buddy widgets are built
 * here once, while crown skills, protections and their notices are given as functions that build
 * them under a parent. Rows with a wrapped text carry a `SizeFitter`, so their heights here are
 * only the least ones.
 */
#include "realtime/matching/layout/participant_pop_up.h"

#include "battle/presentation/job_icon.h"
#include "engine/assets/resources.h"
#include "foundation/core/screen_fitting.h"
#include "foundation/theme/theme.h"
#include "gear/popups/layout/pop_ups.h"
#include "gear/popups/skill_effect_presenter.h"
#include "gear/popups/skill_pop_up.h"
#include "realtime/matching/character_information_pop_up.h"

namespace {

using PopUp = CharacterInformationPopUp;

constexpr Vec2 kSize{716, 1180};
constexpr float kMargin = 40;
// The well is 716 - 2 * 40 = 636 wide and each view is inset by 4, which leaves 628: a row keeps 6
// free on either side.
constexpr float kRowWidth = 616;
constexpr float kTabsTop = 254;
constexpr float kTabHeight = 60;
// Four tabs share the width between the margins: (716 - 80) / 4 = 159 each.
constexpr float kTabWidth = (kSize.x - 2 * kMargin) / 4;
constexpr float kWeaponHeight = 186;
constexpr float kCardHeight = 134;
constexpr float kTextLeft = 140;
constexpr float kEffectTop = 80;
// Weapon rows subtract this from their text's width, so a larger grid makes the text narrower. The
// buddy's grid is twice as large.
constexpr float kRangeSize = 165;
constexpr const char* kNoCard = "Figures/NoCard";
constexpr float kCrestBottom = 130;

constexpr TextStyle kItemName = theme::kHeading.Sized(25).Aligned(Align::Left).Plain();
constexpr TextStyle kSkillName = theme::kLabel.Sized(23).Bold().Aligned(Align::Left);
// Wraps instead of shrinking, because the rows that use it can grow in height.
constexpr TextStyle kEffect =
    theme::kCaption.Colored(theme::kWashi).Aligned(Align::TopLeft).Overflowing(Overflow::Wrap);
constexpr TextStyle kNotice = theme::kBody.Colored(theme::kWashiDeep);

void BuildHeading(Ui panel, PopUp& popUp) {
  const Ui band = panel.Group("Heading").StretchX(kMargin, kMargin).Height(92).Top(62);
  const auto icon = band.Image("Job").Size(88, 88).Left(4);
  popUp.jobIcon = icon.Add<JobIcon>();
  popUp.jobIcon->icon = icon;
  // The insets follow the neighbours: 4 + 88 for the job icon and a gap of 16 on the left, the
  // ribbon's 168 and a gap of 2 on the right. A change to either size has to be repeated here.
  popUp.nameLabel = band.Text("Name", kItemName.Sized(38)).StretchX(108, 170);
  const Ui level = band.Image("Level", "Theme/Ribbon").Size(168, 56).Right();
  level.Text("Caption", theme::kNumber.Sized(20), "Lv").Size(30, 40).At(-34, 4);
  popUp.levelLabel = level.Text("Value", theme::kNumber.Sized(30)).Size(66, 44).At(16, 5);
}

// Five cells of 122 with four gaps of 6 take 634 of the 636 between the margins, so a sixth value
// needs narrower cells.
void BuildValues(Ui panel, PopUp& popUp) {
  const Ui row = panel.Group("Values").StretchX(kMargin, kMargin).Height(80).Top(162).Row(6);
  const auto value = [&row](const char* name, const char* caption) -> Ref<Text> {
    const Ui cell = row.Image(name, "Theme/PanelInset").Size(122, 80);
    cell.Text("Caption", theme::kCaption.Colored(theme::kGold), caption).Height(28).Top(6);
    return cell.Text("Value", theme::kNumber.Sized(29)).StretchX(6, 6).Height(40).Bottom(6);
  };
  popUp.hpLabel = value("Hp", "体力");
  popUp.manaLabel = value("Emotion", "気合");
  popUp.attackLabel = value("Attack", "攻撃");
  popUp.defenseLabel = value("Defense", "防御");
  popUp.speedLabel = value("Speed", "早さ");
}

// The tab's button, and the view that it shows, whose list is the view's content.
struct TabParts {
  Ref<Button> button;
  Ref<SceneObject> view;
  Ref<SceneObject> content;
};

// The button stands on the panel, but the view fills the shared well, so the four views lie over
// one another and are meant to be seen one at a time. A tab is 2 narrower than its share: the last
// one, index 3, runs from 40 + 1 + 477 = 518 to 675, just inside the margin at 676.
TabParts BuildTab(Ui panel, Ui well, int index, const std::string& name, const char* caption) {
  const auto button = panel.Button(name + "Tab", caption, theme::kTab).Size(kTabWidth - 2, kTabHeight);
  button.Top(kTabsTop).Left(kMargin + 1 + static_cast<float>(index) * kTabWidth);
  const auto view = well.ScrollView(name + "View", ScrollView::Direction::Vertical, "Theme/ScrollThumb").Stretch(4);
  Ui(*view->content).Column(6, Align::Top, {0, 6, 0, 6});
  return {button, view, view->content};
}

// Lets `row` grow when `text`, which begins `textTop` below its top, does not fit.
Ref<SizeFitter> GrowWithText(Ui row, Ui text, float height, float textTop) {
  constexpr float kBelowText = 12;
  const auto fitter = row.Add<SizeFitter>();
  fitter->targetParent = row;
  fitter->targetRectTransform = text.Top(textTop).FitHeight();
  fitter->minHeight = height;
  // The height that the text has to itself in a row of the least height. For a weapon that is 186
  // - 80 - 12 = 94, for a card 134 - 80 - 12 = 42.
  fitter->MIN_TARGET_RECT_TRANSFORM = height - textTop - kBelowText;
  return fitter;
}

// The labels and picture of a weapon or a card.
struct SkillRow {
  Ref<Image> picture;
  Ref<Text> name;
  Ref<Text> skillName;
  Ref<Text> effect;
};

// Shared by weapons and cards, which differ in height and in the width left for text. Each call
// also appends the row's fitter to `equipContentSizeFitter`, so that list follows the order of the
// calls: right weapon, left weapon, then the three cards.
SkillRow BuildSkillRow(Ui row, float height, float textWidth, PopUp& popUp) {
  // The height of 0 is only a start, as the text's height is fitted to its content.
  const auto effect = row.Text("Effect", kEffect).Size(textWidth, 0).Left(kTextLeft);
  popUp.equipContentSizeFitter.push_back(GrowWithText(row, effect, height, kEffectTop));
  return {.picture = row.Image("Picture", kNoCard).Size(114, 114).Left(14).Top(10).KeepAspect(),
          .name = row.Text("Name", kItemName).Size(textWidth, 36).Left(kTextLeft).Top(10),
          .skillName = row.Text("Skill", kSkillName).Size(textWidth, 32).Left(kTextLeft).Top(46),
          .effect = effect};
}

// With the weapon's range beside it.
std::pair<SkillRow, Ref<SkillEffectPresenter>> BuildWeaponRow(Ui list, const char* name, const char* caption,
                                                              PopUp& popUp) {
  const Ui row = list.Image(name, "Theme/Cell").Size(kRowWidth, kWeaponHeight);
  // The text gets 616 - 140 - 165 - 22 = 289 and ends at 429. The grid begins at 616 - 12 - 165 =
  // 439, so the two stay 10 apart.
  const SkillRow shown = BuildSkillRow(row, kWeaponHeight, kRowWidth - kTextLeft - kRangeSize - 22, popUp);
  shown.skillName->color = theme::kVermilionLight;
  // Below the picture, which ends at 124: the tag takes 134 to 170 of the row's least height of
  // 186.
  const Ui tag = row.Image("Hand", "Theme/Rounded").Tinted(theme::kVermilionDeep).Size(114, 36).Left(14).Top(134);
  tag.Text("Label", theme::kCaption.Bold().Colored(theme::kWashiLight), caption);
  const auto range = gear::BuildRangeGrid(row, kRangeSize, false);
  Ui(range->Object()).Right(12).Top(10);
  return {shown, range};
}

void BuildEquipment(Ui list, PopUp& popUp) {
  const auto [right, rightRange] = BuildWeaponRow(list, "RightWeapon", "右の武器", popUp);
  popUp.rightWeaponThumbnail = right.picture;
  popUp.rightWeaponName = right.name;
  popUp.rightWeaponAttackNameLabel = right.skillName;
  popUp.rightWeaponAttackEffectLabel = right.effect;
  popUp.rightSkillEffectDisplay = rightRange;
  const auto [left, leftRange] = BuildWeaponRow(list, "LeftWeapon", "左の武器", popUp);
  popUp.leftWeaponThumbnail = left.picture;
  popUp.leftWeaponName = left.name;
  popUp.leftWeaponAttackNameLabel = left.skillName;
  popUp.leftWeaponAttackEffectLabel = left.effect;
  popUp.leftSkillEffectDisplay = leftRange;

  const auto card = [&](int index) {
    const Ui row = list.Image(fmt::format("Card{}", index), "Theme/Cell").Size(kRowWidth, kCardHeight);
    return BuildSkillRow(row, kCardHeight, kRowWidth - kTextLeft - 16, popUp);
  };
  const SkillRow first = card(0);
  // Matched by position: picture, name, skill name, effect. The last three have the same type, so
  // a swapped pair would still compile and show texts in the wrong labels.
  std::tie(popUp.cardImage, popUp.cardName, popUp.cardSkillNameLevel, popUp.cardSkillEffect) =
      std::tie(first.picture, first.name, first.skillName, first.effect);
  const SkillRow second = card(1);
  std::tie(popUp.cardImage1, popUp.card1Name, popUp.cardSkill1NameLevel, popUp.cardSkill1Effect) =
      std::tie(second.picture, second.name, second.skillName, second.effect);
  const SkillRow third = card(2);
  std::tie(popUp.cardImage2, popUp.card2Name, popUp.cardSkill2NameLevel, popUp.cardSkill2Effect) =
      std::tie(third.picture, third.name, third.skillName, third.effect);
}

// Takes the parent as a `SceneObject` because it serves directly as the template for the
// protection list. The fitter goes to the row's own item and not to `equipContentSizeFitter`,
// which holds equipment rows only.
void BuildProtectionRow(SceneObject& parent) {
  constexpr float kHeight = 104;
  const Ui row = Ui(parent).Image("Protection", "Theme/Cell").Size(kRowWidth, kHeight);
  const auto item = row.Add<ProtectionViewListItem>();
  item->Icon = row.Image("Icon").Size(66, 66).Left(18).Top(19);
  item->Name = row.Text("Name", kItemName).Size(496, 36).Left(102).Top(14);
  const auto description = row.Text("Description", kEffect.Sized(22)).Size(496, 0).Left(102);
  item->Description = description;
  item->sizeFitter = GrowWithText(row, description, kHeight, 56);
}

// What a tab says when it has nothing to list.
Widget<Text> BuildNotice(Ui parent, const char* text) {
  return parent.Text("Notice", kNotice, text).Size(kRowWidth, 320);
}

// The card and the notice both start hidden, so the tab shows neither until a participant's data
// decides. The notice has no words yet, unlike those of the crown and protection tabs.
void BuildBuddy(Ui list, PopUp& popUp) {
  const Ui card = list.Image("Buddy", "Theme/Cell").Size(kRowWidth, 680).Hidden();
  popUp.buddyBlastThumbnail = card.Image("Picture", kNoCard).Size(200, 200).Left(24).Top(24).KeepAspect();
  popUp.buddyBlastName = card.Text("Name", kItemName.Sized(34)).Size(350, 50).Left(244).Top(26);
  popUp.buddyBlastAttackEffectLabel =
      card.Text("Effect", theme::kBody.Sized(24).Aligned(Align::TopLeft)).Size(350, 140).Left(244).Top(86);
  card.Image("Divider", "Theme/Divider").Width(560).Top(244);
  card.Text("Caption", theme::kHeading.Sized(24), "効果範囲").Height(36).Top(270);
  // Twice the weapons' size, 330. From 318 it reaches down to 648 and leaves 32 free in the card
  // of 680.
  popUp.buddyBlastEffectDisplay = gear::BuildRangeGrid(card, 2 * kRangeSize, false);
  Ui(popUp.buddyBlastEffectDisplay->Object()).X(0).Top(318);
  popUp.buddyBlastSkillView = card;
  popUp.noBuddyBlastText = BuildNotice(list, "").Hidden();
}

}  // namespace

Ref<CharacterInformationPopUp> BuildParticipantPopUp(Ui canvas) {
  const auto modal = theme::Modal(canvas, "ParticipantPopUp", kSize, "武将情報");
  // The component sits on the modal's root, the same object that becomes `view`, and the root is
  // hidden from the start.
  const auto popUp = modal.root.Hidden().Add<PopUp>();
  const Ui panel = modal.panel;
  popUp->view = modal.root;
  theme::CloseButton(panel).OnClick(popUp, &PopUp::HideWindow);
  popUp->noSetCard = Resources::LoadSprite(kNoCard);
  popUp->kurovaneCard = Resources::LoadSprite("Figures/GuideCard");
  BuildHeading(panel, *popUp);
  BuildValues(panel, *popUp);

  const Ui well = panel.Image("Well", "Theme/PanelInset");
  // The well begins at 254 + 60 - 2 = 312 while the tabs end at 314, so they overlap by 2 and no
  // gap shows between them.
  well.StretchX(kMargin, kMargin).StretchY(kTabsTop + kTabHeight - 2, kMargin);
  // Under the lists, so that a tab with one row or none is not a bare black well.
  theme::Watermark(well).Bottom(kCrestBottom);
  // Selected first, then not, the order that the pop-up's sprite arrays require.
  const std::array<Sprite, 2> looks{Resources::LoadSprite("Theme/TabOn"), Resources::LoadSprite("Theme/TabOff")};
  // Builds one tab and spreads its parts over the pop-up's separate fields. The index only sets
  // the position in the row of tabs.
  const auto place = [&](int index, const char* name, const char* caption, Ref<Button>& button, Ref<Image>& image,
                         std::array<Sprite, 2>& sprites, Ref<SceneObject>& view, Ref<SceneObject>& content) {
    const TabParts tab = BuildTab(panel, well, index, name, caption);
    button = tab.button;
    image = tab.button->image;
    sprites = looks;
    view = tab.view;
    content = tab.content;
  };
  place(0, "Equip", "装備", popUp->selectEquipButton, popUp->equipImage, popUp->equipSprites, popUp->equipView,
        popUp->equipContentRect);
  place(1, "Crown", "冠スキル", popUp->selectCrownButton, popUp->crownImage, popUp->crownSprites, popUp->crownView,
        popUp->crownContentRect);
  place(2, "Protection", "加護", popUp->selectProtectionButton, popUp->protectionImage, popUp->protectionSprites,
        popUp->protectionView, popUp->protectionContentRect);
  place(3, "Buddy", "相棒", popUp->selectBuddyBlastButton, popUp->buddyBlastImage, popUp->buddyBlastSprites,
        popUp->buddyBlastView, popUp->buddyBlastContentRect);
  // Chooses the first tab once the fields of all four are filled, since a choice concerns the
  // looks and views of every tab.
  popUp->ShowEquipWindow();

  // Needs the content that `place` stored for this tab, as the rows are built under it.
  BuildEquipment(*popUp->equipContentRect, *popUp);
  popUp->crownViewListItem = [](SceneObject& parent) {
    Ui(gear::BuildCrownSkillButton(parent)->Object()).Size(kRowWidth - 60, 84);
  };
  popUp->noCrownText = [](SceneObject& parent) { BuildNotice(parent, "冠スキルはありません"); };
  // Built on the canvas and not inside the panel, so it is a window of its own beside this one.
  popUp->crownSkillDetailWindow = gear::BuildCrownPopUp(canvas);
  popUp->protectionViewListItem = BuildProtectionRow;
  popUp->noProtectionText = [](SceneObject& parent) { BuildNotice(parent, "加護はありません"); };
  BuildBuddy(*popUp->buddyBlastContentRect, *popUp);
  return popUp;
}
