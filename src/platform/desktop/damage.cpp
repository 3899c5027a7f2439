#include "platform/desktop/damage.h"

#include <algorithm>
#include <ranges>

namespace platform::desktop {
namespace {

// Smoothing may touch the pixel beyond an edge that falls inside one.
constexpr int kSmoothingMargin = 1;
// How far ahead a patch is looked for when the frames part, so that one added or taken away costs only its own place.
constexpr std::size_t kLookAhead = 8;
// Damage of more rectangles than this is rounded out to tiles, and if that is not enough, to one rectangle.
constexpr std::size_t kMostRectangles = 256;
constexpr int kTileSide = 64;
// Damage that fills most of the rectangle around it is painted as that rectangle: it costs less than its parts. Parts
// whose areas add up to this many times that rectangle are taken to fill it without being joined.
constexpr double kMostOfItsBounds = 0.8;
constexpr double kSurelyFilled = 2;

bool PaintsAlike(const Patch& a, const Patch& b) {
  return a.corners == b.corners && a.depths == b.depths && a.isUpright == b.isUpright &&
         a.pixels.cacheKey() == b.pixels.cacheKey() && a.part == b.part && a.tint == b.tint && a.blend == b.blend &&
         a.clip == b.clip;
}

// Where `patch` comes again within the next few of `patches`, if it does.
std::optional<std::size_t> FindAhead(const Patch& patch, std::span<const Patch> patches) {
  for (std::size_t i = 1; i < std::min(patches.size(), kLookAhead + 1); ++i) {
    if (PaintsAlike(patch, patches[i])) return i;
  }
  return std::nullopt;
}

QRegion RoundedToTiles(std::span<const QRect> damage) {
  QRegion tiles;
  for (const QRect& part : damage) {
    const QPoint first(part.left() / kTileSide, part.top() / kTileSide);
    const QPoint last(part.right() / kTileSide, part.bottom() / kTileSide);
    tiles += QRect(first * kTileSide, (last + QPoint(1, 1)) * kTileSide - QPoint(1, 1));
  }
  return tiles;
}

double AreaOf(const QRect& part) { return static_cast<double>(part.width()) * part.height(); }

// Summing the parts is quicker than joining them, so the plain cases are told first.
QRegion Joined(std::span<const QRect> damage) {
  QRect around;
  double area = 0;
  for (const QRect& part : damage) {
    around |= part;
    area += AreaOf(part);
  }
  if (area > kSurelyFilled * AreaOf(around)) return around;
  QRegion joined;
  if (damage.size() > kMostRectangles) {
    joined = RoundedToTiles(damage);
  } else {
    for (const QRect& part : damage) joined += part;
  }
  double joinedArea = 0;
  for (const QRect& part : joined) joinedArea += AreaOf(part);
  const bool isMostly = joinedArea > kMostOfItsBounds * AreaOf(around);
  return isMostly || static_cast<std::size_t>(joined.rectCount()) > kMostRectangles ? around : joined;
}

}  // namespace

// Asked for every patch over every part of a frame's damage, so it makes no polygon.
QRect Bounds(const Patch& patch) {
  const auto [left, right] = std::ranges::minmax(patch.corners | std::views::transform(&QPointF::x));
  const auto [top, bottom] = std::ranges::minmax(patch.corners | std::views::transform(&QPointF::y));
  const QRectF outline(QPointF(left, top), QPointF(right, bottom));
  const int margin = kSmoothingMargin;
  return outline.toAlignedRect().adjusted(-margin, -margin, margin, margin) & patch.clip;
}

// The frames are matched patch by patch, in order, allowing for a few that one frame has and the other has not. A pixel
// that no unmatched patch touches is painted by the same patches, in the same order, in both frames.
void Compare(std::span<const Patch> before, std::span<const Patch> after, const Unmatched& gone,
             const Unmatched& added) {
  std::size_t i = 0, j = 0;
  while (i < before.size() && j < after.size()) {
    if (PaintsAlike(before[i], after[j])) {
      ++i, ++j;
    } else if (const auto addedHere = FindAhead(before[i], after.subspan(j))) {
      added(j, *addedHere);
      j += *addedHere;
    } else if (const auto removed = FindAhead(after[j], before.subspan(i))) {
      gone(i, *removed);
      i += *removed;
    } else {
      gone(i++, 1);
      added(j++, 1);
    }
  }
  if (i < before.size()) gone(i, before.size() - i);
  if (j < after.size()) added(j, after.size() - j);
}

QRegion Damage(std::span<const Patch> before, std::span<const Patch> after, const Unmatched& added) {
  std::vector<QRect> damage;
  const auto add = [&](std::span<const Patch> patches, std::size_t first, std::size_t count) {
    for (const Patch& patch : patches.subspan(first, count)) {
      if (const QRect bounds = Bounds(patch); !bounds.isEmpty()) damage.push_back(bounds);
    }
  };
  Compare(
      before, after, [&](std::size_t first, std::size_t count) { add(before, first, count); },
      [&](std::size_t first, std::size_t count) {
        add(after, first, count);
        if (added) added(first, count);
      });
  return Joined(damage);
}

}  // namespace platform::desktop
