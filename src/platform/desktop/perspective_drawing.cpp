#include "platform/desktop/perspective_drawing.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

// The colours are mixed a pixel at a time in vector registers; without them the raster engine's own drawing is as
// quick.
#if defined(__SSE2__)
#include <emmintrin.h>

namespace platform::desktop {
namespace {

// Places in the picture are in fixed point, with this many bits of a pixel.
constexpr int kFractionBits = 16;
constexpr qreal kFixedOne = 1 << kFractionBits;
// Colours are mixed with weights in 256ths of a pixel, as the raster engine mixes them.
constexpr int kWeightShift = kFractionBits - 8;
constexpr int kWeightMask = 0xff;
constexpr int kWholeWeight = 256;
// Places are exact at every this many pixels of a row, counted from the surface's left edge.
constexpr int kSpanBits = 4;
constexpr int kSpan = 1 << kSpanBits;
// The raster engine nudges a picture's transform by this much, in picture pixels, before it inverts it.
constexpr qreal kNudge = 1.0 / 65536;
// A transform keeps its depth along rows when it changes by less than this share across them.
constexpr qreal kLevelWithin = 1e-6;
// Places farther out than this, in picture pixels, are held to it: the picture's edge pixels stand for them anyway.
constexpr qreal kFarthest = 1 << 24;
// Pixels on either side of an outline's row that are sampled, so that whichever the painter fills has its colour.
constexpr int kEdgeMargin = 1;
// Below this many pixels to sample, setting up the samples and the fill costs more than it saves.
constexpr int kLeastPixels = 4096;

// A place in the picture, in fixed point.
struct Place {
  std::int64_t x;
  std::int64_t y;
};

// Where a surface's pixels fall in a picture.
class Inverse {
 public:
  explicit Inverse(const QTransform& transform)
      : inverse_((QTransform::fromTranslate(kNudge, kNudge) * transform).inverted()) {}

  // Where the centre of pixel (x, y) falls, a half pixel back, so that its whole part is the first of the four
  // neighbours that are mixed and its fraction their weights.
  Place At(int x, int y) const {
    const qreal cx = x + 0.5, cy = y + 0.5;
    const qreal fx = inverse_.m21() * cy + inverse_.m11() * cx + inverse_.dx();
    const qreal fy = inverse_.m22() * cy + inverse_.m12() * cx + inverse_.dy();
    const qreal fw = inverse_.m23() * cy + inverse_.m13() * cx + inverse_.m33();
    const qreal iw = fw == 0 ? 1 : 1 / fw;
    return {Fixed(fx * iw - 0.5), Fixed(fy * iw - 0.5)};
  }

  // Whether the depth, and so the scale, stays the same along each row of the area, as for a level camera: each row
  // is then exactly affine, and fixed point between exact places rounds only where the raster engine's doubles do.
  bool IsLevelAcross(const QRect& area) const {
    qreal nearest = std::numeric_limits<qreal>::max();
    for (const QPoint corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()}) {
      nearest = std::min(nearest, std::abs(inverse_.m23() * corner.y() + inverse_.m13() * corner.x() + inverse_.m33()));
    }
    return std::abs(inverse_.m13()) * area.width() <= kLevelWithin * nearest;
  }

 private:
  static std::int64_t Fixed(qreal place) {
    return static_cast<std::int64_t>(std::floor(std::clamp(place, -kFarthest, kFarthest) * kFixedOne));
  }

  QTransform inverse_;
};

// The picture's colour at a place, mixed from its four nearest pixels, held to its edges, in the raster engine's own
// integer steps: each column mixed down first, then the two across.
class Sampler {
 public:
  Sampler(const QImage& pixels, const QRect& bounds)
      : first_(pixels.constBits()), stride_(pixels.bytesPerLine()), bounds_(bounds) {}

