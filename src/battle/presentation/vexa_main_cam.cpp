/*
 * Moves the camera to frame a group of objects, and keeps the vertical band between the bottom
 * menu and the header for pointer tests. Panels and the map's bounds both end in ZoomOnGroup,
 * which derives nowZoom from their spread and then moves. GetCameraPosition reads LookPoint and
 * nowZoom, so both must be set before it is called.
 */
#include "battle/presentation/vexa_main_cam.h"

#include <limits>

#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/stage_builder.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "foundation/core/screen_fitting.h"
#include "platform/window.h"

namespace {

constexpr Vec3 iphoneXOffset{0, 3.5f, -1.8f};
constexpr float kMoveDelay = 0.15f;
constexpr float kLeastExtent = 4;
constexpr float kGreatestExtent = 11;
constexpr float kMarginBelowExtent = 10;  // Anything smaller is framed with one cell more.

}  // namespace

void VexaMainCam::OnWake() {
  instance = this;
  const auto canvas = FindObject("Canvas");
  const auto scaler = canvas ? canvas->Get<ScreenScaler>() : nullptr;
  isiPhoneX = scaler && scaler->GetSafeAreaBottomSpace() > 0;
}

void VexaMainCam::OnStart() {
  SetActiveArea();
  Object().SetLocalRotation(Euler({kPitch, 0, 0}));
}

void VexaMainCam::SetActiveArea() {
  const auto menus = MenuManager::Instance();
  // A scene without the battle's menus leaves the field the whole screen.
  if (!menus->StatusMenu || !menus->HeaderMenu) {
    activeAreaBottom = 0;
    activeAreaTop = platform::kDesignSize.y;
    return;
  }
  activeAreaBottom = menus->StatusMenu->Object().LocalRect().height;
  activeAreaTop = platform::kDesignSize.y - menus->HeaderMenu->Object().LocalRect().height;
}

bool VexaMainCam::IsInsideField() const {
  const float y = Input::PointerPosition().y;
  return y >= activeAreaBottom && y <= activeAreaTop;
}

// Null panels are left out; if none remain, the camera stays where it is.
void VexaMainCam::ZoomTo(const PanelList& panels) {
  std::vector<Ref<SceneObject>> objects;
  for (const auto& panel : panels) {
    if (panel) objects.emplace_back(panel->Object());
  }
  if (!objects.empty()) ZoomOnGroup(objects);
}

void VexaMainCam::ReturnToDefault() {
  const auto bounds = StageBuilder::Instance()->MapBounds();
  if (bounds.front()) ZoomOnGroup(bounds);
}

// Needs at least one object: with none, low and high stay infinite and their midpoint is not a
// number.
void VexaMainCam::ZoomOnGroup(std::span<const Ref<SceneObject>> objs) {
  Vec3 low(std::numeric_limits<float>::infinity());
  Vec3 high = -low;
  for (const auto& object : objs) {
    low = glm::min(low, object->Position());
    high = glm::max(high, object->Position());
  }
  // The wider of the x and z spreads counts. A spread of 2 is raised to 4 and framed as 5, 6 is
  // framed as 7, and 10.5 stays 10.5.
  const float extent = Clamp(std::max(high.x - low.x, high.z - low.z), kLeastExtent, kGreatestExtent);
  nowZoom = boundZoomScale.y * (extent < kMarginBelowExtent ? extent + 1 : extent);
  ZoomTo((low + high) / 2.0f, zoomSpeed);
}

void VexaMainCam::ZoomTo(Vec3 pos, float t) {
  LookPoint = pos;
  MoveTo(GetCameraPosition(), t);
}

// Takes only y and z from the normalized offset, so the camera keeps the x of LookPoint.
Vec3 VexaMainCam::GetCameraPosition() {
  TargetOffset = glm::normalize(TargetOffset);
  const Vec3 position = LookPoint + Vec3(0, TargetOffset.y, TargetOffset.z) * nowZoom;
  return isiPhoneX ? position + iphoneXOffset : position;
}

void VexaMainCam::MoveTo(Vec3 pos, float t) {
  Tween::MoveTo(Object(), pos, {.time = t, .delay = kMoveDelay, .ease = Ease::QuintOut});
}
