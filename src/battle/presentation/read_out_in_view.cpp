#include "battle/presentation/read_out_in_view.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/presentation/damage_display.h"
#include "battle/presentation/gauges.h"
#include "battle/presentation/into_view.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/plate_gives_way.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"

namespace {

constexpr float kPlateGap = 2;  // Screen pixels, for the outlines of the numbers and the names.

Rect Nothing() {
  constexpr float kFar = std::numeric_limits<float>::max();
  return Rect::Between(Vec2(kFar), Vec2(-kFar));
}

Rect Union(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Where a rectangle of an object's plane is seen on the screen.
Rect OnScreen(const Camera& camera, const SceneObject& object, const Rect& area) {
  if (area.IsEmpty()) return Nothing();
  Vec2 least(std::numeric_limits<float>::max());
  Vec2 most(-std::numeric_limits<float>::max());
  const std::array corners{area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)};
  for (const Vec2 corner : corners) {
    const Vec3 point = camera.WorldToScreen(object.ToWorld({corner, 0}));
    least = glm::min(least, Vec2(point));
    most = glm::max(most, Vec2(point));
  }
  return Rect::Between(least, most);
}

// Grows `seen` by where a rectangle of an object's plane is seen on the screen.
void Include(Rect& seen, const Camera& camera, const SceneObject& object, const Rect& area) {
  seen = Union(seen, OnScreen(camera, object, area));
}

// Of the numbers and pictures that are shown: each by itself, all together, and the numbers alone; empty while
// nothing is.
struct Seen {
  std::vector<Rect> parts;
  Rect all = Nothing();
  Rect numbers = Nothing();
};

Seen SeenArea(const Camera& camera, SceneObject& root) {
  const auto display = root.Get<DamageDisplay>();
  Seen seen;
  const auto add = [&](const SceneObject& object, const Rect& area) {
    const Rect part = OnScreen(camera, object, area);
    if (part.IsEmpty()) return;
    seen.parts.push_back(part);
    seen.all = Union(seen.all, part);
  };
  root.Visit([&](SceneObject& object) {
    if (const auto text = object.Get<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
      add(object, text->LetterArea());
      if (!display || text != display->comboCounterText) Include(seen.numbers, camera, object, text->LetterArea());
    }
    if (const auto sprite = object.Get<SpriteRenderer>(); sprite && sprite->IsEnabled()) add(object, sprite->Bounds());
  });
  return seen;
}

// Where its figure's bars, emblem and name are seen; empty for a castle, and while the figure shows no plate.
Rect PlateOf(const Camera& camera, const SceneObject& target) {
  Rect plate = Nothing();
  const auto model = target.Get<PlayerModel>();
  if (!model || !model->billboardRoot || !model->billboardRoot->IsActiveInScene()) return plate;
  for (const Component* part : {static_cast<const Component*>(model->healthBarFillGauge.Get()),
                                static_cast<const Component*>(model->jobicon.Get())}) {
    if (part && part->Object().IsActiveInScene()) Include(plate, camera, part->Object(), part->Object().LocalRect());
  }
  if (model->nameLabel && model->nameLabel->Object().IsActiveInScene()) {
    Include(plate, camera, model->nameLabel->Object(), model->nameLabel->LetterArea());
  }
  return plate;
}

// Each plate that a part of the read-out, moved by `shift`, would touch gives way to it for this frame.
void CoverPlates(const Camera& camera, const std::vector<Rect>& parts, Vec2 shift, float gap) {
  const auto player = Player::Instance();
  if (!player) return;
  const auto touches = [&](const Rect& plate) {
    return !plate.IsEmpty() && std::ranges::any_of(parts, [&](const Rect& part) {
      const Rect moved = Rect::Between(part.Min() + shift - Vec2(gap), part.Max() + shift + Vec2(gap));
      return !moved.Intersection(plate).IsEmpty();
    });
  };
  for (const auto& [id, model] : player->Players) {
    if (!model || !model->billboardRoot) continue;
    const auto plate = model->billboardRoot->Get<PlateGivesWay>();
    if (plate && touches(PlateOf(camera, model->Object()))) plate->Cover();
  }
}

}  // namespace

void ReadOutInView::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  if (!home_) home_ = Object().LocalPosition();
  Object().SetLocalPosition(*home_);

  // A number wholly out of sight stays so: at the edge it would seem to belong to someone else.
  const Vec2 screen = ScreenSize();
  const auto [parts, seen, numbers] = SeenArea(*camera, Object());
  if (seen.IsEmpty() || seen.Intersection({0, 0, screen.x, screen.y}).IsEmpty()) return;
  Vec2 shift(0);
  if (const Rect plate = Object().Parent() ? PlateOf(*camera, *Object().Parent()) : Nothing();
      !plate.IsEmpty() && !numbers.IsEmpty() && numbers.Max().y > plate.y - margin) {
    shift.y = plate.y - margin - numbers.Max().y;
  }
  const Rect below{seen.x, seen.y + shift.y, seen.width, seen.height};
  shift += Vec2{ShiftIntoSpan(below.x, below.Max().x, margin, screen.x - margin),
                ShiftIntoSpan(below.y, below.Max().y, fieldBottom + margin, screen.y - fieldTop - margin)};
  for (const auto& button : keepClearOf) {
    if (!button || !button->IsActiveInScene()) continue;
    const Rect clear = ScreenRectOf(*button);
    const Rect moved{seen.x + shift.x, seen.y + shift.y, seen.width, seen.height};
    if (!moved.Intersection(clear).IsEmpty()) shift.y += clear.Max().y + margin - moved.y;
  }
  CoverPlates(*camera, parts, shift, kPlateGap);
  if (shift == Vec2(0)) return;
  const Vec3 at = camera->WorldToScreen(Object().Position());
  Object().SetPosition(camera->ScreenToWorld(at + Vec3(shift, 0)));
}
