/*
 * Puts the debug components into one scene: sounds, requests, the store, the effect player, the
 * sample screen and the lift fade. The effect player needs its own layer and camera, which are
 * made before the effects that are built with them.
 */
#include "app/scenes/debug_sample_scene.h"

#include "battle/layout/effects.h"
#include "battle/layout/screen_plan.h"
#include "debug/debug_tools.h"
#include "debug/samples/layout/sample_screen.h"
#include "debug/samples/lift_fade.h"
#include "debug/samples/test_components.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "foundation/net/layout/request_road.h"
#include "shell/store/purchase.h"
#include "sound/layout/sounds.h"

namespace app {
namespace {

// The effect player, and the banner test under the cut-in camera, which keeps seeing the banner that it adopts.
void BuildEffectPlayer(SceneObject& scene) {
  SceneObject& cutIns = scene.AddChild("Camera2D");
  // The camera's mask below names this same layer. The two must agree, or the camera would not see
  // what is on it.
  cutIns.layer = LayerNamed(battle_plan::kCutInLayer);
  SceneObject& eye = cutIns.AddChild("Camera");
  eye.SetLocalPosition({0, 0, -10});
  const auto camera = eye.Add<Camera>();
  camera->sortOrder = battle_plan::screen_order::kCutIns;
  camera->layers = MaskOf(battle_plan::kCutInLayer);
  camera->orthographic = true;
  camera->orthographicSize = 6.67f;
  const auto overlay = Ui(scene).Canvas("EffectCanvas", battle_plan::screen_order::kHud);
  // The two 3D nodes are made in the call itself and start out empty; the cut-in node already has
  // its camera.
  BuildEffects(scene, overlay, scene.AddChild("Camera3D"), scene.AddChild("Camera3DBack"), cutIns);
  cutIns.AddChild("WinAnimationTest").Add<WinAnimationTest>();
}

}  // namespace

void BuildDebugSampleScene(SceneObject& scene) {
  BuildSoundSE(scene);
  const auto road = BuildRequestRoad(scene);
  scene.AddChild("Purchase").Add<Purchase>();
  BuildEffectPlayer(scene);
  BuildSampleScreen(scene);
  scene.AddChild("LiftFade").Add<LiftFade>();
  debug_tools::AddButtonSounds(scene);
}

}  // namespace app
