#include "story/tutorial/layout/tutorial_screen.h"

#include "battle/presentation/vexa_main_cam.h"
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "foundation/core/enum_common.h"
#include "foundation/theme/theme.h"
#include "realtime/chat/layout/chat_menus.h"
#include "story/tutorial/balloon_placement.h"
#include "story/tutorial/boxes_manager.h"
#include "story/tutorial/description_window_controller.h"
#include "story/tutorial/text_box_controller.h"

namespace {

constexpr Vec2 kScreen{750, 1334};
// Over the matching room's pop-up, under the fade and the busy indicator.
constexpr int kTutorialOrder = theme::order::kPopUp + 50;
// Over the matching room's chat and its greeting arrow, under the participant pop-up, which it would dim.
constexpr int kChatBlockerOrder = theme::order::kMenu + 2;

constexpr float kStartingTop = 0.47f;
constexpr float kWindowHeight = 168;
constexpr float kBalloonWidth = 470;
constexpr float kFaceSize = 104;

// Where a box frames, as the centre and the size in screen pixels, and from which side its hand points. The header's
// castles sit flush with the screen's top and sides, so their box reaches past those edges by more than its line and
// its bob: only its lower line shows, under the whole header, and it never crosses a name, the clock or a castle.
enum class HandFrom { Above, Below, Left, Right };
struct BoxPlace {
  Boxes box;
  Vec2 centre;
  Vec2 size;
  HandFrom hand;
};
constexpr BoxPlace kBoxPlaces[] = {
    {Boxes::ChatAllBox, {375, 188}, {748, 376}, HandFrom::Above},
    {Boxes::ChatPublicBox, {90, 343}, {172, 76}, HandFrom::Above},
    {Boxes::ChatPrivateBox, {252, 343}, {172, 76}, HandFrom::Above},
    {Boxes::KurovaneReadyBox, {407, 928}, {66, 66}, HandFrom::Below},
    {Boxes::SkillBox, {598, 121}, {124, 104}, HandFrom::Above},
    {Boxes::JobBox, {52, 234}, {96, 96}, HandFrom::Above},
    {Boxes::CastleHPBox, {375, 1258}, {806, 222}, HandFrom::Below},
    {Boxes::UserStatusBox, {228, 168}, {452, 204}, HandFrom::Above},
    {Boxes::ClockBox, {375, 1290}, {150, 92}, HandFrom::Below},
    {Boxes::KurovaneBox, {562, 950}, {384, 150}, HandFrom::Below},
    {Boxes::ClosePopUpBox, {712, 1237}, {92, 92}, HandFrom::Below},
    {Boxes::DeadKurovaneBox, {698, 1158}, {78, 78}, HandFrom::Left},
    {Boxes::AttackBox, {516, 171}, {114, 104}, HandFrom::Above},
    {Boxes::UserReadyButton, {375, 413}, {364, 100}, HandFrom::Above},
    {Boxes::WaitForKurovane, {140, 276}, {246, 66}, HandFrom::Above},
};

// Anchored at a point, so that the box can bob by moving its anchors.
void AnchorAt(SceneObject& object, Vec2 centre, Vec2 size) {
  AnchoredRect rect;
  rect.anchorMin = rect.anchorMax = centre / kScreen;
  rect.sizeDelta = size;
  object.SetAnchoring(rect);
}

void BuildHand(Ui box, const BoxPlace& place) {
  constexpr Vec2 kHand{72, 96};
  const float halfWidth = place.size.x / 2;
  const float halfHeight = place.size.y / 2;
  const auto hand = box.Image("Hand", "Tutorial/Hand").Size(kHand);
  switch (place.hand) {
    case HandFrom::Above: hand.At(halfWidth * 0.4f, halfHeight + kHand.y / 2 - 8); break;
    case HandFrom::Below: hand.At(-halfWidth * 0.4f, -halfHeight - kHand.y / 2 + 8).Rotated(180); break;
    case HandFrom::Left: hand.At(-halfWidth - kHand.y / 2 + 8, 0).Rotated(-90); break;
    case HandFrom::Right: hand.At(halfWidth + kHand.y / 2 - 8, 0).Rotated(90); break;
  }
}

Ref<BoxesManager> BuildBoxes(Ui canvas) {
  const Ui root = canvas.Group("Boxes");
  const auto manager = root.Add<BoxesManager>();
  manager->boxes.resize(static_cast<std::size_t>(Boxes::WaitForKurovane) + 1);
  manager->boxes[0] = root.Group("None");
  for (const BoxPlace& place : kBoxPlaces) {
    const Ui box = root.Image(EnumCommon::ToString(place.box), "Tutorial/Highlight");
    AnchorAt(box.Object(), place.centre, place.size);
    box.Add<BoxAnimationController>();
    BuildHand(box, place);
    manager->boxes[static_cast<std::size_t>(place.box)] = box;
  }
  return manager;
}

// The user's job, as a card in the middle of the field.
Ref<SceneObject> BuildJobImage(Ui canvas) {
  const Ui card = canvas.Image("JobImage", "Theme/PanelWashi").Size(440, 330).At(0, 170);
  card.Image("Frame", "Theme/Frame").Stretch(6);
  card.Image("Glow", "Theme/Glow").Size(220, 220).Top(22).Tinted(theme::kGoldLight.WithAlpha(0.8f));
  card.Image("Icon", "Icons/Job/1").Size(150, 150).Top(36);
  card.Text("Name", theme::kBanner.Sized(64).Colored(theme::kVermilion).Outlined(3, theme::kWashiLight), "武士")
      .Size(400, 80)
      .Top(186);
  card.Text("Trait", theme::kInkLabel.Sized(22), "近くの敵に重い一撃を放つ").Size(400, 40).Bottom(22);
  return card.Object();
}

// The narrator in her balloon, which the script moves between heights by its anchors.
Ref<DescriptionWindowController> BuildDialogWindow(Ui canvas, const Ref<TutorialController>& controller) {
  const Ui window = canvas.Group("DialogWindow");
  const auto dialog = window.Add<DescriptionWindowController>();

  const Ui panel = window.Group("Panel");
  // A line across the screen, on which the balloon stands, or from which it hangs in the matching room.
  AnchoredRect rect;
  rect.anchorMin = {0, kStartingTop};
  rect.anchorMax = {1, kStartingTop};
  rect.sizeDelta = {0, 0};
  panel.Object().SetAnchoring(rect);
  const auto textBox = panel.Add<TextBoxController>();
  textBox->panelRectTransform = panel.Object();
  textBox->tutorialController = controller;
  textBox->Frames = {Resources::LoadSprite("Tutorial/Narrator1"), Resources::LoadSprite("Tutorial/Narrator2")};

  const Ui balloon = panel.Image("Balloon", "Theme/PanelWashi").Size(kBalloonWidth, kWindowHeight).Left(8).Bottom();
  balloon.Add<BalloonPlacement>()->controller = controller;
  balloon.Image("Trim", "Theme/Frame").Stretch(4).Tinted(theme::kVermilion);
  const Ui medallion =
      balloon.Image("Medallion", "Tutorial/Medallion").Size(kFaceSize + 12, kFaceSize + 12).Left(10).Y(6);
  textBox->vozaredoDisplay = medallion.Image("Face", "Tutorial/Narrator1").Size(kFaceSize, kFaceSize);
  const Ui plate = balloon.Image("NamePlate", "Theme/Ribbon").Size(132, 36).Left(2).Bottom(-6);
  plate.Text("Name", theme::kLabel.Sized(20).With(&TextStyle::face, FontFace::Brush).Outlined(2, theme::kLacquerDeep),
             "ヴォザレド");
  const TextStyle words = theme::kInkBody.Sized(21).Aligned(Align::Left).With(&TextStyle::lineHeight, 1.4f);
  textBox->description = balloon.Text("Text", words).StretchX(kFaceSize + 26, 12).StretchY(14, 14);

  dialog->textTutorial = textBox;
  dialog->balloon = balloon;
  return dialog;
}

// Over the chat until the script lets the user talk.
Ref<SceneObject> BuildChatBlocker(SceneObject& scene) {
  const Ui cover = Ui(scene)
                       .Canvas("ChatBlockerCanvas", kChatBlockerOrder)
                       .Solid("ChatBlocker", theme::kLacquerDeep.WithAlpha(0.45f))
                       .Height(kMatchingChatHeight + 4)
                       .StretchX()
                       .Bottom()
                       .Blocking();
  return cover.Object();
}

// A hand over the cell to tap, facing the camera.
Ref<SceneObject> BuildArrow(SceneObject& scene) {
  SceneObject& arrow = scene.AddChild("TutorialArrow");
  SceneObject& facing = arrow.AddChild("Facing");
  facing.SetLocalRotation(Euler({VexaMainCam::kPitch, 0, 0}));
  Resources::FindTemplate("Tutorial/TapMarker").GetBuilder()(facing);
  return arrow;
}

}  // namespace

TutorialScreen BuildTutorialScreen(SceneObject& scene, const Ref<TutorialController>& controller) {
  const Ui canvas = Ui(scene).Canvas("TutorialCanvas", kTutorialOrder);
  TutorialScreen screen;
  screen.chatBlocker = BuildChatBlocker(scene);
  screen.boxes = BuildBoxes(canvas);
  screen.boxes->jobImage = BuildJobImage(canvas);
  screen.dialogWindow = BuildDialogWindow(canvas, controller);
  screen.arrow = BuildArrow(scene);
  return screen;
}
