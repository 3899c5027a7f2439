#include "platform/desktop/patches.h"

#include <QLineF>
#include <QPolygonF>
#include <mutex>
#include <unordered_map>

#include "platform/desktop/damage.h"
#include "platform/desktop/qt_picture.h"

namespace platform::desktop {
namespace {

constexpr qreal kLargestRasterSide = 4096;
constexpr qreal kSmallestRasterSide = 8;
// A picture is rasterised at scales that lie this many to a doubling, so that one that grows is not redone every frame.
constexpr qreal kStepsPerDoubling = 2;
constexpr qreal kStepSlack = 0.05;
constexpr qreal kLevelWithin = 0.01;
constexpr float kFarthestCorner = 1e6f;
constexpr std::size_t kSlicesPerRow = 3;
constexpr std::size_t kMostHidingAreas = 4;
// What is known of pixels is forgotten when they have not been shown in this many frames: they may be gone.
constexpr int kKnownForFrames = 30;

// Which pixels shown lately are of one colour, looked at once for each: a plain backdrop or dim is often a small
// picture stretched over the screen, which is painted more quickly as a fill than resampled.
class OneColour {
 public:
  bool Of(const QImage& pixels) {
    const std::lock_guard lock(mutex_);
    const auto [known, isNew] = known_.try_emplace(pixels.cacheKey());
    if (isNew) known->second.isOneColour = QtPicture::IsOneColour(pixels);
    known->second.lastFrame = frame_;
    return known->second.isOneColour;
  }

  void EndFrame() {
    const std::lock_guard lock(mutex_);
    ++frame_;
    std::erase_if(known_, [this](const auto& known) { return frame_ - known.second.lastFrame > kKnownForFrames; });
  }

 private:
  struct Known {
    bool isOneColour = false;
    int lastFrame = 0;
  };

