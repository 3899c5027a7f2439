#include "platform/desktop/raster_painter.h"

#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/desktop/damage.h"
#include "platform/desktop/kept_pool.h"
#include "platform/desktop/perspective_drawing.h"

namespace platform::desktop {
namespace {

// Threads take the surface's rows in strips of this many, each painted in one band or a few. The raster engine shares
// the rows of a taller band out among threads of its own for each picture that it draws, which on a busy machine costs
// more time than it saves; and short strips share the heaviest rows, as the field's, out evenly among the threads.
constexpr int kStripRows = 45;
// What a band costs to set up, as pixels painted: each patch over it is set up again for it.
constexpr double kPixelsPerBand = 40'000;
// Strips are painted on several threads at once when their patches cover at least this many pixels for each thread:
// threads cost more time in all than they save below it.
constexpr double kLeastThreadWork = 0.5e6;
// New copies are tinted on several threads from this many pixels for each: the painting threads wait for them, and the
// system clears new memory for them as they are written.
constexpr double kLeastTintingWork = 0.1e6;
// The game's target machine has eight cores: a heavy frame takes them all.
constexpr int kMostThreads = 8;
// Pixels of one colour are spread over a patch from this many rows of them, tinted as it is shown; they tile it.
constexpr int kSpreadRows = 4;
// Corners that are this near to a parallelogram's, in pixels, make one.
constexpr qreal kParallelWithin = 1e-3;

// Multiplies each colour channel of premultiplied pixels by a tint's, rounding down. For n = level · tint, at most
// 255 · 255, (n + 1 + n / 256) / 256 is n / 255 rounded down.
class Tinting {
 public:
  explicit Tinting(const QColor& tint)
      : weights_{static_cast<std::uint16_t>(tint.blue()), static_cast<std::uint16_t>(tint.green()),
                 static_cast<std::uint16_t>(tint.red()), kWhole} {}

  // Rows of `from` tinted into rows of `to`, which may be the same.
  void Rows(const uchar* from, qsizetype fromBytesPerLine, uchar* to, qsizetype toBytesPerLine, int width,
            int rows) const {
    for (int y = 0; y < rows; ++y) {
      const auto* source = reinterpret_cast<const QRgb*>(from + y * fromBytesPerLine);
      auto* row = reinterpret_cast<QRgb*>(to + y * toBytesPerLine);
      int x = 0;
#if defined(__SSE2__)
      // A pixel's channels lie in memory as blue, green, red and alpha; four pixels at a time.
      const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
      const __m128i weights =
          _mm_set_epi16(kWhole, weights_[2], weights_[1], weights_[0], kWhole, weights_[2], weights_[1], weights_[0]);
      const auto tinted = [&](__m128i levels) {
        const __m128i n = _mm_mullo_epi16(levels, weights);
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(n, one), _mm_srli_epi16(n, 8)), 8);
      };
      for (; x + 4 <= width; x += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source + x));
        const __m128i low = tinted(_mm_unpacklo_epi8(pixels, zero)), high = tinted(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(low, high));
      }
#endif
      for (; x < width; ++x) row[x] = Of(source[x]);
    }
  }

  QRgb Of(QRgb pixel) const {
    return (pixel & 0xff000000u) | Times(pixel >> 16 & 0xff, weights_[2]) << 16 |
           Times(pixel >> 8 & 0xff, weights_[1]) << 8 | Times(pixel & 0xff, weights_[0]);
  }

 private:
  static constexpr std::uint16_t kWhole = 255;

  static std::uint32_t Times(std::uint32_t level, std::uint32_t weight) {
    const std::uint32_t n = level * weight;
    return (n + 1 + (n >> 8)) >> 8;
  }

  std::array<std::uint16_t, 4> weights_;  // Blue, green, red, alpha.
};

int MostThreads() { return std::clamp(QThread::idealThreadCount(), 1, kMostThreads); }

QThreadPool& PaintingPool() {
  static QThreadPool* const pool = NewKeptPool(MostThreads() - 1);
  return *pool;
}

