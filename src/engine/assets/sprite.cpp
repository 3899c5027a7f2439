/*
 * Stores the picture that the platform's image service makes from a bitmap or a file.
 */
#include "engine/assets/sprite.h"

#include "engine/runtime.h"

namespace engine {

void Texture::Fill(platform::Bitmap bitmap) {
  // Read first, because the next line moves the bitmap away.
  size_ = Vec2(bitmap.width, bitmap.height);
  picture_ = Platform().images.FromBitmap(std::move(bitmap));
}

void Texture::Fill(std::string file, Vec2 size) {
  size_ = size;
  picture_ = Platform().images.FromFile(std::move(file));
}

void Texture::Prepare() const {
  if (picture_) Platform().images.Prepare(*picture_);
}

}  // namespace engine
