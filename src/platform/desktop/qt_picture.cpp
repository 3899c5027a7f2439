#include "platform/desktop/qt_picture.h"

namespace platform::desktop {
namespace {

// A size that has not been shown for this long makes way when another is needed.
constexpr std::chrono::seconds kKeptFor{20};
// Sizes that a picture was asked for and not rasterised at, in case they are asked for again.
constexpr std::size_t kSizesRemembered = 8;
// A picture is taken to have settled at a size once asked for it this often: one that only passes through a size on
// its way, as a cut-in that slides in, is not rasterised again for it.
constexpr int kTimesToSettle = 15;

bool HasNoTransparency(const QImage& pixels) {
  if (!pixels.hasAlphaChannel()) return true;
  if (pixels.format() != QImage::Format_ARGB32_Premultiplied) return false;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (!std::all_of(row, row + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

}  // namespace

const QtPicture::Kept& QtPicture::Made(QSize size) const {
  const auto now = std::chrono::steady_clock::now();
  for (Kept& kept : kept_) {
    if (kept.size != size) continue;
    kept.lastUsed = now;
    return kept;
  }
  std::erase_if(kept_, [now](const Kept& kept) { return now - kept.lastUsed > kKeptFor; });
  QImage pixels = Rasterise(size);
  const bool isOpaque = !pixels.isNull() && HasNoTransparency(pixels);
  kept_.push_back({size, std::move(pixels), now, isOpaque});
  return kept_.back();
}

QImage QtPicture::Pixels(QSize size) const { return Made(size).pixels; }

bool QtPicture::IsOpaque(QSize size) const { return Made(size).isOpaque; }

QSize QtPicture::SettledSize(QSize exact, QSize stepped) const {
  if (std::ranges::find(kept_, exact, &Kept::size) != kept_.end()) return exact;
  const auto asked = std::ranges::find(askedExact_, exact, &Asked::size);
  if (asked == askedExact_.end()) {
    askedExact_.insert(askedExact_.begin(), {exact, 1});
    if (askedExact_.size() > kSizesRemembered) askedExact_.pop_back();
    return stepped;
  }
  return ++asked->times >= kTimesToSettle ? exact : stepped;
}

QImage QtPicture::Blank(QSize size) {
  QImage image(size, kFormat);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace platform::desktop
