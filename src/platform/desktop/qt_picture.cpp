#include "platform/desktop/qt_picture.h"

namespace platform::desktop {
namespace {

// A size that has not been shown for this long makes way when another is needed.
constexpr std::chrono::seconds kKeptFor{20};

}  // namespace

QImage QtPicture::Pixels(QSize size) const {
  const auto now = std::chrono::steady_clock::now();
  for (Kept& kept : kept_) {
    if (kept.size != size) continue;
    kept.lastUsed = now;
    return kept.pixels;
  }
  std::erase_if(kept_, [now](const Kept& kept) { return now - kept.lastUsed > kKeptFor; });
  kept_.push_back({size, Rasterise(size), now});
  return kept_.back().pixels;
}

QImage QtPicture::Blank(QSize size) {
  QImage image(size, kFormat);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace platform::desktop
