/*
 * Builds the part of a battle that doesn't depend on who answers it, and returns the references a
 * scene needs to attach its own parts. Three cameras split the picture by layer: the field, the
 * front effects and the cut-ins, each with its own sort order. The order in BuildBattle matters,
 * because later steps read what earlier ones stored: the countdown needs the stage's UI, and the
 * gauge needs the component that the effects put on the canvas.
 */
#include "battle/layout/battle_scene.h"

#include "battle/layout/effects.h"
#include "battle/layout/field.h"
#include "battle/layout/field_widgets.h"
#include "battle/layout/hud.h"
#include "battle/layout/participant.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/legible_name.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "foundation/config/vexa_settings.h"
#include "foundation/core/screen_fitting.h"
#include "foundation/net/layout/request_road.h"
#include "foundation/theme/theme.h"

namespace {

using namespace battle_plan;

constexpr float kFieldOfView = 45;
constexpr float kDistancePerCell = 2.68f;  // At which eleven columns just fill the screen's width.
// The x of 5 is halfway between 0 and 10, the first and last of eleven columns one unit apart; the
// z of -4.5 is halfway between 0 and -9.
constexpr Vec3 kMiddleOfAGrid{5, 0, -4.5f};
// Half of the height, as an orthographic size is measured: the cut-in camera sees 13.34 units from
// top to bottom.
constexpr float kHalfScreenHeight = 6.67f;

Ref<Camera> AddCamera(SceneObject& object, int sortOrder, LayerMask layers) {
  const auto camera = object.Add<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->sortOrder = sortOrder;
  camera->layers = layers;
  return camera;
}

// The camera of the front effects rides on the main one.
void BuildFieldCameras(SceneObject& scene) {
  SceneObject& main = scene.AddChild("MainCamera");
  main.tag = "MainCamera";
  const LayerMask front = MaskOf(kFrontEffectsLayer);
  // Takes every layer but the two that have cameras of their own; without the exclusion those
  // objects would be drawn here as well.
  AddCamera(main, screen_order::kField, ~(front | MaskOf(kCutInLayer)))->background = theme::kLacquer;
  AddCamera(main.AddChild("FrontEffectsCamera"), screen_order::kFrontEffects, front);

  const auto steering = main.Add<VexaMainCam>();
  steering->TargetOffset = {0, 2.5f, -1.5f};
  steering->boundZoomScale = Vec2(kDistancePerCell);
  steering->zoomSpeed = 0.7f;
  steering->LookPoint = kMiddleOfAGrid;
  // Starts at a distance of ten cells, 10 * 2.68 = 26.8.
  steering->nowZoom = 10 * kDistancePerCell;
  // The position is computed from the steering's fields, so this has to follow the assignments
  // above; otherwise the camera would start from the default values.
  main.SetLocalPosition(steering->GetCameraPosition());
}

SceneObject& BuildCutInRoot(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Camera2D");
  root.layer = LayerNamed(kCutInLayer);
  SceneObject& eye = root.AddChild("Camera");
  // Set back along z so that the pictures around the root's origin lie in front of the camera.
  eye.SetLocalPosition({0, 0, -10});
  const auto camera = AddCamera(eye, screen_order::kCutIns, MaskOf(kCutInLayer));
  camera->orthographic = true;
  camera->orthographicSize = kHalfScreenHeight;
  eye.tag = "FullHD";  // Keeps its own size; the bars alone follow the screen.
  eye.Add<StableAspect>();
  return root;
}

}  // namespace

BattleScene BuildBattle(SceneObject& scene) {
  scene.AddChild("VexaSettings").Add<VexaSettings>();
  BuildFieldCameras(scene);
  const auto stage = BuildStage(scene);

  const auto player = scene.AddChild("Player").Add<Player>();
  // Stores the builder function itself; no participant is built here.
  player->playerTemplate = BuildParticipant;
  player->Kurovane = Resources::LoadSprite("Figures/GuideAvatar");
  player->Object().Add<LegibleNames>();

  Ui canvas = Ui(scene).Canvas("Canvas", screen_order::kHud);
  canvas.Add<ScreenScaler>()->content = canvas.Object();
  const auto menus = canvas.Add<MenuManager>();
  menus->parent = canvas;
  // Works only after BuildStage, which creates stageUi.
  stage->stageUi->uiCountDown = BuildInputCountDown(canvas);
  const HudParts hud = BuildHud(scene, canvas);
  menus->HeaderMenu = hud.header;
  menus->StatusMenu = hud.statusMenu;
  player->actionExplainAnimator = hud.actionExplainAnimator;
  BuildPlayerButtons(canvas, player);

  SceneObject& frontEffects = scene.AddChild("Camera3D");
  frontEffects.layer = LayerNamed(kFrontEffectsLayer);
  BuildEffects(scene, canvas, frontEffects, scene.AddChild("Camera3DBack"), BuildCutInRoot(scene));
  // MainUICanvas is put on the canvas by BuildEffects, through the buddy cut-in, so this lookup
  // must stay after that call.
  canvas.Object().Get<MainUICanvas>()->ActionPointBarFillGauge = hud.actionPointGauge;

  const auto road = BuildRequestRoad(scene);
  menus->errorPopUp = road->errorPopUp;
  // The icon is read from the player at the very end, after the steps above that were given the
  // player.
  return {canvas, menus, player, stage, stage->stageUi, player->connectionProblemIcon, road};
}

// Only files builders under their names; nothing is built until a template is asked for.
void RegisterBattleTemplates() {
  RegisterFieldTemplates();
  RegisterUnitTemplates();
  RegisterHudTemplates();
  RegisterEffectTemplates();
  Resources::RegisterTemplate("Templates/ResultMenu", BuildResultMenu);
}