  std::mutex mutex_;  // Canvases and offscreen painting prepare frames on their own threads.
  std::unordered_map<qint64, Known> known_;
  int frame_ = 0;
};

OneColour& OneColoured() {
  static OneColour known;
  return known;
}

bool IsWhole(const Rect& part) { return std::abs(part.width) == 1 && std::abs(part.height) == 1; }

bool CanBeSeen(const Quad& quad) {
  return quad.tint.a > 0 && std::ranges::all_of(quad.corners, [](const Corner& corner) {
           return corner.w > 0 && std::abs(corner.position.x) < kFarthestCorner &&
                  std::abs(corner.position.y) < kFarthestCorner;
         });
}

bool IsUpright(const Patch& patch) {
  const auto same = [](qreal a, qreal b) { return std::abs(a - b) < kLevelWithin; };
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = patch.corners;
  return same(bottomLeft.y(), bottomRight.y()) && same(topLeft.y(), topRight.y()) &&
         same(bottomLeft.x(), topLeft.x()) && same(bottomRight.x(), topRight.x());
}

// The longer of each pair of opposite edges.
QSizeF Extent(const Patch& patch) {
  const auto edge = [&](int from, int to) { return QLineF(patch.corners[from], patch.corners[to]).length(); };
  return {std::max(edge(0, 1), edge(3, 2)), std::max(edge(0, 3), edge(1, 2))};
}

// Whether the quad is a further slice of the panel that the quads before it began.
bool ContinuesPanel(std::span<const Quad> quads, std::size_t index) {
  const Quad& quad = quads[index];
  if (IsWhole(quad.part) || index == 0 || quads[index - 1].picture != quad.picture) return false;
  for (std::size_t back = 1; back <= std::min(index, kSlicesPerRow); ++back) {
    const Quad& earlier = quads[index - back];
    if (earlier.picture != quad.picture) break;
    if (std::ranges::find_first_of(quad.corners, earlier.corners) != quad.corners.end()) return true;
  }
  return false;
}

// The steps start from the surface's own scale, so that what the game shows unscaled is rasterised pixel for pixel.
int RasterSide(const QtPicture& picture, qreal natural, qreal scale, qreal surfaceScale) {
  const qreal steps = std::ceil(std::log2(scale / surfaceScale) * kStepsPerDoubling - kStepSlack);
  const qreal side = std::max(natural * surfaceScale * std::exp2(steps / kStepsPerDoubling), kSmallestRasterSide);
  return qRound(std::min({side, kLargestRasterSide, picture.IsScalable() ? side : natural}));
}

double AreaOf(QSizeF size) { return size.width() * size.height(); }

// An upright picture shown whole at a size that it keeps is rasterised for that size, pixel for pixel: it is then
// sharpest, and copied rather than resampled in every frame, which on a software renderer is several times quicker.
// Not a picture of pixels that would then hold more of them than the surface: it lies mostly beyond the surface, as a
// wide horizon, or is a small one stretched far over it, as a glow, and would hold megabytes to copy the few seen.
QSize SettledSize(const QtPicture& picture, const Quad& quad, QSizeF extent, bool isUpright, QSize stepped,
                  const Viewport& viewport) {
  const QSize exact(qRound(extent.width()), qRound(extent.height()));
  const bool fits = std::min(exact.width(), exact.height()) >= kSmallestRasterSide &&
                    std::max(exact.width(), exact.height()) <= kLargestRasterSide &&
                    (picture.IsScalable() || AreaOf(exact) <= AreaOf(viewport.Surface().size()));
  if (!isUpright || !IsWhole(quad.part) || !fits) return stepped;
  return picture.SettledSize(exact, stepped);
}

// The pixels, and whether they hide what lies below them.
std::pair<QImage, bool> PixelsFor(const Quad& quad, QSizeF extent, bool isUpright, const Viewport& viewport,
                                  Rasterising rasterising) {
  const qreal surfaceScale = viewport.Scale();
  const auto& picture = dynamic_cast<const QtPicture&>(*quad.picture);
  const QSizeF natural = picture.NaturalSize();
  if (natural.isEmpty() || extent.isEmpty()) return {};
  qreal across = extent.width() / (natural.width() * std::abs(quad.part.width));
  qreal down = extent.height() / (natural.height() * std::abs(quad.part.height));
  // A slice that is stretched one way has its true scale the other way.
  if (!IsWhole(quad.part)) across = down = std::min(across, down);
  const QSize stepped(RasterSide(picture, natural.width(), across, surfaceScale),
                      RasterSide(picture, natural.height(), down, surfaceScale));
  const QSize size = SettledSize(picture, quad, extent, isUpright, stepped, viewport);
  if (rasterising == Rasterising::Soon) return picture.PixelsSoon(size);
  return {picture.Pixels(size), picture.IsOpaque(size)};
}

// Moves an upright patch's edges between pixels: slices then meet without a seam, and text stays crisp.
void Snap(Patch& patch, bool showsWholePicture) {
  const QPointF span = patch.corners[1] - patch.corners[3];
  const QPoint first = patch.corners[3].toPoint();
  QPoint last = patch.corners[1].toPoint();
  if (showsWholePicture && span.toPoint() == QPoint(patch.pixels.width(), patch.pixels.height())) {
    last = first + span.toPoint();
  }
  // A hairline must not vanish in a small window.
  if (showsWholePicture && last.x() == first.x() && span.x() > 0) ++last.rx();
  if (showsWholePicture && last.y() == first.y() && span.y() > 0) ++last.ry();
  patch.corners = {QPointF(first.x(), last.y()), last, QPointF(last.x(), first.y()), first};
}

Patch Place(const Quad& quad, const Viewport& viewport) {
  Patch patch{.part = {quad.part.x, 1 - quad.part.Max().y, quad.part.width, quad.part.height},
              .tint = quad.tint,
              .blend = quad.blend,
              .clip = viewport.ToSurface(quad.clip.value_or(kWholeScreen)).intersected(viewport.Surface())};
  for (std::size_t i = 0; i < quad.corners.size(); ++i) {
    patch.corners[i] = viewport.ToSurface(quad.corners[i].position);
    patch.depths[i] = quad.corners[i].w;
  }
  patch.isUpright = IsUpright(patch);
  return patch;
}

bool IsInsideClip(const Patch& patch) {
  const QPolygonF outline(QList<QPointF>(patch.corners.begin(), patch.corners.end()));
  return !patch.clip.isEmpty() && outline.boundingRect().intersects(patch.clip);
}

// An upright patch is moved onto whole pixels before it is painted, which can leave it wholly outside its clip: a
// surround's edge less than half a pixel inside a window of the screen's own shape. Its picture is then not rasterised.
// Both ends that snapping may give are allowed for, and a hairline keeps one pixel.
bool SnapsOutsideClip(const Patch& patch) {
  if (!patch.isUpright) return false;
  const QPoint first = patch.corners[3].toPoint();
  const QPoint ends[] = {patch.corners[1].toPoint(), first + (patch.corners[1] - patch.corners[3]).toPoint()};
  const auto extent = [&](auto axis) {
    int low = axis(first), high = axis(first);
    for (const QPoint end : ends) low = std::min(low, axis(end)), high = std::max(high, axis(end));
    return std::pair(low, std::max(high, low + 1));
  };
  const auto [left, right] = extent([](QPoint point) { return point.x(); });
  const auto [top, bottom] = extent([](QPoint point) { return point.y(); });
  return !QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersects(patch.clip);
}

// The pixels that an upright patch fills for certain, hiding what lies below: none unless it is opaque.
QRect HiddenBy(const Patch& patch) {
  const bool hides = patch.isUpright && patch.isOpaque && patch.blend == Blend::Normal && patch.tint.a >= 1;
  if (!hides) return {};
  const QPoint topLeft = patch.corners[3].toPoint(), bottomRight = patch.corners[1].toPoint();
  return QRect(topLeft, bottomRight - QPoint(1, 1)) & patch.clip;
}

// Leaves out what later opaque patches hide, such as a default backdrop under the art: on a software renderer each
// pixel painted costs, and some screens stack whole-screen pictures.
void DropHidden(std::vector<Patch>& patches) {
  std::vector<QRect> hiding;  // The largest areas that the patches in front hide.
  std::vector<bool> isHidden(patches.size());
  for (std::size_t i = patches.size(); i-- > 0;) {
    const QRect bounds = Bounds(patches[i]);
    isHidden[i] = std::ranges::any_of(hiding, [&](const QRect& area) { return area.contains(bounds); });
    const QRect hidden = HiddenBy(patches[i]);
    if (isHidden[i] || hidden.isEmpty()) continue;
    hiding.push_back(hidden);
    std::ranges::sort(hiding, std::greater{}, [](const QRect& area) { return area.width() * area.height(); });
    if (hiding.size() > kMostHidingAreas) hiding.pop_back();
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    if (!isHidden[i]) patches[kept++] = std::move(patches[i]);
  }
  patches.resize(kept);
}

bool IsShown(const Patch& patch) { return IsInsideClip(patch) && !SnapsOutsideClip(patch); }

// The first frame of a screen may show several pictures that are yet to be read.
void StartReading(std::span<const Quad> quads, const Viewport& viewport) {
  for (const Quad& quad : quads) {
    if (quad.picture && CanBeSeen(quad) && IsShown(Place(quad, viewport))) {
      dynamic_cast<const QtPicture&>(*quad.picture).StartReading();
    }
  }
}

}  // namespace

std::vector<Patch> PreparePatches(std::span<const Quad> quads, const Viewport& viewport, Rasterising rasterising) {
  StartReading(quads, viewport);
  std::vector<Patch> patches;
  patches.reserve(quads.size());
  // The slices of a panel share the pixels that suit the first one seen.
  std::pair<QImage, bool> panelPixels;
  for (std::size_t i = 0; i < quads.size(); ++i) {
    const Quad& quad = quads[i];
    if (!ContinuesPanel(quads, i)) panelPixels = {};
    if (!CanBeSeen(quad)) continue;
    Patch patch = Place(quad, viewport);
    if (!IsShown(patch)) continue;
    if (quad.picture) {
      if (panelPixels.first.isNull()) {
        panelPixels = PixelsFor(quad, Extent(patch), patch.isUpright, viewport, rasterising);
      }
      if (panelPixels.first.isNull()) continue;
      std::tie(patch.pixels, patch.isOpaque) = panelPixels;
      patch.isOneColour = OneColoured().Of(patch.pixels);
    } else {
      patch.isOpaque = true;
    }
    if (patch.isUpright) Snap(patch, IsWhole(quad.part));
    patches.push_back(std::move(patch));
  }
  DropHidden(patches);
  OneColoured().EndFrame();
  return patches;
}

}  // namespace platform::desktop