  QRgb At(Place place) const {
    const std::int64_t x = place.x >> kFractionBits, y = place.y >> kFractionBits;
    const int left = Held(x, bounds_.left(), bounds_.right()), right = Held(x + 1, bounds_.left(), bounds_.right());
    const QRgb* upper = Row(Held(y, bounds_.top(), bounds_.bottom()));
    const QRgb* lower = Row(Held(y + 1, bounds_.top(), bounds_.bottom()));
    const auto across = static_cast<short>((place.x >> kWeightShift) & kWeightMask);
    const auto down = static_cast<short>((place.y >> kWeightShift) & kWeightMask);

    const __m128i zero = _mm_setzero_si128();
    // Each holds the left and the right pixel, a channel to 16 bits.
    __m128i top = _mm_unpacklo_epi8(Pair(upper[left], upper[right]), zero);
    __m128i bottom = _mm_unpacklo_epi8(Pair(lower[left], lower[right]), zero);
    top = _mm_mullo_epi16(top, _mm_set1_epi16(static_cast<short>(kWholeWeight - down)));
    bottom = _mm_mullo_epi16(bottom, _mm_set1_epi16(down));
    __m128i mixed = _mm_srli_epi16(_mm_add_epi16(top, bottom), 8);
    // The left and right values of each channel side by side, multiplied by their weights and added.
    mixed = _mm_unpacklo_epi16(mixed, _mm_srli_si128(mixed, 8));
    const __m128i weights =
        _mm_unpacklo_epi16(_mm_set1_epi16(static_cast<short>(kWholeWeight - across)), _mm_set1_epi16(across));
    mixed = _mm_srli_epi32(_mm_madd_epi16(mixed, weights), 8);
    mixed = _mm_packs_epi32(mixed, mixed);
    return static_cast<QRgb>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
  }

  // Whether the four pixels mixed at the place all lie within the picture, so that none need be held to its edges.
  bool HasAround(Place place) const {
    const std::int64_t x = place.x >> kFractionBits, y = place.y >> kFractionBits;
    return x >= bounds_.left() && x < bounds_.right() && y >= bounds_.top() && y < bounds_.bottom();
  }

