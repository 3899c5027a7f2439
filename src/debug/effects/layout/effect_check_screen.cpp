/*
 * Builds the effect check scene and hands its parts to the manager that runs it. One camera draws
 * the field and another only the cut-in layer, so full-screen animations stay apart from the grid
 * and the stages. The controls start disabled and the manager enables them once the downloads are
 * done. The cut-in root is shared: the effect player receives it, and the manager watches it to
 * learn when an animation has ended.
 */
#include "debug/effects/layout/effect_check_screen.h"

#include "battle/layout/effects.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/vexa_main_cam.h"
#include "debug/effects/bundle_backdrop.h"
#include "debug/effects/effect_check_manager.h"
#include "debug/menu/debug_canvas.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/stream/stream.h"
#include "engine/ui/controls.h"
#include "foundation/assets/asset_bundle_interface.h"
#include "foundation/theme/theme.h"

namespace {

using namespace battle_plan;

constexpr float kFieldOfView = 45;
constexpr Vec3 kLookPoint{5, 0, -9.5f};  // Below the grid, which then stands clear of the controls.
constexpr Vec3 kViewDirection{0, 2.5f, -1.5f};
constexpr float kViewDistance = 24;
constexpr float kHalfScreenHeight = 6.67f;
// The middle of the effect grid too, whose columns stand at 2, 5 and 8 from their parent.
constexpr float kBackgroundMiddle = 5;

constexpr ToggleStyle kSwitch{theme::kCheckBox.box, theme::kCheckBox.mark, theme::kCheckBox.label.Sized(22), {200, 52}};
constexpr FieldStyle kChoice{theme::kField.sprite, theme::kField.text.Sized(22), {420, 64}, theme::kField.arrow};
constexpr TextStyle kCaption = theme::kCaption.Colored(theme::kGoldLight).Aligned(Align::Left);

void BuildFieldCamera(SceneObject& scene) {
  SceneObject& eye = scene.AddChild("MainCamera");
  eye.tag = "MainCamera";
  // Normalizing makes the distance exactly 24 whatever the length of the direction. The eye ends
  // up at about (5, 20.6, -21.8).
  eye.SetLocalPosition(kLookPoint + glm::normalize(kViewDirection) * kViewDistance);
  // The pitch is the battle camera's and is not derived from the view direction, so a change to
  // that direction moves the eye without turning it.
  eye.SetLocalRotation(Euler({VexaMainCam::kPitch, 0, 0}));
  const auto camera = eye.Add<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->sortOrder = screen_order::kField;
  // The counterpart of the cut-in camera's mask: together they keep a cut-in from being drawn by
  // both cameras.
  camera->layers = ~MaskOf(kCutInLayer);
  camera->background = theme::kLacquer;
}

// The cut-ins go under the root, which has nothing else below it: the scene waits for it to be empty again.
SceneObject& BuildCutInRoot(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Camera2D");
  root.layer = LayerNamed(kCutInLayer);
  // A sibling of the root, not a child: as a child it would keep the count above 0, and the
  // controls would stay hidden after the first effect.
  SceneObject& eye = scene.AddChild("Camera2DEye");
  eye.SetLocalPosition({0, 0, -10});
  const auto camera = eye.Add<Camera>();
  camera->sortOrder = screen_order::kCutIns;
  camera->layers = MaskOf(kCutInLayer);
  camera->orthographic = true;
  camera->orthographicSize = kHalfScreenHeight;
  return root;
}

// The name serves twice, for the object and for its sprite: "Ground" loads "Field/Ground".
SceneObject& Picture(SceneObject& parent, std::string name, Vec3 at, float pitch, int order) {
  SceneObject& object = parent.AddChild(name);
  object.SetLocalPosition(at);
  object.SetLocalRotation(Euler({pitch, 0, 0}));
  object.Add<SpriteRenderer>(Resources::LoadSprite("Field/" + name))->sortOrder = order;
  return object;
}

std::vector<Ref<SceneObject>> BuildStages(SceneObject& scene) {
  SceneObject& autumn = scene.AddChild("AutumnPlain");
  const auto fromBundle = autumn.Add<BundleBackdrop>();
  fromBundle->bundleName = "autumnplain";
  fromBundle->templateName = "AutumnPlain";

  SceneObject& spring = scene.AddChild("SpringPlain");
  // The ground lies flat at 90 degrees, while the other two are tilted to the camera's pitch.
  // Their orders rise by one, so the foreground is drawn last.
  Picture(spring, "Ground", {kBackgroundMiddle, 0, 2.7f}, 90, world_order::kBackground);
  Picture(spring, "Horizon", {kBackgroundMiddle, 0, 1.7f}, VexaMainCam::kPitch, world_order::kBackground + 1);
  Picture(spring, "Foreground", {kBackgroundMiddle, 0, -11.7f}, VexaMainCam::kPitch, world_order::kBackground + 2);
  // The order must match the options of the stage list, since the manager uses the chosen index
  // directly: 0 is autumn, 1 is spring.
  return {autumn, spring};
}

Ref<Toggle> Switch(Ui row, std::string name, std::string label, bool on) {
  const Ref<Toggle> toggle = row.Toggle(std::move(name), std::move(label), kSwitch);
  toggle->SetOn(on);
  // Set before the downloads are in; TakeEffectList turns it on together with the other controls.
  toggle->SetInteractable(false);
  return toggle;
}

// The caption takes 180 on the left and the list 420 on the right, which leaves a gap of 20 in the
// row of 620.
Ref<Dropdown> Choice(Ui column, std::string name, std::string label) {
  const auto row = column.Group(std::move(name)).Size(620, 64);
  row.Text("Caption", kCaption, std::move(label)).Size(180, 64).Left(0);
  const Ref<Dropdown> choice = row.Dropdown("Choice", kChoice).Right(0);
  choice->SetInteractable(false);
  return choice;
}

// Along the bottom, under the effects; hidden while a cut-in plays.
void BuildControls(Ui canvas, EffectCheckManager& manager) {
  const auto panel = canvas.Image("Controls", "Theme/PopUp").Size(710, 420).Bottom(16).Blocking();
  // The manager hides this panel, and with it all the controls, while an effect plays.
  manager.canvas = panel;
  const auto column = panel.Group("Column").Stretch(40).Column(14);
  manager.effectDropDown = Choice(column, "Effect", "スキル演出");
  // A placeholder until the real names arrive. It has no entry in the manager's id list, so it
  // could not be played.
  manager.effectDropDown->SetOptions({"読み込み中…"});
  manager.stageDropDown = Choice(column, "Stage", "ステージ");
  manager.stageDropDown->SetOptions({"秋の平原", "春の平原"});
  // Three switches of 200 and two gaps of 10 fill the 620 exactly, so a fourth needs a wider row.
  const auto switches = column.Group("Switches").Size(620, 52).Row(10);
  manager.effectToggle = Switch(switches, "Effects", "上級職", true);
  manager.buffToggle = Switch(switches, "Buff", "奥義", false);
  manager.stageToggle = Switch(switches, "StageShown", "背景", true);
  const auto buttons = column.Group("Buttons").Size(620, 84).Row(20);
  const auto play = buttons.Button("Play", "再生", theme::kPrimary).Size(260, 84);
  // Must start disabled: the manager takes an enabled play button as the signal to build the
  // effect grid, which would then come before the downloads.
  play->SetInteractable(false);
  manager.playEffectButton = play;
  const auto back = buttons.Button("Emergency", "メインへ", theme::kSecondary).Size(260, 84).Add<EmergencyButton>();
  back->button = back->Object().Get<Button>();
}

// Until the bundles are in, the list says so.
void BuildWaitingNote(Ui canvas, const Ref<AssetBundleInterface>& downloads) {
  const auto note = canvas.Image("Waiting", "Theme/PanelLacquer").Size(460, 120).Y(120);
  theme::Spinner(note, 64).Left(28);
  note.Text("Text", theme::kLabel, "エフェクトを読み込み中…").Size(320, 60).Right(24);
  // The note is captured as a reference of its own, because the local handle is gone when the
  // watcher runs.
  Watch(
      downloads, [downloads] { return downloads->downloadProgress >= 1; },
      [note = Ref<SceneObject>(note)](bool done) { note->SetActive(!done); });
}

}  // namespace