// Runs `task` for each of `tasks` on up to `threads` threads, this one among them, taking them in order.
void ShareOut(std::size_t tasks, int threads, const std::function<void(std::size_t)>& task) {
  std::atomic<std::size_t> next = 0;
  const auto takeTheRest = [&] {
    for (std::size_t taken = next++; taken < tasks; taken = next++) task(taken);
  };
  for (int helper = 1; helper < threads && static_cast<std::size_t>(helper) < tasks; ++helper) {
    PaintingPool().start(takeTheRest);
  }
  takeTheRest();
  PaintingPool().waitForDone();
}

int ThreadsFor(double work, double leastWork = kLeastThreadWork) {
  return std::clamp(static_cast<int>(work / leastWork), 1, MostThreads());
}

// The part of a picture that a patch shows, tinted as it is shown.
struct TintedPart {
  const QImage* pixels;
  QRect used;
  QColor tint;
  bool isSpread = false;  // Pixels of one colour spread over `used`, which may be larger than they are.
};

// Tinted copies of the parts of pictures that were drawn lately: a frame mostly tints what the last one did. Those of a
// frame are looked up at once, before it is painted; those that are new are made then, their rows shared out among
// threads, since a cut-in that fades in a colour asks for a new copy of a whole screen's pixels in each frame.
class TintedCopies {
 public:
  std::vector<QImage> Of(std::span<const TintedPart> parts) {
    std::vector<QImage> copies(parts.size());
    std::vector<std::size_t> missing;  // The first part asked for of each copy that is to be made.
    {
      const std::lock_guard lock(mutex_);
      for (std::size_t i = 0; i < parts.size(); ++i) {
        const auto found = kept_.find(KeyOf(parts[i]));
        if (found != kept_.end()) {
          found->second.lastPainting = painting_;
          copies[i] = found->second.copy;
        } else if (std::ranges::none_of(missing,
                                        [&](std::size_t first) { return KeyOf(parts[first]) == KeyOf(parts[i]); })) {
          missing.push_back(i);
        }
      }
      for (std::size_t first : missing) copies[first] = BlankFor(parts[first]);
    }
    if (missing.empty()) return copies;
    Make(parts, missing, copies);
    const std::lock_guard lock(mutex_);
    for (std::size_t first : missing) kept_.insert_or_assign(KeyOf(parts[first]), Kept{copies[first], painting_});
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (copies[i].isNull()) copies[i] = kept_.at(KeyOf(parts[i])).copy;
    }
    return copies;
  }

  void EndPainting() {
    const std::lock_guard lock(mutex_);
    ++painting_;
    std::erase_if(kept_, [this](const auto& kept) { return painting_ - kept.second.lastPainting > kKeptForPaintings; });
  }

 private:
  static constexpr int kKeptForPaintings = 30;
  static constexpr int kRowsATask = 32;

  struct Key {
    qint64 pixels;
    QRgb tint;
    QRect used;
    bool isSpread;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const {
      return qHashMulti(0, key.pixels, key.tint, key.used.x(), key.used.y(), key.used.width(), key.used.height(),
                        key.isSpread);
    }
  };
  struct Kept {
    QImage copy;
    int lastPainting;
  };
  // Rows of a part to tint into its copy.
  struct Task {
    const uchar* from;
    qsizetype fromBytesPerLine;
    uchar* to;
    qsizetype toBytesPerLine;
    int width, rows;
    const Tinting* tinting;
  };

  static Key KeyOf(const TintedPart& part) {
    return {part.pixels->cacheKey(), part.tint.rgb(), part.used, part.isSpread};
  }

  // Pixels for a new copy of a part. Sparks that change their colour as they fly ask for new tints of the same part in
  // every frame: the pixels of an earlier tint that nothing else holds now, which would be kept for nothing, are taken,
  // rather than new ones that the system must first clear.
  QImage BlankFor(const TintedPart& part) {
    const Key key = KeyOf(part);
    const auto earlier = std::ranges::find_if(kept_, [&](const auto& kept) {
      return kept.first.pixels == key.pixels && kept.first.used == key.used && kept.first.isSpread == key.isSpread &&
             kept.second.copy.isDetached();
    });
    if (earlier == kept_.end()) return QImage(part.used.size(), QImage::Format_ARGB32_Premultiplied);
    QImage pixels = std::move(earlier->second.copy);
    kept_.erase(earlier);
    return pixels;
  }

  // Each copy's pixels are written before it is shared with any other image.
  static void Make(std::span<const TintedPart> parts, std::span<const std::size_t> missing,
                   std::vector<QImage>& copies) {
    std::vector<Tinting> tintings;
    tintings.reserve(missing.size());
    std::vector<QImage> sources;
    sources.reserve(missing.size());
    std::vector<Task> tasks;
    double work = 0;
    for (std::size_t first : missing) {
      const TintedPart& part = parts[first];
      const QImage& source = sources.emplace_back(part.pixels->convertToFormat(QImage::Format_ARGB32_Premultiplied));
      const Tinting& tinting = tintings.emplace_back(part.tint);
      QImage& copy = copies[first];
      if (part.isSpread) {
        copy.fill(tinting.Of(*reinterpret_cast<const QRgb*>(source.constBits())));
        continue;
      }
      uchar* bits = copy.bits();
      for (int y = 0; y < copy.height(); y += kRowsATask) {
        tasks.push_back({.from = source.constScanLine(part.used.top() + y) + part.used.left() * sizeof(QRgb),
                         .fromBytesPerLine = source.bytesPerLine(),
                         .to = bits + y * copy.bytesPerLine(),
                         .toBytesPerLine = copy.bytesPerLine(),
                         .width = copy.width(),
                         .rows = std::min(kRowsATask, copy.height() - y),
                         .tinting = &tinting});
      }
      work += static_cast<double>(copy.width()) * copy.height();
    }
    ShareOut(tasks.size(), ThreadsFor(work, kLeastTintingWork), [&](std::size_t i) {
      const Task& task = tasks[i];
      task.tinting->Rows(task.from, task.fromBytesPerLine, task.to, task.toBytesPerLine, task.width, task.rows);
    });
  }

  std::mutex mutex_;  // Offscreen painting and the window may paint at once.
  std::unordered_map<Key, Kept, KeyHash> kept_;
  int painting_ = 0;
};

