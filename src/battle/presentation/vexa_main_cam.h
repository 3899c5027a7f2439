#pragma once

#include <span>

#include "battle/rules/panel.h"

// Steers the main camera, which looks down on the grid at a fixed pitch.
class VexaMainCam : public Component {
 public:
  static constexpr float kPitch = 58.6f;

  static Ref<VexaMainCam> Instance() { return instance; }

  Vec3 TargetOffset{0, 2.5f, -1.3f};  // The direction from the look point to the camera.
  Vec3 LookPoint{0};
  Vec2 boundZoomScale{0};  // Its y is the distance for each unit that is framed.
  float zoomSpeed = 0;     // Seconds.
  float nowZoom = 0;

  // An empty list does nothing.
  void ZoomTo(const PanelList& panels);
  void ZoomOnGroup(std::span<const Ref<SceneObject>> objs);
  // Keeps the distance.
  void ZoomTo(Vec3 pos, float t);
  // Frames the whole map.
  void ReturnToDefault();

  // Whether the pointer is between the status menu and the header.
  bool IsInsideField() const;
  void SetActiveArea();
  Vec3 GetCameraPosition();
  void MoveTo(Vec3 pos, float t);

 private:
  void OnWake() override;
  void OnStart() override;

  static inline Ref<VexaMainCam> instance;
  float activeAreaTop = 0;
  float activeAreaBottom = 0;
  bool isiPhoneX = false;
};
