/*
 * Fits objects to the camera in the late update: Billboard copies the rotation of a camera given
 * directly or found by tag, and LockToScreenSize rescales for the main camera.
 */
#include "battle/presentation/billboard.h"

#include <map>

#include "engine/render/camera.h"
#include "engine/scene/find.h"

namespace {

// Shared by all billboards, so one successful search serves every later one with the same tag.
RunState<std::map<std::string, Ref<Camera>>> CamDictionary;

}  // namespace

void Billboard::OnStart() {
  if (!targetCamera) targetCamera = FindCamera();
}

Ref<Camera> Billboard::FindCamera() const {
  if (targetTag.empty()) {
    Log::Warning("No tag to search cameras for.");
    return nullptr;
  }
  // A reference into the map: assigning it below fills the cache. With no match or several it
  // stays empty, and the next call searches again.
  Ref<Camera>& cached = (*CamDictionary)[targetTag];
  if (cached) return cached;

  auto cameras = FindComponents<Camera>();
  std::erase_if(cameras, [this](const Ref<Camera>& camera) { return camera->Object().tag != targetTag; });
  if (cameras.empty()) {
    Log::Warning("Couldn't find any camera with tag: {}", targetTag);
  } else if (cameras.size() > 1) {
    Log::Warning("Found more than 1 camera with tag: {}", targetTag);
  } else {
    cached = cameras.front();
  }
  return cached;
}

void Billboard::OnLateUpdate() {
  if (targetCamera) Object().SetRotation(targetCamera->Object().Rotation());
}

void LockToScreenSize::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  const Vec3 foot = camera->WorldToScreen(Object().Position());
  const Vec3 head = foot + Vec3(0, sizeOnScreen, 0);
  // The distance between the two points is the world length of `sizeOnScreen` pixels at the
  // object's depth. If 90 pixels span 1.5 units there, the scale becomes 1.5. This is a local
  // scale, so it presumes unscaled parents.
  Object().SetLocalScale(Vec3(glm::distance(camera->ScreenToWorld(foot), camera->ScreenToWorld(head))));
}