TintedCopies& Tinted() {
  static TintedCopies copies;
  return copies;
}

QPolygonF Outline(const Patch& patch) { return QList<QPointF>(patch.corners.begin(), patch.corners.end()); }

void Fill(QPainter& painter, const Patch& patch) {
  painter.setOpacity(1);
  painter.setBrush(ToQt(patch.tint));
  painter.drawConvexPolygon(Outline(patch));
}

// A flat quad seen in perspective is fixed by its four corners, so their depths are not needed here. One that is only
// turned or sheared keeps its opposite edges parallel; its exact transform is then affine, which the raster engine
// samples several times faster than one in perspective, and rounding must not make it seem to be in perspective.
bool TransformOf(const Patch& patch, const QRectF& source, QTransform& transform) {
  const auto& [bottomLeft, bottomRight, topRight, topLeft] = patch.corners;
  const QPointF skew = bottomLeft - bottomRight + topRight - topLeft;
  if (std::abs(skew.x()) > kParallelWithin || std::abs(skew.y()) > kParallelWithin) {
    const QPolygonF from({source.bottomLeft(), source.bottomRight(), source.topRight(), source.topLeft()});
    return QTransform::quadToQuad(from, Outline(patch), transform);
  }
  if (source.width() == 0 || source.height() == 0) return false;
  // Along the source's rows and down its columns (y down), to where the quad's edges run.
  const QPointF across = (bottomRight - bottomLeft) / source.width();
  const QPointF down = (bottomLeft - topLeft) / source.height();
  const QPointF origin = topLeft - across * source.left() - down * source.top();
  transform = QTransform(across.x(), across.y(), down.x(), down.y(), origin.x(), origin.y());
  return transform.isInvertible();
}

// What a patch draws from: its pixels, tinted as it is shown, and the part of them that it shows.
struct Source {
  QImage pixels;
  QRectF part;
};