  // The colours at places that all have their four pixels around them, four at a time, as `At` mixes them: the red and
  // blue channels of four pixels in one register, a channel to 16 bits, and the green and alpha in another.
  void AtEach(const Place* places, int count, QRgb* colours) const {
    int i = 0;
    for (; i + kAtOnce <= count; i += kAtOnce) {
      __m128i upperPairs[kAtOnce], lowerPairs[kAtOnce];
      std::int32_t across[kAtOnce], down[kAtOnce];
      for (int j = 0; j < kAtOnce; ++j) {
        const Place place = places[i + j];
        const QRgb* upper = Row(static_cast<int>(place.y >> kFractionBits)) + (place.x >> kFractionBits);
        upperPairs[j] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper));
        lowerPairs[j] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(upper + stride_ / sizeof(QRgb)));
        across[j] = static_cast<std::int32_t>((place.x >> kWeightShift) & kWeightMask) * kBothHalves;
        down[j] = static_cast<std::int32_t>((place.y >> kWeightShift) & kWeightMask) * kBothHalves;
      }
      const __m128i whole = _mm_set1_epi16(kWholeWeight);
      const __m128i acrossWeights = _mm_setr_epi32(across[0], across[1], across[2], across[3]);
      const __m128i downWeights = _mm_setr_epi32(down[0], down[1], down[2], down[3]);
      const __m128i upWeights = _mm_sub_epi16(whole, downWeights), leftWeights = _mm_sub_epi16(whole, acrossWeights);
      const auto [upperLeft, upperRight] = Split(upperPairs);
      const auto [lowerLeft, lowerRight] = Split(lowerPairs);
      const __m128i left = Mix(upperLeft, upWeights, lowerLeft, downWeights);
      const __m128i right = Mix(upperRight, upWeights, lowerRight, downWeights);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(colours + i), Mix(left, leftWeights, right, acrossWeights));
    }
    for (; i < count; ++i) colours[i] = At(places[i]);
  }

  // The colours at places that all lie on one row of the picture, as `At` mixes them: its two rows are mixed down once
  // for the columns that the places take, into `mixedDown`, and then the colours across.
  void AlongOneRow(const Place* places, int count, QRgb* colours, std::vector<QRgb>& mixedDown) const {
    const std::int64_t y = places[0].y >> kFractionBits;
    const auto down = static_cast<int>((places[0].y >> kWeightShift) & kWeightMask);
    // Places move steadily along a row, so that the first and the last take the outermost columns.
    const std::int64_t least = std::min(places[0].x, places[count - 1].x) >> kFractionBits;
    const std::int64_t most = std::max(places[0].x, places[count - 1].x) >> kFractionBits;
    const int first = Held(least, bounds_.left(), bounds_.right()),
              last = Held(most + 1, bounds_.left(), bounds_.right());
    mixedDown.resize(static_cast<std::size_t>(last - first) + 1);
    MixDown(Row(Held(y, bounds_.top(), bounds_.bottom())) + first,
            Row(Held(y + 1, bounds_.top(), bounds_.bottom())) + first, down, last - first + 1, mixedDown.data());

    int i = 0;
    const auto isInside = [&](Place place) {
      const std::int64_t x = place.x >> kFractionBits;
      return x >= bounds_.left() && x < bounds_.right();
    };
    if (isInside(places[0]) && isInside(places[count - 1])) {
      for (; i + kAtOnce <= count; i += kAtOnce) {
        __m128i pairs[kAtOnce];
        std::int32_t across[kAtOnce];
        for (int j = 0; j < kAtOnce; ++j) {
          const Place place = places[i + j];
          pairs[j] = _mm_loadl_epi64(
              reinterpret_cast<const __m128i*>(mixedDown.data() + ((place.x >> kFractionBits) - first)));
          across[j] = static_cast<std::int32_t>((place.x >> kWeightShift) & kWeightMask) * kBothHalves;
        }
        const __m128i acrossWeights = _mm_setr_epi32(across[0], across[1], across[2], across[3]);
        const __m128i leftWeights = _mm_sub_epi16(_mm_set1_epi16(kWholeWeight), acrossWeights);
        const auto [left, right] = Split(pairs);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(colours + i), Mix(left, leftWeights, right, acrossWeights));
      }
    }
    for (; i < count; ++i) {
      const std::int64_t x = places[i].x >> kFractionBits;
      const QRgb left = mixedDown[Held(x, bounds_.left(), bounds_.right()) - first];
      const QRgb right = mixedDown[Held(x + 1, bounds_.left(), bounds_.right()) - first];
      colours[i] = Mix(left, right, static_cast<int>((places[i].x >> kWeightShift) & kWeightMask));
    }
  }

 private:
  static constexpr int kAtOnce = 4;
  static constexpr std::int32_t kBothHalves = 0x10001;
  static constexpr std::int32_t kLowBytes = 0x00ff00ff;

  // The left and the right pixels of four pairs, each pair in the low half of a register.
  static std::pair<__m128i, __m128i> Split(const __m128i (&pairs)[kAtOnce]) {
    const __m128 first = _mm_castsi128_ps(_mm_unpacklo_epi64(pairs[0], pairs[1]));
    const __m128 second = _mm_castsi128_ps(_mm_unpacklo_epi64(pairs[2], pairs[3]));
    return {_mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(2, 0, 2, 0))),
            _mm_castps_si128(_mm_shuffle_ps(first, second, _MM_SHUFFLE(3, 1, 3, 1)))};
  }
  // Each channel of four pixels of `first` and of `second`, mixed by their weights in 256ths, a weight to 16 bits.
  static __m128i Mix(__m128i first, __m128i firstWeights, __m128i second, __m128i secondWeights) {
    const __m128i lowBytes = _mm_set1_epi32(kLowBytes);
    const auto mix = [&](__m128i a, __m128i b) {
      return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, firstWeights), _mm_mullo_epi16(b, secondWeights)), 8);
    };
    const __m128i redBlue = mix(_mm_and_si128(first, lowBytes), _mm_and_si128(second, lowBytes));
    const __m128i alphaGreen = mix(_mm_srli_epi16(first, 8), _mm_srli_epi16(second, 8));
    return _mm_or_si128(redBlue, _mm_slli_epi16(alphaGreen, 8));
  }
  // Each channel of `first` and `second`, mixed with `weight` 256ths of the second: two channels to a word.
  static QRgb Mix(QRgb first, QRgb second, int weight) {
    const auto mix = [&](std::uint32_t a, std::uint32_t b) {
      return ((a * static_cast<std::uint32_t>(kWholeWeight - weight) + b * static_cast<std::uint32_t>(weight)) >> 8) &
             kLowBytes;
    };
    return mix(first & kLowBytes, second & kLowBytes) | mix(first >> 8 & kLowBytes, second >> 8 & kLowBytes) << 8;
  }
  // Pixels of an upper and a lower row mixed with `down` 256ths of the lower.
  static void MixDown(const QRgb* upper, const QRgb* lower, int down, int count, QRgb* mixed) {
    const __m128i downWeights = _mm_set1_epi16(static_cast<short>(down));
    const __m128i upWeights = _mm_set1_epi16(static_cast<short>(kWholeWeight - down));
    int i = 0;
    for (; i + kAtOnce <= count; i += kAtOnce) {
      const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(upper + i));
      const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(lower + i));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + i), Mix(top, upWeights, bottom, downWeights));
    }
    for (; i < count; ++i) mixed[i] = Mix(upper[i], lower[i], down);
  }
  static int Held(std::int64_t value, int low, int high) {
    return static_cast<int>(std::clamp<std::int64_t>(value, low, high));
  }
  static __m128i Pair(QRgb first, QRgb second) {
    return _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(first)), _mm_cvtsi32_si128(static_cast<int>(second)));
  }
  const QRgb* Row(int y) const { return reinterpret_cast<const QRgb*>(first_ + static_cast<qsizetype>(y) * stride_); }

  const uchar* first_;
  qsizetype stride_;
  QRect bounds_;
};

