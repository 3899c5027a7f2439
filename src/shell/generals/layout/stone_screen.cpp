/*
 * Builds the generals screen in code and wires its parts together. BuildStoneScreen creates the
 * updater and the request sender first, then the grant panel, then the portrait and the list,
 * which both need the panel. Taps in the list preview a general in the panel, and the panel and
 * the list send their requests through the same StoneApiManager. States that the components do not
 * report, such as a full chapter or a picked entry, are followed with Watch.
 */
#include "shell/generals/layout/stone_screen.h"

#include "engine/animation/particle_system.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/stream/stream.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/theme/theme.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/layout/gear_screen.h"
#include "shell/generals/general_list.h"
#include "shell/generals/stone_api_manager.h"
#include "shell/generals/stone_grant_button.h"

using namespace General;

namespace {

constexpr float kBarHeight = 130;  // The header's and the footer's, which lie on canvases of their own.
// The sizes stack from the top: the alcove spans 146 to 676, and the panel starts 20 below it at
// 696 and ends at 1146. A taller alcove pushes the panel down by as much, because its top is
// computed from this height.
constexpr Vec2 kAlcoveSize{640, 530};
constexpr Vec2 kPanelSize{714, 450};
constexpr Vec2 kGaugeSize{420, 40};
constexpr float kGrantButtonSize = 210;
constexpr int kListColumns = 4;
// Three rows of four. This is also the most generals the list can show, since GeneralList fills no
// more entries than it has buttons.
constexpr int kListButtons = 12;
constexpr Vec2 kEntrySize{150, 206};
const Color kJade = Color::Hex(0x36c596);

// The base of both sparkles. It starts hidden and loops, so an effect lasts for as long as its
// object is active. Alpha runs from 0 up to 1 and back to 0, so that no mote pops in or out.
Ref<ParticleSystem> BuildMotes(Ui parent, std::string name) {
  const auto motes = parent.Group(std::move(name)).Hidden().Add<ParticleSystem>();
  motes->sprite = Resources::LoadSprite("General/Mote");
  motes->blend = Blend::Additive;
  motes->looping = true;
  motes->alphaOverLife = {0, 1, 1, 0};
  return motes;
}

// Motes that rise from the button towards the gauge while stones flow.
Ref<SceneObject> BuildFlow(Ui parent) {
  // At 60 a second, living 0.6 to 1.0 seconds, about 48 motes are in the air at once. They travel
  // between 132 (220 for 0.6) and 380 (380 for 1.0) before they fade.
  const auto flow = BuildMotes(parent, "KiraFlow");
  flow->shape = ParticleSystem::Shape::Disc;
  flow->radius = 70;
  flow->direction = {-0.7f, 1, 0};  // Towards the gauge.
  flow->spread = 20;
  flow->rate = 60;
  flow->speed = {220, 380};
  flow->lifetime = {0.6f, 1.0f};
  flow->size = {30, 70};
  return flow->Object();
}

// A shimmer over the general, who takes the stones in.
Ref<SceneObject> BuildCharacterShine(Ui parent) {
  // Slower and longer lived than the flow: about 54 motes at once, drifting between 24 and 144.
  // The box of 460 by 420 keeps their starting points inside the alcove of 640 by 530.
  const auto shine = BuildMotes(parent, "KiraChara");
  shine->shape = ParticleSystem::Shape::Box;
  shine->box = {460, 420, 0};
  shine->direction = {0, 1, 0};
  shine->spread = 60;
  shine->rate = 45;
  shine->speed = {30, 90};
  shine->lifetime = {0.8f, 1.6f};
  shine->size = {36, 90};
  return shine->Object();
}

// Takes the finished panel because the panel's StoneGrantButton switches the shine here on and
// off, and answers the tap on the portrait. Returns the avatar display, which the updater holds.
Ref<AvatarDisplayController> BuildPortrait(Ui canvas, const Ref<StoneGrantButton>& panel) {
  const Ui alcove = canvas.Image("Alcove", "Gear/Alcove").Size(kAlcoveSize).Top(kBarHeight + 16);
  const auto avatar = gear::BuildAvatarDisplay(alcove.Group("Picture").Stretch(4));
  alcove.Image("Rim", "Theme/Frame").Stretch(-2);
  panel->kiraAnimationChara = BuildCharacterShine(alcove);
  alcove.Area("Touch").OnClick(panel, &StoneGrantButton::StartCharacterAnimation);
  const Ui ribbon = alcove.Image("Ribbon", "Theme/Ribbon").Size(236, 50).Top(-6).Right(-8);
  ribbon.Text("Title", theme::kButtonLabel.Sized(25), "武将の絆").StretchX(40, 40).StretchY(0, 4);
  return avatar;
}

// A chapter that its stones have filled is stamped as done, for as long as it stays full.
void StampWhileFull(Ui panel, const Ref<Slider>& gauge) {
  // The gauge is filled by adding a fraction per stone, and the rounded sum can end a hair below
  // 1. The margin lets it count as full all the same.
  constexpr float kFull = 1 - 1e-4f;
  const Ref<SceneObject> seal =
      panel.Image("ChapterSeal", "General/ChapterSeal").Size(96, 96).Right(262).Top(104).Hidden().Object();
  // The gauge must also be active: ShowChapter switches it off once the last chapter is complete,
  // and then the larger seal stands in this one's place. Both are centred on the same point of the
  // panel, 404 across and 152 down.
  Watch(
      seal, [gauge] { return gauge->Object().IsActiveSelf() && gauge->Value() >= kFull; },
      [seal](bool isFull) { seal->SetActive(isFull); });
}

// Gauge, status text and full gauge share one rectangle, 370 wide. ShowChapter shows either the
// first two or the third, so their sizes and offsets must change together. The 50 left over on the
// left makes room for the stone picture, which ends at 42.
void BuildGauges(Ui panel, StoneGrantButton& grant) {
  const Ui row = panel.Group("Chapter").Size(kGaugeSize.x, 96).Left(34).Top(118);
  grant.scenarioTitle = row.Text("Title", theme::kLabel.Aligned(Align::Left)).Height(34).Top();
  row.Image("Stone", "General/Stone").Size(52, 52).Left(-10).Bottom(-4);
  grant.stoneGauge = row.Slider("Gauge", theme::kGauge, kJade).Size(kGaugeSize.x - 50, 34).Right().Bottom(6);
  grant.stonesStatus = row.Text("Status", theme::kNumber.Sized(24)).Size(kGaugeSize.x - 50, 34).Right().Bottom(6);
  grant.maxGauge = row.Image("FullGauge", "General/FullGauge").Size(kGaugeSize.x - 50, 34).Right().Bottom(6).Hidden();
  grant.maxImage = panel.Image("Seal", "General/Seal").Size(120, 120).Right(250).Top(92).Hidden();
  StampWhileFull(panel, grant.stoneGauge);
}

// Placed by hand below the chapter row, which ends at 214 (118 + 96), so the stock starts 18
// lower, at 232.
void BuildStock(Ui panel, StoneGrantButton& grant) {
  const Ui well = panel.Image("Stock", "Theme/PanelInset").Size(kGaugeSize.x, 70).Left(34).Top(232);
  well.Text("Label", theme::kCaption.Sized(24).Aligned(Align::Left), "所持勾玉").Width(150).Left(20);
  well.Image("Stone", "General/Stone").Size(48, 48).X(20);
  grant.stonesInPosession = well.Text("Count", theme::kNumber.Sized(32).Aligned(Align::Right)).Width(150).Right(20);
}

// The spot's left edge lies at 478 (714 - 26 - 210), 24 to the right of the gauges, which end at
// 454. Its extra height of 40 holds the hint below the round face.
void BuildGrantButton(Ui panel, StoneGrantButton& grant) {
  const Ui spot = panel.Group("Grant").Size(kGrantButtonSize, kGrantButtonSize + 40).Right(26).Top(96);
  const auto face = spot.Image("GrantButton", "General/GrantButton").Size(kGrantButtonSize, kGrantButtonSize).Top();
  // A HoldButton rather than a plain Button, because granting needs to know when the finger goes
  // down and when it comes up.
  const Ref<HoldButton> button = face.Blocking().Add<HoldButton>();
  button->image = face;
  grant.stoneGrantButton = button;
  spot.Text("Hint", theme::kCaption.Sized(22), "長押しで捧げる").Height(32).Bottom();
  grant.kiraAnimationFlow = BuildFlow(spot);
}

Ref<StoneGrantButton> BuildGrantPanel(Ui canvas, const Ref<AudioSource>& grantSound) {
  const Ui panel =
      canvas.Image("GrantPanel", "Theme/PanelLacquer").Size(kPanelSize).Top(kBarHeight + kAlcoveSize.y + 36);
  const auto grant = panel.Add<StoneGrantButton>();
  grant->stoneGrantSE = grantSound;
  grant->generalName =
      panel.Text("GeneralName", theme::kHeading.Sized(34).Aligned(Align::Left)).Height(50).StretchX(34, 34).Top(34);
  panel.Image("Divider", "Theme/Divider").Width(kPanelSize.x - 80).Top(90);
  BuildGauges(panel, *grant);
  BuildStock(panel, *grant);
  BuildGrantButton(panel, *grant);
  grant->showGeneralList = panel.Button("ShowList", "武将を選ぶ", theme::kSecondary).Size(250, 76).Left(34).Bottom(32);

  // Blocks the panel's controls while a grant is being sent. StoneGrantButton::UpdateMe hides it
  // again in any frame in which no request is under way.
  const Ui cover = panel.Solid("UiBlocker", theme::kShade).Stretch(6).Blocking().Hidden();
  theme::Spinner(cover, 84);
  grant->uiBlocker = cover.Object();
  return grant;
}

// A plate across the foot of the portrait names the general of the entry's last fill.
void NameOnPortrait(Ui cell, const Ref<GeneralButton>& entry) {
  // The plate ends at 143 (113 + 30), exactly where the portrait ends (7 + 136); move one and the
  // other has to follow.
  const Ui plate = cell.Solid("NamePlate", theme::kLacquerDeep.WithAlpha(0.78f)).Size(136, 30).Top(113);
  const Ref<Text> name = plate.Text("Name", theme::kLabel.Sized(21).Plain()).StretchX(4, 4);
  // Follows thisGenInfo, which GeneralButton::SetData replaces on each fill, so the button itself
  // needs no reference to this text. Before the first fill the name is empty.
  Watch(
      name, [entry] { return entry->thisGenInfo; },
      [name](const Shared<Response::GeneralChara>& general) { name->SetText(general ? general->general_name : ""); });
}

Ref<GeneralButton> BuildEntry(Ui grid, const Ref<GeneralList>& list, const Ref<StoneGrantButton>& popup) {
  // The whole cell takes the tap; its portrait is the button's image.
  const Ui cell = grid.Image("General", "Theme/Cell").Size(kEntrySize).Blocking().Hidden();
  // The cell starts hidden and GeneralButton::SetData activates it, so entries without a general
  // stay out of sight.
  const auto entry = cell.Add<GeneralButton>();
  entry->_clsGeneralList = list;
  entry->popup = popup;
  const auto button = cell.Add<Button>();
  // ShowPortrait draws into the button's image, so this has to be the portrait and not the cell's
  // own background.
  button->image = cell.Image("Portrait").Size(136, 136).Top(7);
  button->onClick.Add(entry, &GeneralButton::Select);
  entry->generalButton = button;
  cell.Image("Rim", "Theme/Frame").Size(140, 140).Top(5);
  NameOnPortrait(cell, entry);
  entry->scriptNumber = cell.Text("Chapter", theme::kCaption.Sized(21).Plain()).Height(28).StretchX(6, 6).Bottom(30);
  entry->scriptStoneGauge = cell.Slider("Gauge", theme::kGauge, kJade).Size(128, 20).Bottom(10);
  entry->maxImage = cell.Image("Seal", "General/Seal").Size(76, 76).Bottom(4).Right(4).Hidden();
  entry->scriptSelectCheck = cell.Image("Tick", "Theme/Check").Size(44, 44).Top(2).Right(2).Hidden();
  // The general picked glows in vermilion rather than looking switched off.
  button->showsState = false;
  const Ref<Image> face = cell.Object().Get<Image>();
  const Ref<SceneObject> tick = entry->scriptSelectCheck;
  // The tick is the one sign of the pick that GeneralButton keeps up to date, so the background
  // follows it instead of comparing ids a second time.
  Watch(
      face, [tick] { return tick->IsActiveSelf(); },
      [face](bool isPicked) { face->sprite = Resources::LoadSprite(isPicked ? "Theme/CellSelected" : "Theme/Cell"); });
  return entry;
}

Ref<GeneralList> BuildGeneralList(Ui canvas, const Ref<StoneGrantButton>& popup) {
  const auto modal = theme::Modal(canvas, "GeneralList", {700, 860}, "武将を選ぶ");
  // The component sits on the modal's root, so Show and Hide open and close the whole window. It
  // is hidden here and opens first through the panel's button.
  const auto list = modal.root.Add<GeneralList>();
  modal.root.Hidden();
  const Ui grid = modal.panel.Group("Grid").Size(624, 640).Top(70);
  // Four cells of 150 with three gaps of 8 fill the width of 624 exactly; three rows of 206 with
  // two gaps of 10 take 638 of the 640.
  grid.Grid(kListColumns, kEntrySize, {8, 10});
  for (int i = 0; i < kListButtons; ++i) list->list.push_back(BuildEntry(grid, list, popup));

  // Closing without a change drops the preview: ResetData puts the panel back to the last reply.
  modal.panel.Button("Close", "閉じる", theme::kSecondary).Left(60).Bottom(40).OnClick(list, [list, popup] {
    list->Hide();
    popup->ResetData();
  });
  modal.panel.Button("Change", "この武将にする", theme::kPrimary)
      .Size(280, 80)
      .Right(60)
      .Bottom(40)
      .OnClick(list, [list] {
        // The panel is not reset here, so it goes on showing the general just picked while the
        // request is out.
        list->ChangeGeneral();
        list->Hide();
      });
  return list;
}

}  // namespace

