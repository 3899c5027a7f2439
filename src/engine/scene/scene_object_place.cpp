/*
 * Works out places only when they are asked for. Setters store local values and mark the object
 * and those below it stale; LocalToWorld and LocalRect then call RefreshPlace, which has the
 * parent refresh first. With a rectangle, local x and y come from the parent's rectangle and the
 * anchors, and only z from position_. A wobble enters the matrix alone, so an object's own
 * Position leaves it out, while its children's points move with it.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr AnchoredRect kNewRect;

}  // namespace

// A place is worked out from the parent's, so below a stale object all are stale already.
void SceneObject::Invalidate() {
  // RefreshPlace clears the flag only after the parent's, which is why the walk may stop here;
  // several setters in a row cost one walk.
  if (std::exchange(placeIsStale_, true)) return;
  for (const auto& child : children_) child->Invalidate();
}

void SceneObject::RefreshPlace() const {
  if (!placeIsStale_) return;
  if (rect_) {
    // In a parent 400 wide, anchors 0 to 1 and a sizeDelta of -20 give a width of 380; a pivot of
    // 0.5 then puts the left edge at -190.
    const Vec2 span = parent_ ? parent_->LocalRect().Size() * (rect_->anchorMax - rect_->anchorMin) : Vec2(0);
    const Vec2 size = span + rect_->sizeDelta;
    localRect_ = {-rect_->pivot.x * size.x, -rect_->pivot.y * size.y, size.x, size.y};
  }
  Mat4 local = glm::scale(glm::mat4_cast(rotation_), scale_ + wobbleScale_);
  local[3] = glm::vec4(LocalPosition() + wobbleOffset_, 1);
  localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
  placeIsStale_ = false;
}

Vec2 SceneObject::AnchorPoint() const {
  if (!parent_) return Vec2(0);
  const Rect& area = parent_->LocalRect();
  // For an area from x = -200 that is 400 wide, anchors 0.5 and 1 with pivot 0.5 mix to 0.75,
  // which is x = 100.
  return area.Min() + area.Size() * glm::mix(rect_->anchorMin, rect_->anchorMax, rect_->pivot);
}

Vec3 SceneObject::LocalPosition() const {
  return rect_ ? Vec3(AnchorPoint() + rect_->position, position_.z) : position_;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  position_ = position;
  // Solved backwards, so that LocalPosition returns the x and y asked for.
  if (rect_) rect_->position = Vec2(position) - AnchorPoint();
  Invalidate();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Invalidate();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Invalidate();
}

Vec3 SceneObject::Position() const { return parent_ ? parent_->ToWorld(LocalPosition()) : LocalPosition(); }

Quat SceneObject::Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }

Vec3 SceneObject::WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void SceneObject::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation only while that is of unit length.
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::LocalToWorld() const {
  RefreshPlace();
  return localToWorld_;
}

Vec3 SceneObject::ToWorld(Vec3 localPoint) const { return LocalToWorld() * glm::vec4(localPoint, 1); }

// An object that is scaled to nothing has every point at its origin.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  const glm::mat3 axes(LocalToWorld());
  if (glm::determinant(axes) == 0) return Vec3(0);
  return glm::inverse(axes) * (worldPoint - Vec3(LocalToWorld()[3]));
}

void SceneObject::SetWobble(Vec3 offset, Vec3 extraScale) {
  wobbleOffset_ = offset;
  wobbleScale_ = extraScale;
  Invalidate();
}

const AnchoredRect& SceneObject::Anchoring() const { return rect_ ? *rect_ : kNewRect; }

void SceneObject::SetAnchoring(const AnchoredRect& rect) {
  // Without a rectangle this is never equal, so even default values give the object one.
  if (rect_ == rect) return;
  // Moving alone, as a scrolled list does every frame, changes no layout.
  AnchoredRect moved = Anchoring();
  moved.position = rect.position;
  if (!rect_ || moved != rect) RequestLayout();
  rect_ = rect;
  Invalidate();
}

void SceneObject::SetAnchors(Vec2 min, Vec2 max) {
  AnchoredRect rect = Anchoring();
  rect.anchorMin = min;
  rect.anchorMax = max;
  SetAnchoring(rect);
}

void SceneObject::SetPivot(Vec2 pivot) {
  AnchoredRect rect = Anchoring();
  rect.pivot = pivot;
  SetAnchoring(rect);
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  AnchoredRect rect = Anchoring();
  rect.position = position;
  SetAnchoring(rect);
}

void SceneObject::SetSizeDelta(Vec2 sizeDelta) {
  AnchoredRect rect = Anchoring();
  rect.sizeDelta = sizeDelta;
  SetAnchoring(rect);
}

void SceneObject::SetSize(Vec2 size) {
  const Vec2 parentSize = parent_ ? parent_->LocalRect().Size() : Vec2(0);
  // What is stored is the difference from the span, so with anchors apart the size still follows
  // later changes of the parent's.
  SetSizeDelta(size - parentSize * (Anchoring().anchorMax - Anchoring().anchorMin));
}

const Rect& SceneObject::LocalRect() const {
  RefreshPlace();
  return localRect_;
}

}  // namespace engine
