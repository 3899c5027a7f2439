#pragma once

#include "platform/images.h"

namespace platform::desktop {

// PNG, JPEG and SVG through Qt.
class QtImages final : public Images {
 public:
  // Pictures are prepared ahead only for a window that paints as the game goes: offscreen, nothing is painted unless
  // asked for, and preparing would read and rasterise what nobody sees.
  explicit QtImages(bool prepares = true) : prepares_(prepares) {}

  std::shared_ptr<const Picture> FromFile(std::string bytes) override;
  std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap) override;
  void Prepare(const Picture& picture) override;
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  std::string EncodePng(const Bitmap& bitmap) override;

 private:
  bool prepares_;
};

}  // namespace platform::desktop
