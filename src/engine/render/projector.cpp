#include "engine/render/projector.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/runtime.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// A quad in view space with the part of the picture that it shows.
struct Sheet {
  std::array<Vec3, 4> corners;
  Rect part;
};

// A stretch of an edge, in fractions of it.
struct Stretch {
  float from = 0;
  float to = 1;

  float Length() const { return to - from; }
};

// Where a point's side of a plane is positive.
using Plane = glm::vec4;

// A sheet's two edges that run across it, and the two that run up it, as pairs of corners.
using Edges = std::array<std::array<int, 2>, 2>;
constexpr Edges kAcross{{{0, 1}, {3, 2}}};
constexpr Edges kUpward{{{0, 3}, {1, 2}}};

Stretch InsideOf(const Plane& plane, const Sheet& sheet, std::array<int, 2> edge) {
  const float start = glm::dot(plane, glm::vec4(sheet.corners[edge[0]], 1));
  const float end = glm::dot(plane, glm::vec4(sheet.corners[edge[1]], 1));
  if (start >= 0 && end >= 0) return {0, 1};
  if (start < 0 && end < 0) return {1, 0};
  const float crossing = start / (start - end);
  return start < 0 ? Stretch{crossing, 1} : Stretch{0, crossing};
}

Stretch PartlyInside(const Plane& plane, const Sheet& sheet, const Edges& edges) {
  const Stretch a = InsideOf(plane, sheet, edges[0]);
  const Stretch b = InsideOf(plane, sheet, edges[1]);
  return {std::min(a.from, b.from), std::max(a.to, b.to)};
}

Stretch WhollyInside(const Plane& plane, const Sheet& sheet, const Edges& edges) {
  const Stretch a = InsideOf(plane, sheet, edges[0]);
  const Stretch b = InsideOf(plane, sheet, edges[1]);
  return {std::max(a.from, b.from), std::min(a.to, b.to)};
}

// False when nothing is left.
bool Trim(Sheet& sheet, const Edges& edges, Stretch kept) {
  for (const auto [first, second] : edges) {
    const Vec3 start = sheet.corners[first];
    const Vec3 end = sheet.corners[second];
    sheet.corners[first] = Lerp(start, end, kept.from);
    sheet.corners[second] = Lerp(start, end, kept.to);
  }
  float& offset = edges == kAcross ? sheet.part.x : sheet.part.y;
  float& extent = edges == kAcross ? sheet.part.width : sheet.part.height;
  offset += extent * kept.from;
  extent *= kept.Length();
  return kept.Length() > 0;
}

// The painter takes only whole quads, so one that reaches behind the viewer is cut parallel to its own edges: first
// down to what can be in the picture, which is usually enough, and then clear of the near plane.
bool CutToView(Sheet& sheet, const Lens& lens) {
  const Vec2 slope = lens.area.Size() / 2.0f / lens.zoom;
  for (const Plane& side :
       {Plane(0, 1, slope.y, 0), Plane(0, -1, slope.y, 0), Plane(1, 0, slope.x, 0), Plane(-1, 0, slope.x, 0)}) {
    for (const Edges& edges : {kUpward, kAcross}) {
      if (!Trim(sheet, edges, PartlyInside(side, sheet, edges))) return false;
    }
  }
  const Plane near(0, 0, 1, -lens.nearClip);
  const Stretch across = WhollyInside(near, sheet, kAcross);
  const Stretch upward = WhollyInside(near, sheet, kUpward);
  return across.Length() > upward.Length() ? Trim(sheet, kAcross, across) : Trim(sheet, kUpward, upward);
}

// Nothing when a corner is at no real place.
std::optional<Rect> BoundsOf(const std::array<platform::Corner, 4>& corners) {
  Vec2 min = corners[0].position;
  Vec2 max = min;
  for (const auto& corner : corners) {
    if (!std::isfinite(corner.position.x + corner.position.y)) return std::nullopt;
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  }
  return Rect::Between(min, max);
}

}  // namespace

Projector::Projector(const Lens& lens, platform::DrawList& list)
    : lens_(lens), list_(list), screen_(Rect::Between(Vec2(0), ScreenSize())) {}

void Projector::Paint(const Visual& visual, float alpha, const Rect& clip) {
  localToView_ = lens_.worldToView * visual.Object().LocalToWorld();
  alpha_ = alpha;
  clip_ = clip;
  Contained([&] { visual.Paint(*this); });
}

void Projector::Draw(const std::array<Vec3, 4>& corners, const std::shared_ptr<const platform::Picture>& picture,
                     const Rect& part, Color tint, Blend blend) {
  tint = {Clamp01(tint.r), Clamp01(tint.g), Clamp01(tint.b), Clamp01(tint.a) * alpha_};
  if (!(tint.a > 0)) return;

  Sheet sheet{.part = part};
  bool reachesBehind = false;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    sheet.corners[i] = localToView_ * glm::vec4(corners[i], 1);
    reachesBehind |= sheet.corners[i].z < lens_.nearClip;
  }
  if (lens_.perspective && reachesBehind && !CutToView(sheet, lens_)) return;

  std::array<platform::Corner, 4> projected;
  for (std::size_t i = 0; i < corners.size(); ++i) projected[i] = lens_.Project(sheet.corners[i]);
  const auto bounds = BoundsOf(projected);
  if (!bounds || bounds->Intersection(clip_).IsEmpty()) return;
  list_.quads.push_back(
      {projected, picture, sheet.part, tint, blend, clip_ == screen_ ? std::nullopt : std::optional(clip_)});
}

}  // namespace engine
