// A frame is drawn in two steps: one walk over the scene gathers what each camera and screen canvas has to show, and
// these passes are then painted in their order.

#include <algorithm>
#include <deque>
#include <typeinfo>
#include <unordered_map>

#include "engine/frame.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/projector.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

// How far outlines and spilling text may reach beyond a rectangle that is out of sight, in screen pixels.
constexpr float kOverhang = 100;

// Depths are compared in steps, so that rounding does not shuffle what lies in one plane.
constexpr float kDepthStepsPerUnit = 1024;

enum class Role { None, Visual, Canvas, Group, Clip, Camera };

Role FindRole(const Component& component) {
  if (dynamic_cast<const Visual*>(&component)) return Role::Visual;
  if (dynamic_cast<const Canvas*>(&component)) return Role::Canvas;
  if (dynamic_cast<const CanvasGroup*>(&component)) return Role::Group;
  if (dynamic_cast<const ClipArea*>(&component)) return Role::Clip;
  if (dynamic_cast<const Camera*>(&component)) return Role::Camera;
  return Role::None;
}

// Casts that fail are slow, and most would; so each type is asked once.
Role RoleOf(const Component& component) {
  static std::unordered_map<const std::type_info*, Role> roles;
  const auto [entry, isNew] = roles.try_emplace(&typeid(component));
  if (isNew) entry->second = FindRole(component);
  return entry->second;
}

struct ScreenItem {
  const Visual* visual;
  float alpha;
  Rect clip;
};

// Everything on a world canvas has that canvas's order, layer and place, and so stays together in the tree's order.
struct WorldItem {
  const Visual* visual;
  float alpha;
  int order;
  int layer;
  Vec3 place;
  float depth = 0;
};

// The turn of a camera, or of a screen canvas with its items.
struct Pass {
  int order;
  Lens lens;
  const Camera* camera = nullptr;
  std::vector<ScreenItem> items;
};

// What an object takes over from those above it.
struct Surroundings {
  float alpha = 1;
  int layer = 0;
  Pass* screenCanvas = nullptr;
  Rect clip;
  const Canvas* worldCanvas = nullptr;
};

bool IsOutOfSight(const Visual& visual, const Lens& lens, const Rect& clip) {
  if (clip.IsEmpty()) return true;
  if (!visual.KeepsToRect()) return false;
  const Rect bounds = lens.BoundsOf(visual.Object());
  return Rect::Between(bounds.Min() - kOverhang, bounds.Max() + kOverhang).Intersection(clip).IsEmpty();
}

// All that is to be seen in one frame.
class Shot {
 public:
  void Gather(const SceneObject& object, Surroundings around) {
    if (!object.IsActiveInScene()) return;
    if (object.layer != 0) around.layer = object.layer;
    bool hasVisuals = false;
    bool clips = false;
    for (const auto& component : object.ComponentList()) {
      const Role role = RoleOf(*component);
      if (role == Role::Canvas && !component->IsLive()) return;
      if (!component->IsLive()) continue;
      hasVisuals |= role == Role::Visual;
      clips |= role == Role::Clip;
      if (role == Role::Canvas) EnterCanvas(static_cast<const Canvas&>(*component), around);
      if (role == Role::Group) around.alpha *= Clamp01(static_cast<const CanvasGroup&>(*component).alpha);
      if (role == Role::Camera) AddCamera(static_cast<const Camera&>(*component));
    }
    if (hasVisuals && around.alpha > 0) AddVisuals(object, around);
    if (clips && around.screenCanvas)
      around.clip = around.clip.Intersection(around.screenCanvas->lens.BoundsOf(object));
    for (const auto& child : object.ChildList()) Gather(*child, around);
  }

  void Paint(platform::DrawList& list) {
    std::ranges::stable_sort(passes_, {}, &Pass::order);
    for (const Pass& pass : passes_) {
      Projector projector(pass.lens, list);
      if (pass.camera) PaintWorld(pass, projector, list);
      for (const auto& item : pass.items) projector.Paint(*item.visual, item.alpha, item.clip);
      if (pass.order < kAboveWebView) list.quadsUnderWebView = list.quads.size();
    }
  }

  void PaintCamera(const Camera& camera, platform::DrawList& list) const {
    for (const Pass& pass : passes_) {
      if (pass.camera != &camera) continue;
      Projector projector(pass.lens, list);
      PaintWorld(pass, projector, list);
    }
  }

 private:
  void AddCamera(const Camera& camera) { passes_.push_back({camera.sortOrder, Lens::Of(camera), &camera}); }

  void EnterCanvas(const Canvas& canvas, Surroundings& around) {
    if (around.screenCanvas) {
      around.screenCanvas = &passes_.emplace_back(Pass{canvas.sortOrder, around.screenCanvas->lens});
    } else if (around.worldCanvas || canvas.space == Canvas::Space::World) {
      around.worldCanvas = &canvas;
    } else {
      around.screenCanvas = &passes_.emplace_back(Pass{canvas.sortOrder, Lens::OfCanvas(canvas.Object())});
      around.clip = around.screenCanvas->lens.area;
    }
  }

  void AddVisuals(const SceneObject& object, const Surroundings& around) {
    for (const auto& component : object.ComponentList()) {
      if (!component->IsLive() || RoleOf(*component) != Role::Visual) continue;
      const auto& visual = static_cast<const Visual&>(*component);
      if (Pass* pass = around.screenCanvas) {
        if (!IsOutOfSight(visual, pass->lens, around.clip)) pass->items.push_back({&visual, around.alpha, around.clip});
        continue;
      }
      const Canvas* canvas = around.worldCanvas;
      const Vec3 place = (canvas ? canvas->Object() : object).LocalToWorld()[3];
      world_.push_back({&visual, around.alpha, canvas ? canvas->sortOrder : visual.sortOrder, around.layer, place});
    }
  }

  void PaintWorld(const Pass& pass, Projector& projector, platform::DrawList& list) const {
    const Rect& area = pass.lens.area;
    if (pass.camera->background) {
      list.quads.push_back(
          {.corners = {{{area.Min()}, {{area.Max().x, area.y}}, {area.Max()}, {{area.x, area.Max().y}}}},
           .tint = *pass.camera->background});
    }
    std::vector<WorldItem> seen;
    for (WorldItem item : world_) {
      if (!(pass.camera->layers >> item.layer & 1)) continue;
      item.depth = std::round(pass.lens.ToView(item.place).z * kDepthStepsPerUnit);
      if (std::isfinite(item.depth)) seen.push_back(item);
    }
    std::ranges::stable_sort(seen, [](const WorldItem& a, const WorldItem& b) {
      return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    for (const auto& item : seen) projector.Paint(*item.visual, item.alpha, area);
  }

  std::deque<Pass> passes_;  // Surroundings point into it while it grows.
  std::vector<WorldItem> world_;
};

}  // namespace

void frame::Draw(platform::DrawList& list) {
  Shot shot;
  for (const auto& object : TopObjects()) shot.Gather(*object, {});
  shot.Paint(list);
}

platform::Bitmap Camera::Render() const {
  Shot shot;
  for (const auto& object : TopObjects()) shot.Gather(*object, {});
  platform::DrawList list;
  shot.PaintCamera(*this, list);
  return Platform().window.Paint(list);
}

}  // namespace engine
