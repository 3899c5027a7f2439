#include "engine/assets/sprite.h"

#include "engine/runtime.h"

namespace engine {

void Texture::Fill(platform::Bitmap bitmap) {
  size_ = Vec2(bitmap.width, bitmap.height);
  picture_ = Platform().images.FromBitmap(std::move(bitmap));
}

void Texture::Prepare() const {
  if (picture_) Platform().images.Prepare(*picture_);
}

}  // namespace engine