QRectF PartOf(const Patch& patch) {
  const qreal width = patch.pixels.width(), height = patch.pixels.height();
  return {patch.part.x() * width, patch.part.y() * height, patch.part.width() * width, patch.part.height() * height};
}

bool IsTinted(const Patch& patch) { return ToQt(patch.tint).rgb() != QColor(Qt::white).rgb(); }

QRectF TargetOf(const Patch& patch) { return {patch.corners[3], patch.corners[1]}; }

// Pixels of one colour that stand upright are that colour wherever they are sampled: they are spread over the patch as
// they are, not resampled. A small picture, as a dim of a few pixels stretched over the screen, tiles it in short runs,
// each blended on its own: a few rows of its colour as wide as the surface tile it as well, in long runs.
bool IsSpread(const Patch& patch) {
  return patch.isUpright && patch.isOneColour && TargetOf(patch).isValid() && PartOf(patch).isValid();
}

QRect UsedOf(const Patch& patch) { return PartOf(patch).normalized().toAlignedRect() & patch.pixels.rect(); }

// What a patch of one colour is spread from: rows as wide as the surface, so that each row is blended in one run.
TintedPart SpreadOf(const Patch& patch) {
  return {.pixels = &patch.pixels,
          .used = QRect(0, 0, std::max(patch.clip.right() + 1, 1), kSpreadRows),
          .tint = ToQt(patch.tint),
          .isSpread = true};
}

// The sources of the patches that are `painted`; the others' are left null.
std::vector<Source> SourcesOf(std::span<const Patch> patches, const std::vector<bool>& painted) {
  std::vector<Source> sources(patches.size());
  std::vector<TintedPart> tinted;
  std::vector<std::size_t> tintedPatches;
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const Patch& patch = patches[i];
    if (!painted[i] || patch.pixels.isNull()) continue;
    sources[i] = {patch.pixels, PartOf(patch)};
    if (IsSpread(patch)) {
      tinted.push_back(SpreadOf(patch));
    } else if (IsTinted(patch)) {
      const QRect used = UsedOf(patch);
      sources[i].part.translate(-used.topLeft());
      tinted.push_back({&patch.pixels, used, ToQt(patch.tint)});
    } else {
      continue;
    }
    tintedPatches.push_back(i);
  }
  std::vector<QImage> copies = Tinted().Of(tinted);
  for (std::size_t i = 0; i < copies.size(); ++i) sources[tintedPatches[i]].pixels = std::move(copies[i]);
  return sources;
}

// `within` is the part of the surface being painted.
void Draw(QPainter& painter, const Patch& patch, const Source& from, const QRect& within, Perspective perspective) {
  const QImage& pixels = from.pixels;
  const QRectF& source = from.part;
  painter.setOpacity(ToQt(patch.tint).alphaF());

  const QRectF target = TargetOf(patch);
  if (IsSpread(patch)) return painter.fillRect(target, QBrush(pixels));
  if (patch.isUpright && target.isValid() && source.isValid()) {
    return painter.drawImage(target, pixels, source);
  }

  QTransform transform;
  if (!TransformOf(patch, source, transform)) return;
  const bool isQuick = perspective == Perspective::Quick && transform.type() == QTransform::TxProject &&
                       painter.transform().isIdentity();
  if (isQuick &&
      DrawInPerspective(painter, pixels, source.normalized(), transform, Outline(patch), within & patch.clip)) {
    return;
  }
  painter.setTransform(transform);
  painter.drawImage(source.normalized(), pixels, source.normalized());
  painter.resetTransform();
}

// A frame's patches, with what is found once for the frame: it is painted in many parts.
struct Prepared {
  std::span<const Patch> patches;
  std::vector<QRect> bounds;
  std::vector<Source> sources;
};