Ref<EffectCheckManager> BuildEffectCheckScreen(SceneObject& scene, const Ref<AssetBundleInterface>& downloads) {
  BuildFieldCamera(scene);
  SceneObject& frontEffects = scene.AddChild("Camera3D");
  const auto effectCanvas = Ui(scene).Canvas("EffectCanvas", screen_order::kHud);
  SceneObject& cutIns = BuildCutInRoot(scene);
  BuildEffects(scene, effectCanvas, frontEffects, scene.AddChild("Camera3DBack"), cutIns);

  // Outside the controls' canvas, which it hides.
  const auto manager = scene.AddChild("EffectCheckManager").Add<EffectCheckManager>();
  // The watchers set up in OnWake read these fields and the controls, so all of them must be
  // filled before the first poll.
  manager->assetBundleInterface = downloads;
  // The same root that BuildEffects received, so the manager counts what the effect player puts
  // there.
  manager->effectCamera = cutIns;
  manager->stageList = BuildStages(scene);
  manager->superiorJobSpecialEffectsRootParent = scene.AddChild("SuperiorJobEffects");
  scene.AddChild("EffectFactoryTest").Add<EffectFactoryTest>();

  const auto canvas = Ui(scene).Canvas("EffectCheck", theme::order::kScreen);
  theme::TitlePlate(canvas, "エフェクト確認", 380).plate.Top(40);
  canvas.Image("Seal", "Debug/Seal").Size(84, 84).Right(24).Top(28);
  BuildControls(canvas, *manager);
  BuildWaitingNote(canvas, downloads);
  return manager;
}
