#pragma once

#include <QImage>
#include <chrono>
#include <vector>

#include "platform/images.h"

namespace platform::desktop {

// A picture that gives pixels at whatever size it is shown, and keeps those that are in use.
class QtPicture : public Picture {
 public:
  // In screen pixels at scale 1. Empty for a damaged picture.
  virtual QSizeF NaturalSize() const = 0;
  // Whether more pixels than the natural size show more detail.
  virtual bool IsScalable() const { return true; }
  // Begins on another thread whatever slow reading the picture needs before it can be shown, so that a frame that
  // shows several new pictures reads them side by side.
  virtual void StartReading() const {}

  // The whole picture stretched over `size`, with premultiplied alpha.
  QImage Pixels(QSize size) const;
  // Whether those pixels, once made, hide whatever lies below them.
  bool IsOpaque(QSize size) const;
  // `exact` once the picture has been asked for at that size a while, else `stepped`: a picture that settles at a size
  // is rasterised for it, and one that grows or shrinks is not rasterised again in every frame.
  QSize SettledSize(QSize exact, QSize stepped) const;

 protected:
  static constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

  static QImage Blank(QSize size);

 private:
  struct Kept {
    QSize size;
    QImage pixels;
    std::chrono::steady_clock::time_point lastUsed;
    bool isOpaque;
  };

  const Kept& Made(QSize size) const;

  virtual QImage Rasterise(QSize size) const = 0;

  mutable std::vector<Kept> kept_;
  struct Asked {
    QSize size;
    int times;
  };
  mutable std::vector<Asked> askedExact_;  // The latest first.
};

}  // namespace platform::desktop
