#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "foundation/core/screen_fitting.h"

namespace vexa {
namespace {

// How far the surround reaches beyond the screen, in the screen's pixels: past any window up to about 2.4 times as wide
// as high, or 2.8 times as high.
constexpr float kSideWidth = 1250;
constexpr float kEndHeight = 700;
// Where no other camera looks: the stages and the cut-ins lie about the world's origin.
constexpr Vec3 kOutOfEveryView{-1e5f, -1e5f, 0};
// Beneath every other camera and canvas.
constexpr int kBeneathAll = -1000;
constexpr std::string_view kLayer = "SafeArea";

Ref<SpriteRenderer> AddPanel(SceneObject& parent, std::string name, std::string_view picture, Vec2 middle, Vec2 size) {
  SceneObject& panel = parent.AddChild(std::move(name));
  panel.SetLocalPosition({middle, 0});
  const auto renderer = panel.Add<SpriteRenderer>(Resources::LoadSprite(picture));
  renderer->size = size;
  return renderer;
}

// The art is drawn for the left and the top; the right is its mirror image, and the bottom is the top turned over.
void BuildSurround(SceneObject& visible, Vec2 screen) {
  const Vec2 side{kSideWidth, screen.y};
  const Vec2 end{screen.x, kEndHeight};
  AddPanel(visible, "Left", "Theme/Surround", {-kSideWidth / 2, screen.y / 2}, side);
  AddPanel(visible, "Right", "Theme/Surround", {screen.x + kSideWidth / 2, screen.y / 2}, side)->flipX = true;
  AddPanel(visible, "Top", "Theme/SurroundEnd", {screen.x / 2, screen.y + kEndHeight / 2}, end);
  const auto bottom = AddPanel(visible, "Bottom", "Theme/SurroundEnd", {screen.x / 2, -kEndHeight / 2}, end);
  bottom->flipX = true;
  bottom->Object().SetLocalRotation(Euler({0, 0, 180}));
}

// Sees the surround alone, one unit to a pixel, with the screen's middle at its own.
void BuildCamera(SceneObject& eye, Vec2 screen) {
  eye.SetLocalPosition({screen / 2.0f, -10});
  const auto camera = eye.Add<Camera>();
  camera->orthographic = true;
  const Vec2 reach{kSideWidth / screen.x, kEndHeight / screen.y};
  camera->viewport = {-reach.x, -reach.y, 1 + 2 * reach.x, 1 + 2 * reach.y};
  camera->orthographicSize = camera->viewport.height * screen.y / 2;
  camera->layers = MaskOf(kLayer);
  camera->sortOrder = kBeneathAll;
}

}  // namespace

Ref<SafeArea> BuildSafeArea(SceneObject& scene) {
  SceneObject& root = scene.AddChild("SafeArea");
  root.layer = LayerNamed(kLayer);
  root.SetLocalPosition(kOutOfEveryView);
  const auto safeArea = root.Add<SafeArea>();
  safeArea->rootObj = root;
  safeArea->visibleObj = root.AddChild("Surround");
  safeArea->safeAreaCamera = root.AddChild("SafeAreaCamera");
  BuildSurround(*safeArea->visibleObj, ScreenSize());
  BuildCamera(*safeArea->safeAreaCamera, ScreenSize());
  // Until the root wakes.
  safeArea->visibleObj->SetActive(false);
  safeArea->safeAreaCamera->SetActive(false);
  return safeArea;
}

}  // namespace vexa