// Paints the patches over `within`, to which the painter is clipped. Each is painted with the painter's state set for
// it alone, since saving and restoring all of it for each, and clipping again to where both clips meet, would cost more
// than many a small drawing.
void PaintAll(QPainter& painter, const Prepared& prepared, const QRect& within, Perspective perspective) {
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setPen(Qt::NoPen);
  auto mode = QPainter::CompositionMode_SourceOver;
  painter.setCompositionMode(mode);
  for (std::size_t i = 0; i < prepared.patches.size(); ++i) {
    if (!prepared.bounds[i].intersects(within)) continue;
    const Patch& patch = prepared.patches[i];
    const QRect clip = patch.clip & within;
    if (clip.isEmpty()) continue;
    if (clip != within) painter.setClipRect(clip);
    const auto blend =
        patch.blend == Blend::Additive ? QPainter::CompositionMode_Plus : QPainter::CompositionMode_SourceOver;
    if (blend != mode) painter.setCompositionMode(mode = blend);
    if (patch.pixels.isNull()) {
      Fill(painter, patch);
    } else {
      Draw(painter, patch, prepared.sources[i], within, perspective);
    }
    if (clip != within) painter.setClipRect(within);
  }
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.setOpacity(1);
}

// Only the patches that lie over some of the `bands` to paint are made ready to be painted.
Prepared Prepare(std::span<const Patch> patches, std::span<const QRect> bands) {
  Prepared prepared{.patches = patches};
  prepared.bounds.reserve(patches.size());
  std::vector<bool> painted(patches.size());
  for (std::size_t i = 0; i < patches.size(); ++i) {
    const QRect& bounds = prepared.bounds.emplace_back(Bounds(patches[i]));
    painted[i] = std::ranges::any_of(bands, [&](const QRect& band) { return band.intersects(bounds); });
  }
  prepared.sources = SourcesOf(patches, painted);
  return prepared;
}

double AreaOf(const QRect& rect) { return static_cast<double>(rect.width()) * rect.height(); }

// The parts of one strip's damage, as bands side by side: parts are joined where the pixels between them cost less to
// paint than a band of their own, and always where their columns overlap, so that no two bands share a pixel.
std::vector<QRect> BandsOf(const QRegion& strip) {
  std::vector<QRect> parts(strip.begin(), strip.end());
  std::ranges::sort(parts, {}, &QRect::left);
  std::vector<QRect> bands;
  QRect band;
  for (const QRect& part : parts) {
    const QRect joined = band | part;
    const double between = AreaOf(joined) - AreaOf(band) - AreaOf(part);
    if (band.isNull() || part.left() <= band.right() || between <= kPixelsPerBand) {
      band = joined;
      continue;
    }
    bands.push_back(band);
    band = part;
  }
  if (!band.isNull()) bands.push_back(band);
  return bands;
}

// A painting's bands, strip by strip of the surface's rows.
struct Planned {
  const RasterPainting& painting;
  uchar* pixels;  // The surface's own, shared with no other image.
  std::vector<std::vector<QRect>> strips;
  Prepared prepared;
};

Planned Plan(const RasterPainting& painting) {
  QImage& surface = *painting.surface;
  Planned planned{.painting = painting, .pixels = surface.bits()};
  planned.strips.resize((surface.height() + kStripRows - 1) / kStripRows);
  const QRect bounds = painting.within.boundingRect() & surface.rect();
  std::vector<QRect> bands;
  for (int strip = bounds.top() / kStripRows; !bounds.isEmpty() && strip * kStripRows <= bounds.bottom(); ++strip) {
    const QRect rows(bounds.left(), strip * kStripRows, bounds.width(), kStripRows);
    planned.strips[strip] = BandsOf(painting.within & (rows & bounds));
    bands.insert(bands.end(), planned.strips[strip].begin(), planned.strips[strip].end());
  }
  planned.prepared = Prepare(painting.patches, bands);
  return planned;
}

// How many pixels painting the patches over a strip's bands costs, all told.
double WorkOf(const Planned& planned, std::size_t strip) {
  double work = 0;
  for (const QRect& band : planned.strips[strip]) {
    work += AreaOf(band);
    for (const QRect& patch : planned.prepared.bounds) work += AreaOf(patch & band);
  }
  return work;
}

// A strip with something to paint, and what that costs.
struct Strip {
  std::size_t index;
  double work;
};