// The columns of a row, first and last.
struct Columns {
  int first;
  int last;
};

// The columns of a convex outline whose pixels' centres on row `y` it may cover, widened by a margin; none when empty.
Columns ColumnsOf(const QPolygonF& outline, int y) {
  const qreal cy = y + 0.5;
  qreal left = std::numeric_limits<qreal>::max(), right = std::numeric_limits<qreal>::lowest();
  for (qsizetype i = 0; i < outline.size(); ++i) {
    const QPointF from = outline[i], to = outline[(i + 1) % outline.size()];
    if (std::min(from.y(), to.y()) > cy || std::max(from.y(), to.y()) < cy) continue;
    const bool isLevel = from.y() == to.y();
    const qreal x = isLevel ? from.x() : from.x() + (to.x() - from.x()) * (cy - from.y()) / (to.y() - from.y());
    left = std::min({left, x, isLevel ? to.x() : x});
    right = std::max({right, x, isLevel ? to.x() : x});
  }
  if (left > right) return {1, 0};
  return {static_cast<int>(std::floor(left)) - kEdgeMargin, static_cast<int>(std::ceil(right)) + kEdgeMargin};
}

// What a painting thread keeps from row to row, grown as needed.
struct RowScratch {
  std::vector<Place> places;
  std::vector<QRgb> mixedDown;
};

