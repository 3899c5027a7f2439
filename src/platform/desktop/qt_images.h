#pragma once

#include "platform/images.h"

namespace platform::desktop {

// PNG, JPEG and SVG through Qt.
class QtImages final : public Images {
 public:
  std::shared_ptr<const Picture> FromFile(std::string bytes) override;
  std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap) override;
  std::optional<Bitmap> Decode(std::string_view bytes) override;
  std::string EncodePng(const Bitmap& bitmap) override;
};

}  // namespace platform::desktop
