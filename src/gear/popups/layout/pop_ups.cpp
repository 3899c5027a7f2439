/*
 * Builds the part and card pop-ups on one shared layout and links them to the windows they open.
 * DrawInformation makes the pop-up, draws the common pieces from top to bottom and returns the
 * groups that are open to additions as a Sheet; BuildPartPopUp and BuildCardPopUp then add their
 * own buttons to those. BuildInfoPopUps runs it all under one manager, and makes the skill window
 * first because the shared layout copies that reference.
 */
#include "gear/popups/layout/pop_ups.h"

#include "engine/assets/resources.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/status_displays.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/layout/windows.h"

namespace gear {
namespace {

constexpr Vec2 kPanelSize{690, 800};
constexpr float kInnerWidth = 610;
constexpr float kHeadHeight = 212;
constexpr float kFactsWidth = 380;
constexpr float kGridSize = 291;
constexpr int kStars = 5;
// Four such buttons with gaps of 8 take 4 * 146 + 3 * 8 = 608 of the 610 inside the panel.
constexpr ButtonStyle kSkillButton{"Theme/ButtonGold", theme::kGilded.label.Sized(23), {146, 64}};

// The parts of the shared layout to which a pop-up adds its own.
struct Sheet {
  // The square around the picture; a card lays its zoom button over it.
  Ui frame;
  // The level caption, value and gauge, which a part keeps as its levelArea.
  Ui level;
  // Only the board under the heading, so that arrows placed in it are centred on the grid.
  Ui range;
  // The row that SkillButton adds to.
  Ui skills;
};

Ref<TuneStarDisplay> BuildStars(Ui parent) {
  const Ui row = parent.Group("Stars").Size(kFactsWidth, 38).Bottom().Row(2, Align::Left);
  const auto display = row.Add<TuneStarDisplay>();
  display->starOn = Resources::LoadSprite("Gear/StarOn");
  display->starOff = Resources::LoadSprite("Gear/StarOff");
  for (int i = 0; i < kStars; ++i) display->stars.push_back(row.Image("Star", display->starOff).Size(38, 38));
  // ShowStars brings the row back for an item that has tune stars.
  row.Hidden();
  return display;
}

// Places are counted from the top of a head 212 high: the level group ends at 108 + 62 = 170, and
// the stars, 38 high at the bottom, begin at 174. Returns the level group.
Ui DrawFacts(Ui facts, InformationPopUp& popUp) {
  popUp.itemName =
      facts.Text("Name", theme::kHeading.Sized(34).Colored(colors::kWhite).Aligned(Align::Left)).Height(50).Top();
  facts.Image("Rule", "Theme/Divider").Size(kFactsWidth, 16).Top(50);
  popUp.itemCost = facts.Text("Cost", theme::kLabel.Aligned(Align::Left)).Size(170, 36).Top(68).Left();
  popUp.wornRate = facts.Text("Rate", theme::kLabel.Aligned(Align::Right)).Size(200, 36).Top(68).Right();

  const Ui level = facts.Group("Level").Height(62).Top(108);
  level.Text("Caption", theme::kLabel.Aligned(Align::Left), "強化Lv").Size(120, 34).Top().Left();
  popUp.strengthLevel = level.Text("Value", theme::kNumber.Aligned(Align::Right)).Size(160, 34).Top().Right();
  popUp.itemTuneGauge = level.Slider("Gauge", theme::kGauge, theme::kPineLight).Width(kFactsWidth).Bottom();
  popUp.stars = BuildStars(facts);
  return level;
}

void DrawStats(Ui panel, InformationPopUp& popUp) {
  constexpr Vec2 kWell{301, 52};
  // Two wells and a gap fill the width, 2 * 301 + 8 = 610, and two rows fill the height, 2 * 52 +
  // 8 = 112.
  const Ui stats = panel.Group("Stats").Size(kInnerWidth, 112).Grid(2, kWell, {8, 8});
  // Pointers to the pop-up's own fields, so that the loop sets those and not copies. The order has
  // to be that of kStats, or a value would stand beside another stat's caption.
  const std::array labels{&popUp.attack, &popUp.defense, &popUp.speed, &popUp.emotion};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    *labels[i] = StatWell(stats, kStats[i], kWell, kWell.y)
                     .Text("Value", theme::kNumber.Aligned(Align::Right))
                     .StretchX(118, 14);
  }
}

Ui DrawRange(Ui panel, InformationPopUp& popUp) {
  const Ui range = panel.Group("Range").Size(kInnerWidth, kGridSize + 44);
  // The heading starts empty, as its text depends on the range on show. The text is looked up
  // inside the heading because RuledHeading hands back the whole piece.
  popUp.skillDisplayTitle = RuledHeading(range, "", kInnerWidth).Top().Object().GetInChildren<Text>();
  const Ui board = range.Group("Board").Height(kGridSize).Bottom();
  popUp.skillEffectDisplay = BuildRangeGrid(board, kGridSize);
  popUp.rangeArea = range;
  return board;
}

// PopUp has to offer Hide and ChangeSceneToMarket itself: the base class has neither, and the
// template binds each button to the version of the class it is given.
template <class PopUp>
std::pair<Ref<PopUp>, Sheet> DrawInformation(Ui canvas, std::string name, std::string title,
                                             InfoPopUpManager& manager) {
  const auto modal = theme::Modal(canvas, std::move(name), kPanelSize, std::move(title));
  const Ui panel = modal.panel;
  // The root is hidden before the component goes on. OnWake links btnResonance only if that is set
  // by then, and the builders set it after this function returns.
  const auto popUp = modal.root.Hidden().Add<PopUp>();
  popUp->popUpManager = manager;
  // A copy of the reference as it is now, so the manager must have its skill window already.
  popUp->skillPopUp = manager.skillPopUp;
  theme::CloseButton(panel).OnClick(popUp, &PopUp::Hide);
  // The split between fixed and stacked pieces: the title and close button made so far keep their
  // places, and what is added from here on is stacked in the order of creation.
  StackContents(panel);

  const Ui head = panel.Group("Head").Size(kInnerWidth, kHeadHeight);
  const Ui frame = head.Image("Frame", "Theme/PanelInset").Size(kHeadHeight, kHeadHeight).Left();
  frame.Image("Light", "Theme/Glow").Stretch(4).Tinted(theme::kGold.WithAlpha(0.45f));
  popUp->armedPartImage = frame.Image("Picture").Stretch(6).KeepAspect();
  frame.Image("Rim", "Theme/Frame").Stretch();
  const Ui facts = head.Group("Facts").Width(kFactsWidth).Right();
  const Ui level = DrawFacts(facts, *popUp);

  DrawStats(panel, *popUp);
  popUp->itemDescription = Note(panel, "Description", {kInnerWidth, 108});
  const Ui range = DrawRange(panel, *popUp);
  // The height of 0 is only a start; FitHeight takes it from the buttons in the row, as it does
  // for the links below.
  const Ui skills = panel.Group("Skills").Size(kInnerWidth, 0).Row(8).FitHeight();

  const Ui links = panel.Group("Links").Size(kInnerWidth, 0).Row(24).FitHeight();
  popUp->marketBtn =
      links.Button("Market", "楽市で探す", theme::kSecondary).Height(76).OnClick(popUp, &PopUp::ChangeSceneToMarket);
  popUp->itemTuneBtn =
      links.Button("Tune", "強化する", theme::kPrimary).Height(76).OnClick(popUp, &PopUp::ChangeSceneToTune);
  return {popUp, {frame, level, range, skills}};
}

// Gives the button no action. The skill buttons get theirs from OfferSkill at each filling, and
// btnResonance gets its own once, in OnWake.
Ref<Button> SkillButton(const Sheet& sheet, std::string name, std::string label) {
  return sheet.skills.Button(std::move(name), std::move(label), kSkillButton).Hidden();
}

Ref<EquipmentInformationPopUp> BuildPartPopUp(Ui canvas, InfoPopUpManager& manager) {
  using PopUp = EquipmentInformationPopUp;
  const auto [popUp, sheet] = DrawInformation<PopUp>(canvas, "PartPopUp", "装備詳細", manager);
  popUp->levelArea = sheet.level;
  theme::IconButton(sheet.range, "Previous", "Theme/ArrowLeft").Left(56).OnClick(popUp, &PopUp::ShowPrevious);
  theme::IconButton(sheet.range, "Next", "Theme/ArrowRight").Right(56).OnClick(popUp, &PopUp::ShowNext);
  popUp->groupBattleSkill = SkillButton(sheet, "GroupBattleSkill", "合戦奥義");
  popUp->bossBattleSkill = SkillButton(sheet, "BossBattleSkill", "決戦奥義");
  popUp->protectionButton = SkillButton(sheet, "Protection", "加護");
  popUp->crownSkill = SkillButton(sheet, "Crown", "冠スキル");
  popUp->btnResonance = SkillButton(sheet, "Resonance", "共鳴");
  // Built on the canvas and not inside the part's pop-up; its default sort order, kPopUp + 20,
  // also puts it over the windows at kOverInformation.
  popUp->crownPopUp = BuildCrownPopUp(canvas);
  return popUp;
}

// Called last, so that the view covers the rest of the pop-up. Inside it the order counts too: the
// spinner lies under the picture, and the Dismiss area comes on top so that a tap on the picture
// also closes the view.
void DrawZoom(CardInformationPopUp& popUp) {
  const Ui view = Ui(popUp.Object()).Group("Zoom").Hidden();
  view.Solid("Shade", theme::kLacquerDeep.WithAlpha(0.92f));
  theme::Spinner(view);
  popUp.bigImage = view.Image("Card").Size(640, 800);
  // The picture, 800 high, ends at -400, so a hint 40 high centred at -440 clears it by 20.
  view.Text("Hint", theme::kCaption.Sized(24), "タップで閉じる").Size(400, 40).Y(-440);
  view.Area("Dismiss").OnClick(&popUp, &CardInformationPopUp::hideImage);
  popUp.zoomView = view;
}

Ref<CardInformationPopUp> BuildCardPopUp(Ui canvas, InfoPopUpManager& manager) {
  using PopUp = CardInformationPopUp;
  const auto [popUp, sheet] = DrawInformation<PopUp>(canvas, "CardPopUp", "札詳細", manager);
  const auto zoom = sheet.frame.ImageButton("ZoomButton").Stretch().OnClick(popUp, &PopUp::zoomImageAction);
  zoom.Image("Sign", "Gear/Zoom").Size(44, 44).Bottom(8).Right(8);

  // The card's skill goes between its description and its range.
  const Ui panel(*popUp->rangeArea->Parent());
  const Ui skill = panel.Group("CardSkill").Size(kInnerWidth, 0).Row(16).FitHeight();
  // The group was added at the end of the panel. Taking the index of the range moves the range and
  // all below it down by one, and the column stacks by that order.
  skill.Object().SetSiblingIndex(popUp->rangeArea->SiblingIndex());
  popUp->skillName = skill.Text("Name", theme::kHeading.Sized(27)).Size(0, 40).FitWidth();
  popUp->skillLevel = skill.Text("Level", theme::kNumber.Colored(colors::kYellow)).Size(80, 40);

  popUp->btnSkill = SkillButton(sheet, "Skill", "陰陽秘術");
  popUp->deadlySkill = SkillButton(sheet, "Deadly", "必殺奥義");
  popUp->btnResonance = SkillButton(sheet, "Resonance", "共鳴");
  DrawZoom(*popUp);
  return popUp;
}

}  // namespace

Ref<InfoPopUpManager> BuildInfoPopUps(Ui canvas, const Ref<WebRequestFactory>& requests) {
  const Ui root = canvas.Group("InfoPopUps");
  const auto manager = root.Add<InfoPopUpManager>();
  manager->wrFact = requests;
  // Before the two information pop-ups, which copy this reference while they are built. The
  // resonance list is reached through the manager at the tap instead.
  manager->skillPopUp = BuildSkillPopUp(root);
  manager->resonancePopup = BuildResonanceListPopup(root);
  manager->equipPopUp = BuildPartPopUp(root, *manager);
  manager->cardPopUp = BuildCardPopUp(root, *manager);
  return manager;
}

}  // namespace gear