Ref<StoneSceneUpdater> BuildStoneScreen(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  const auto canvas = Ui(scene).Canvas("StoneScreen", theme::order::kScreen);
  canvas.Image("Backdrop", "Theme/Backdrop").Stretch();

  const Ui root = scene.AddChild("StoneScene");
  const auto updater = root.Add<StoneSceneUpdater>();
  // Sender and updater point at each other: the updater starts requests through the sender, which
  // hands the replies back to it.
  const auto api = updater->clsApiManager = root.Add<StoneApiManager>();
  api->wrFact = road;
  api->clsSceneUpdater = updater;

  const auto grantSound = root.Add<AudioSource>();
  grantSound->SetClip(Resources::FindClip("Sounds/stone_grant"));
  // The sound loops, so it lasts until StoneGrantButton stops it; every way out of a hold has to
  // do so.
  grantSound->SetLoop(true);

  const auto grant = BuildGrantPanel(canvas, grantSound);
  grant->clsApiManager = api;
  updater->grantPopup = grant;
  updater->avatar = BuildPortrait(canvas, grant);

  const auto list = updater->generalList = BuildGeneralList(canvas, grant);
  list->clsApiManager = api;
  grant->showGeneralList->onClick.Add(updater, &StoneSceneUpdater::ShowGeneralList);

  canvas.Button("Back", "戻る", theme::kSmall)
      .Left(20)
      .Top(kBarHeight + 30)
      .OnClick(updater, &StoneSceneUpdater::MoveToGeneralPage);
  return updater;
}