// The heaviest first, so that the threads end at about the same time.
std::vector<Strip> StripsToPaint(std::span<const Planned> plans) {
  std::vector<Strip> strips;
  for (std::size_t strip = 0; !plans.empty() && strip < plans.front().strips.size(); ++strip) {
    double work = 0;
    for (const Planned& plan : plans) work += WorkOf(plan, strip);
    if (work > 0) strips.push_back({strip, work});
  }
  std::ranges::sort(strips, std::greater{}, &Strip::work);
  return strips;
}

// A thread's painters, one for each surface, begun when first needed: making one costs more than painting a small
// band. An image takes one painter at a time, so each paints an image of its own over its surface's pixels.
class Painters {
 public:
  explicit Painters(std::span<const Planned> plans) : plans_(plans), images_(plans.size()), painters_(plans.size()) {}

  QPainter& For(std::size_t painting) {
    if (!painters_[painting]) {
      const QImage& surface = *plans_[painting].painting.surface;
      images_[painting] = std::make_unique<QImage>(plans_[painting].pixels, surface.width(), surface.height(),
                                                   surface.bytesPerLine(), surface.format());
      painters_[painting] = std::make_unique<QPainter>(images_[painting].get());
    }
    return *painters_[painting];
  }

 private:
  std::span<const Planned> plans_;
  std::vector<std::unique_ptr<QImage>> images_;
  std::vector<std::unique_ptr<QPainter>> painters_;  // Ended before their images go.
};

// What the band is painted over.
void Ground(QPainter& painter, const QRect& band, const QImage* under) {
  if (!under) return painter.fillRect(band, Qt::black);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(band.topLeft(), *under, band);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// Every painting's bands in the strip, in the paintings' order.
void PaintStrip(std::span<const Planned> plans, std::size_t strip, Painters& painters) {
  for (std::size_t i = 0; i < plans.size(); ++i) {
    for (const QRect& band : plans[i].strips[strip]) {
      QPainter& painter = painters.For(i);
      painter.setClipRect(band);
      Ground(painter, band, plans[i].painting.under);
      PaintAll(painter, plans[i].prepared, band, plans[i].painting.perspective);
    }
  }
}

}  // namespace

void PaintRaster(QImage& surface, std::span<const Quad> quads, const Viewport& viewport) {
  QPainter painter(&surface);
  const std::vector<Patch> patches = PreparePatches(quads, viewport);
  const QRect whole = surface.rect();
  painter.setClipRect(whole);
  PaintAll(painter, Prepare(patches, std::span(&whole, 1)), whole, Perspective::Exact);
  Tinted().EndPainting();
}

// Part by part, since a painter clipped to a rectangle draws much faster than one clipped to a region, in bands of
// rows, on several cores at once where there is much to paint. One thread paints a strip of rows in every painting in
// turn, so that a later painting finds what it lies over already painted there, and no thread waits for another.
void PaintRaster(std::span<const RasterPainting> paintings) {
  std::vector<Planned> plans;
  for (const RasterPainting& painting : paintings) plans.push_back(Plan(painting));
  const std::vector<Strip> strips = StripsToPaint(plans);
  double work = 0;
  for (const Strip& strip : strips) work += strip.work;
  const int threads = ThreadsFor(work);
  std::atomic<std::size_t> next = 0;
  const auto paintTheRest = [&] {
    Painters painters(plans);
    for (std::size_t taken = next++; taken < strips.size(); taken = next++)
      PaintStrip(plans, strips[taken].index, painters);
  };
  for (int helper = 1; helper < threads && static_cast<std::size_t>(helper) < strips.size(); ++helper) {
    PaintingPool().start(paintTheRest);
  }
  paintTheRest();
  PaintingPool().waitForDone();
  Tinted().EndPainting();
}

void PaintRaster(QImage& surface, std::span<const Patch> patches, const QRegion& within, const QImage* under,
                 Perspective perspective) {
  const RasterPainting painting{
      .surface = &surface, .patches = patches, .within = within, .under = under, .perspective = perspective};
  PaintRaster(std::span(&painting, 1));
}

}  // namespace platform::desktop
