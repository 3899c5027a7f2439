#include "battle/presentation/read_out_in_view.h"

#include <algorithm>
#include <array>
#include <limits>

#include "battle/presentation/damage_display.h"
#include "battle/presentation/gauges.h"
#include "battle/presentation/into_view.h"
#include "battle/presentation/job_icon.h"
#include "battle/rules/player_model.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/ui/text.h"

namespace {

// Grows `seen` by where a rectangle of an object's plane is seen on the screen.
void Include(Rect& seen, const Camera& camera, const SceneObject& object, const Rect& area) {
  if (area.IsEmpty()) return;
  Vec2 least = seen.Min();
  Vec2 most = seen.Max();
  const std::array corners{area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)};
  for (const Vec2 corner : corners) {
    const Vec3 point = camera.WorldToScreen(object.ToWorld({corner, 0}));
    least = glm::min(least, Vec2(point));
    most = glm::max(most, Vec2(point));
  }
  seen = Rect::Between(least, most);
}

Rect Nothing() {
  constexpr float kFar = std::numeric_limits<float>::max();
  return Rect::Between(Vec2(kFar), Vec2(-kFar));
}

// Of the numbers and pictures that are shown; empty while nothing is.
struct Seen {
  Rect all = Nothing();
  Rect numbers = Nothing();
};

Seen SeenArea(const Camera& camera, SceneObject& root) {
  const auto display = root.Get<DamageDisplay>();
  Seen seen;
  root.Visit([&](SceneObject& object) {
    if (const auto text = object.Get<Text>(); text && text->IsEnabled() && !text->GetText().empty()) {
      Include(seen.all, camera, object, text->LetterArea());
      if (!display || text != display->comboCounterText) Include(seen.numbers, camera, object, text->LetterArea());
    }
    if (const auto sprite = object.Get<SpriteRenderer>(); sprite && sprite->IsEnabled()) {
      Include(seen.all, camera, object, sprite->Bounds());
    }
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

}  // namespace

void ReadOutInView::OnLateUpdate() {
  const auto camera = Camera::Main();
  if (!camera) return;
  if (!home_) home_ = Object().LocalPosition();
  Object().SetLocalPosition(*home_);

  // A number wholly out of sight stays so: at the edge it would seem to belong to someone else.
  const Vec2 screen = ScreenSize();
  const auto [seen, numbers] = SeenArea(*camera, Object());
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
  if (shift == Vec2(0)) return;
  const Vec3 at = camera->WorldToScreen(Object().Position());
  Object().SetPosition(camera->ScreenToWorld(at + Vec3(shift, 0)));
}
