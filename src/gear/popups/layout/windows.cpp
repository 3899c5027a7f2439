/*
 * Builds the windows that open over an information pop-up, the range grid and the templates for
 * list rows and icons. Each window follows the same steps: a modal, its component on the root, the
 * close button, StackContents, and then the contents in the order in which they are stacked. The
 * builders only create widgets and hand them to the components, which write the texts and choose
 * what is shown. Rows are not built with their window; a list is given a build function that makes
 * one for each entry.
 */
#include "gear/popups/layout/windows.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "foundation/core/screen_fitting.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/layout/pieces.h"
#include "gear/popups/crown_skills.h"
#include "gear/popups/resonance_list_popup.h"
#include "gear/popups/skill_effect_presenter.h"
#include "gear/popups/skill_pop_up.h"

namespace gear {
namespace {

constexpr float kWindowWidth = 620;
constexpr float kInnerWidth = 540;
constexpr float kRowWidth = kInnerWidth - 24;  // Beside a scroll bar.
constexpr TextStyle kSkillName = theme::kHeading.Sized(36).Outlined(2, theme::kLacquerDeep);

// Keeps a list as tall as its rows, until they are too many and scroll.
class ListFitter : public Component {
  // Runs each frame, as rows come and go after the window is built. The rows are laid out first so
  // that their height is up to date. Four partners take 4 * 132 + 3 * 10 = 558 and show whole;
  // five take 700 and scroll within 680; an empty list still keeps 132.
  void OnLateUpdate() override {
    constexpr float kLeast = 132;
    constexpr float kMost = 680;
    SceneObject& rows = *Object().Get<ScrollView>()->content;
    LayOutNow(rows);
    Object().SetSize({kInnerWidth, std::clamp(rows.LocalRect().height, kLeast, kMost)});
  }
};

Widget<ScrollView> List(Ui parent, std::string name) {
  const auto view = parent.ScrollView(std::move(name), ScrollView::Direction::Vertical, "Theme/ScrollThumb");
  Ui(*view->content).Column(10, Align::Top);
  view.Add<ListFitter>();
  // ListFitter replaces the height of 0.
  return view.Size(kInnerWidth, 0);
}

// Ties the panel's size to the text's. The text is still empty here, so whoever writes it calls
// SizeFit afterwards, as SkillPopUp::SetProtectionPopup does.
Ref<SizeFitter> GrowWith(Ui panel, Ui text) {
  const auto fitter = panel.Add<SizeFitter>();
  fitter->targetParent = panel;
  fitter->targetRectTransform = text;
  return fitter;
}

// Over the shade and under the window: a tap beside the window puts it away.
Widget<Button> Beside(Ui root, Ui panel) {
  const auto beside = root.ImageButton("Beside").Stretch();
  // Taking the panel's index pushes the panel up by one: if it was child 1, the button becomes
  // child 1 and the panel child 2.
  beside.Object().SetSiblingIndex(panel.Object().SiblingIndex());
  return beside;
}

void BuildProtectionRow(Ui parent) {
  constexpr float kHeadHeight = 60;
  constexpr float kMargin = 16;
  // The height for an empty description: 60 for the head, 32 for the sheet's margins and 6 below,
  // 98 in all.
  const Ui root = parent.Image("Protection", "Theme/PanelInset").Size(kRowWidth, kHeadHeight + 2 * kMargin + 6);
  const auto row = root.Add<ProtectionViewListItem>();
  const Ui head = root.Group("Head").Height(kHeadHeight).Top();
  row->Icon = head.Image("Icon").Size(44, 44).Left(14);
  row->Name = head.Text("Name", theme::kHeading.Sized(27).Aligned(Align::Left)).StretchX(70, 110);
  row->Lv = head.Text("Lv", theme::kNumber.Aligned(Align::Right)).Width(90).Right(18);

  const Ui sheet = root.Image("Sheet", "Theme/PanelInsetLight").Size(kRowWidth - 12, 2 * kMargin).Top(kHeadHeight);
  const auto style = theme::kInkBody.Sized(23).Aligned(Align::TopLeft).Overflowing(Overflow::Wrap);
  // The description has to stay a direct child of the sheet, because SetProtectionPopup finds the
  // sheet's fitter through the text's parent.
  const auto description = sheet.Text("Description", style).Size(kRowWidth - 52, 0).Top(kMargin).FitHeight();
  row->Description = description;
  // Two fitters follow the same text: one for the sheet, one for the whole row. Without the
  // second, a long description would run out of its row.
  GrowWith(sheet, description);
  row->sizeFitter = GrowWith(root, description);
}

void BuildResonanceEntry(Ui parent) {
  const Ui root = parent.Image("Partner", "Theme/Cell").Size(kRowWidth, 132);
  const auto entry = root.Add<ResonanceItem>();
  entry->img = root.Image("Picture").Size(112, 112).Left(12).KeepAspect();
  // After the picture, so that it dims it, and before the name and the button, which stay bright.
  // The tag is a child of the cover and is shown and hidden with it.
  const auto cover = root.Image("Cover", "Theme/Rounded").Stretch(4).Tinted(theme::kLacquerDeep.WithAlpha(0.6f));
  Tag(cover, "Missing", "未所持", theme::kVermilionDeep, {96, 28}).Left(16).Bottom(8);
  entry->imgCover = cover;
  // The margins clear the picture, which ends at 12 + 112 = 124, and the button, which takes 140 +
  // 14 = 154 on the right.
  entry->txtItemName = root.Text("Name", theme::kHeading.Sized(27).Aligned(Align::Left)).StretchX(140, 160);
  entry->btnMarket = root.Button("Market", "楽市へ", theme::kSmallPrimary).Width(140).Right(14);
}

void BuildCrownSkillIconPool(SceneObject& parent) {
  const auto pool = parent.AddChild("CrownSkillIconPool").Add<CrownSkillIconPool>();
  pool->crownSkillRaritySprites = Resources::FindSprites("Gear/Crown");
  // Each icon is stored with its job number, so a lookup need not depend on the order of the list.
  for (const int job : JobsWithIcons()) pool->crownSkillJobSkillIconSprites.push_back({job, JobIcon(job)});
  pool->crownSkillButtonSprite = Resources::LoadSprite("Gear/CrownButton");
}

}  // namespace

void StackContents(Ui panel) {
  // Only children that exist at the call are exempt. Call this after the close button and before
  // the first piece of content, or that piece would be left out of the column.
  for (const auto& child : panel.Object().Children()) child->Add<LayoutElement>()->ignoreLayout = true;
  panel.Column(12, Align::Top, {0, 62, 0, 40}).FitHeight();
}

// Returns the text, not the sheet. To place or hide the sheet, go through the text's parent.
Ref<Text> Note(Ui parent, std::string name, Vec2 size) {
  const Ui sheet = parent.Image(std::move(name), "Theme/PanelWashi").Size(size);
  return sheet.Text("Text", theme::kInkBody.Sized(24).Aligned(Align::Left)).StretchX(26, 26).StretchY(16, 16);
}

// One window serves every kind of skill. The pieces for all of them stand in the same column, and
// SkillPopUp::Open shows those of the chosen view; the panel then takes the height of what is
// left.
Ref<SkillPopUp> BuildSkillPopUp(Ui canvas) {
  const auto [root, panel, title] = theme::Modal(canvas, "SkillPopUp", {kWindowWidth, 400}, "", kOverInformation);
  // Two components share the root: this one closes the window, and SkillPopUp fills it and reaches
  // this one as its panel.
  const auto information = root.Hidden().Add<SkillInformationPopUp>();
  const auto popUp = root.Add<SkillPopUp>();
  popUp->panel = information;
  popUp->title = title;
  theme::CloseButton(panel).OnClick(information, &SkillInformationPopUp::Hide);
  Beside(root, panel).OnClick(information, &SkillInformationPopUp::Hide);
  StackContents(panel);

  popUp->weaponSkillName = panel.Text("SkillName", kSkillName).Size(kInnerWidth, 56);
  popUp->cardSkillName = panel.Text("CardSkillName", kSkillName).Size(kInnerWidth, 56);
  popUp->skillLevel = panel.Text("Level", theme::kNumber.Sized(28)).Size(kInnerWidth, 32);

  // Holds the cost, 52 high at the top, and the effect, 170 high at the bottom, with 14 between
  // them.
  const Ui weapon = panel.Group("WeaponSkill").Size(kInnerWidth, 236);
  const Ui cost = StatWell(weapon, {"Emotion", "消費"}, {240, 52}, 52).Top();
  popUp->skillCost = cost.Text("Cost", theme::kNumber.Sized(28).Aligned(Align::Right)).Width(100).Right(18);
  popUp->skillEffect = Note(weapon, "Effect", {kInnerWidth, 170});
  // Moves the sheet, not the text within it.
  Ui(*popUp->skillEffect->Object().Parent()).Bottom();
  popUp->weaponSkillInfo = weapon;

  popUp->cardSkillDescription = Note(panel, "CardSkill", {kInnerWidth, 170});
  // The sheet itself is switched, so that no blank paper is left when the text is not wanted.
  popUp->cardSkillInfo = popUp->cardSkillDescription->Object().Parent();

  const auto protections = List(panel, "Protections");
  popUp->protectionViewObj = protections.Object();
  popUp->protectionContent = protections->content;
  // The build function serves as the template; it runs once for each protection that is added.
  popUp->protectionListItem = BuildProtectionRow;
  return popUp;
}

Ref<ResonanceListPopup> BuildResonanceListPopup(Ui canvas) {
  const auto [root, panel, title] =
      theme::Modal(canvas, "ResonancePopUp", {kWindowWidth, 780}, "共鳴一覧", kOverInformation);
  const auto popUp = root.Hidden().Add<ResonanceListPopup>();
  theme::CloseButton(panel).OnClick(popUp, &ResonanceListPopup::ClosePopup);
  StackContents(panel);
  panel.Text("Hint", theme::kCaption.Sized(22), "縁ある札と装備を共に着けると力が増す").Size(kInnerWidth, 36);
  const auto list = List(panel, "Partners");
  // The component needs both: contents to add and clear the rows, scrollView to go back to the
  // top.
  popUp->scrollView = list;
  popUp->contents = list->content;
  popUp->objResonanceItem = BuildResonanceEntry;
  return popUp;
}

Ref<CrownPopUp> BuildCrownPopUp(Ui canvas, int sortOrder) {
  const auto [root, panel, title] = theme::Modal(canvas, "CrownPopUp", {kWindowWidth, 400}, "冠スキル", sortOrder);
  const auto popUp = root.Hidden().Add<CrownPopUp>();
  popUp->closePopup = theme::CloseButton(panel);
  Beside(root, panel).OnClick(popUp, &CrownPopUp::Hide);
  StackContents(panel);

  const Ui head = panel.Group("Head").Size(kInnerWidth, 128);
  popUp->crownSkillRarityBadge = head.Image("Rarity").Size(128, 128).Left();
  // The margins clear the badge, 128 wide on the left, and the job group, 96 wide on the right.
  popUp->crownTitle = head.Text("Name", kSkillName).StretchX(134, 110);
  const Ui job = head.Group("Job").Size(96, 112).Right();
  job.Text("Caption", theme::kCaption, "対象職").Height(26).Top();
  popUp->jobSkillIcon = job.Image("Icon").Size(80, 80).Bottom();
  popUp->nonJobSkillIndicator = Tag(job, "NoJob", "なし", theme::kInkLight, {80, 34}).Bottom(28);
  popUp->crownDesc = Note(panel, "Description", {kInnerWidth, 130});

  constexpr Vec2 kWell{266, 52};
  // Two wells and a gap give 2 * 266 + 8 = 540, the inner width.
  const Ui changes = panel.Group("Changes").Size(kInnerWidth, 112).Grid(2, kWell, {8, 8});
  const auto change = [&](const StatLook& stat) -> Ref<Text> {
    const Ui well = StatWell(changes, stat, kWell, kWell.y);
    return well.Text("Change", theme::kNumber.Sized(28).Aligned(Align::Right)).Width(120).Right(18);
  };
  // Fixed places in kStats: attack, defense, speed, emotion. A change of order there has to be
  // followed here and in the part and card pop-ups.
  popUp->crownAttack = change(kStats[0]);
  popUp->crownDefense = change(kStats[1]);
  popUp->crownSpeed = change(kStats[2]);
  popUp->crownEmotion = change(kStats[3]);
  return popUp;
}

Ref<Button> BuildCrownSkillButton(Ui parent) {
  const auto button = parent.Button("CrownSkill", "", {"Gear/CrownButton", theme::kSmall.label, {240, 64}});
  Ui(button->label->Object()).StretchX(54, 14).StretchY();
  return button;
}

Ref<SkillEffectPresenter> BuildRangeGrid(Ui parent, float size, bool isNewUI) {
  constexpr int kSide = 2 * SkillEffectPresenter::kReach + 1;
  constexpr float kMargin = 8;
  constexpr float kGap = 1;
  const Ui board = parent.Image("RangeGrid", "Theme/PanelInset").Size(size, size);
  const auto grid = board.Add<SkillEffectPresenter>();
  const Sprite cell = Resources::LoadSprite("Gear/RangeCell");
  // For a board of 291 this gives (291 - 16) / 11 = 25, so the cells are 24 wide with a gap of 1,
  // and the top row lies 5 * 25 = 125 above the centre.
  const float pitch = (size - 2 * kMargin) / kSide;
  // From the top row down, and within a row from the left. UpdateRows turns an offset into indices
  // by this order, so that (0, 0) is rows[5], cells[5].
  for (int y = SkillEffectPresenter::kReach; y >= -SkillEffectPresenter::kReach; --y) {
    const Ui line = board.Group("Row").Height(pitch).Y(pitch * static_cast<float>(y));
    const auto row = grid->rows.emplace_back(line.Add<SkillRowPresenter>());
    for (int x = -SkillEffectPresenter::kReach; x <= SkillEffectPresenter::kReach; ++x) {
      row->cells.push_back(line.Image("Cell", cell).Size(Vec2(pitch - kGap)).X(pitch * static_cast<float>(x)));
    }
  }
  // Only once all rows are in place, since Reset also colours the centre cell through a checked
  // index.
  grid->Reset(isNewUI);
  return grid;
}

void RegisterTemplates() {
  RegisterOutGameIconPool();
  Resources::RegisterTemplate(std::string(CrownSkillIconPool::kPath), BuildCrownSkillIconPool);
}

}  // namespace gear