// Samples the columns of row `y` into `row`, which begins at column `origin`.
void SampleRow(const Sampler& sampler, const Inverse& inverse, int y, Columns columns, int origin, QRgb* row,
               RowScratch& scratch) {
  std::vector<Place>& places = scratch.places;
  places.resize(static_cast<std::size_t>(columns.last - columns.first) + 1);
  Place to = inverse.At(columns.first & ~(kSpan - 1), y);
  for (int start = columns.first & ~(kSpan - 1); start <= columns.last; start += kSpan) {
    const Place from = std::exchange(to, inverse.At(start + kSpan, y));
    const Place step{to.x - from.x, to.y - from.y};
    const int first = std::max(columns.first, start), last = std::min(columns.last, start + kSpan - 1);
    for (int x = first; x <= last; ++x) {
      const int along = x - start;
      places[x - columns.first] = {from.x + ((step.x * along) >> kSpanBits), from.y + ((step.y * along) >> kSpanBits)};
    }
  }
  QRgb* colours = row + (columns.first - origin);
  // A row seen by a level camera that looks straight along the picture lies on one of its rows.
  const bool isOnOneRow = std::ranges::all_of(places, [&](Place place) { return place.y == places.front().y; });
  if (isOnOneRow)
    return sampler.AlongOneRow(places.data(), static_cast<int>(places.size()), colours, scratch.mixedDown);
  // Places move steadily along a row: all of a run lie within the picture when its first and last do.
  for (std::size_t first = 0; first < places.size(); first += kSpan) {
    const int count = static_cast<int>(std::min<std::size_t>(kSpan, places.size() - first));
    if (sampler.HasAround(places[first]) && sampler.HasAround(places[first + count - 1])) {
      sampler.AtEach(places.data() + first, count, colours + first);
    } else {
      for (int i = 0; i < count; ++i) colours[first + i] = sampler.At(places[first + i]);
    }
  }
}

// Each painting thread keeps the pixels that it samples into, grown as needed.
QImage& Scratch(QSize size) {
  thread_local QImage scratch;
  if (scratch.width() < size.width() || scratch.height() < size.height()) {
    scratch = QImage(size.expandedTo(scratch.size()), QImage::Format_ARGB32_Premultiplied);
  }
  return scratch;
}

}  // namespace

bool DrawInPerspective(QPainter& painter, const QImage& pixels, const QRectF& source, const QTransform& transform,
                       const QPolygonF& outline, const QRect& within) {
  const QRect area = outline.boundingRect().toAlignedRect() & within;
  const QRect bounds = source.toAlignedRect() & pixels.rect();
  if (area.isEmpty() || bounds.isEmpty() || !transform.isInvertible()) return false;
  const Inverse inverse(transform);
  if (!inverse.IsLevelAcross(area)) return false;
  thread_local std::vector<Columns> rows;
  rows.clear();
  int sampled = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const Columns columns = ColumnsOf(outline, y);
    rows.push_back({std::max(columns.first, area.left()), std::min(columns.last, area.right())});
    sampled += std::max(0, rows.back().last - rows.back().first + 1);
  }
  if (sampled < kLeastPixels) return false;

  const Sampler sampler(pixels, bounds);
  QImage& scratch = Scratch(area.size());
  thread_local RowScratch rowScratch;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const Columns columns = rows[y - area.top()];
    if (columns.first > columns.last) continue;
    auto* row = reinterpret_cast<QRgb*>(scratch.scanLine(y - area.top()));
    SampleRow(sampler, inverse, y, columns, area.left(), row, rowScratch);
  }
  // The painter fills the outline from the samples, copied one for one.
  const QImage samples(scratch.bits(), area.width(), area.height(), scratch.bytesPerLine(), scratch.format());
  const QPointF origin = painter.brushOrigin();
  painter.setBrushOrigin(area.topLeft());
  painter.setBrush(samples);
  painter.drawConvexPolygon(outline);
  painter.setBrush(Qt::NoBrush);
  painter.setBrushOrigin(origin);
  return true;
}

}  // namespace platform::desktop

#else

namespace platform::desktop {

bool DrawInPerspective(QPainter& /*painter*/, const QImage& /*pixels*/, const QRectF& /*source*/,
                       const QTransform& /*transform*/, const QPolygonF& /*outline*/, const QRect& /*within*/) {
  return false;
}

}  // namespace platform::desktop

#endif
