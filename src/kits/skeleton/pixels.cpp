/*
 * Cuts, pastes and rescales pictures of four bytes a pixel. Every pixel is reached through At,
 * which turns the row count round, so the copying loops can count y upwards in both pictures. At
 * checks nothing itself, so Block and SetBlock test their rectangle with Contains before they copy
 * a row. SpriteOver works on textures instead and turns a pixel rectangle into fractions of the
 * whole.
 */
#include "kits/skeleton/pixels.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/error.h"

namespace skeleton {

namespace {
constexpr int kChannels = 4;
}

// All bytes start at zero. The width is widened first, so the product is computed in std::size_t
// and not in int.
Pixels::Pixels(int width, int height)
    : bitmap_{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)} {}

Pixels::Pixels(platform::Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

bool Pixels::Contains(int x, int y, int width, int height) const {
  return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= Width() && y + height <= Height();
}

// Rows are kept from the top, and counted from the bottom.
std::uint8_t* Pixels::At(int x, int y) {
  // In a picture 4 wide and 3 high, pixel (1, 0) lies in the last stored row and starts at byte
  // ((3 - 1 - 0) * 4 + 1) * 4 = 36.
  return &bitmap_.rgba[(static_cast<std::size_t>(Height() - 1 - y) * Width() + x) * kChannels];
}

const std::uint8_t* Pixels::At(int x, int y) const { return const_cast<Pixels&>(*this).At(x, y); }

Pixels Pixels::Block(int x, int y, int width, int height) const {
  if (!Contains(x, y, width, height)) {
    throw engine::Failure(
        fmt::format("The block {}x{} at {},{} lies outside a {}x{} picture", width, height, x, y, Width(), Height()));
  }
  Pixels block(width, height);
  for (int row = 0; row < height; ++row) {
    std::copy_n(At(x, y + row), static_cast<std::size_t>(width) * kChannels, block.At(0, row));
  }
  return block;
}

void Pixels::SetBlock(int x, int y, const Pixels& block) {
  if (!Contains(x, y, block.Width(), block.Height())) {
    throw engine::Failure(fmt::format("A block {}x{} does not fit at {},{} in a {}x{} picture", block.Width(),
                                      block.Height(), x, y, Width(), Height()));
  }
  for (int row = 0; row < block.Height(); ++row) {
    std::copy_n(block.At(0, row), static_cast<std::size_t>(block.Width()) * kChannels, At(x, y + row));
  }
}

Pixels Pixels::ResizedBilinear(int width, int height) const {
  Pixels resized(width, height);
  // With no old pixels there is nothing to blend, and the clamps below would get an upper bound of
  // -1, under their lower one.
  if (Width() == 0 || Height() == 0) return resized;
  const float scaleX = static_cast<float>(Width()) / static_cast<float>(std::max(width, 1));
  const float scaleY = static_cast<float>(Height()) / static_cast<float>(std::max(height, 1));
  for (int y = 0; y < height; ++y) {
    // Pixel centres are matched, not corners. Halving a height of 4 gives a scale of 2, so new row
    // 0 samples at 0.5 * 2 - 0.5 = 0.5, midway between old rows 0 and 1. When enlarging, the
    // outermost samples fall beyond the edge centres, and the clamp brings them back.
    const float sourceY = std::clamp((static_cast<float>(y) + 0.5f) * scaleY - 0.5f, 0.0f, Height() - 1.0f);
    const int y0 = static_cast<int>(sourceY);
    const int y1 = std::min(y0 + 1, Height() - 1);
    const float fy = sourceY - static_cast<float>(y0);
    for (int x = 0; x < width; ++x) {
      const float sourceX = std::clamp((static_cast<float>(x) + 0.5f) * scaleX - 0.5f, 0.0f, Width() - 1.0f);
      const int x0 = static_cast<int>(sourceX);
      const int x1 = std::min(x0 + 1, Width() - 1);
      const float fx = sourceX - static_cast<float>(x0);
      std::uint8_t* out = resized.At(x, y);
      for (int c = 0; c < kChannels; ++c) {
        const float top = At(x0, y1)[c] * (1 - fx) + At(x1, y1)[c] * fx;
        const float bottom = At(x0, y0)[c] * (1 - fx) + At(x1, y0)[c] * fx;
        out[c] = static_cast<std::uint8_t>(std::lround(bottom * (1 - fy) + top * fy));
      }
    }
  }
  return resized;
}

engine::Sprite SpriteOver(std::shared_ptr<engine::Texture> texture, engine::Rect pixels, engine::Vec2 pivot,
                          float pixelsPerUnit, std::string name) {
  // Read before the texture is moved into the sprite below. In a texture 256 wide, a rectangle at
  // x 32 with width 64 becomes 0.125 and 0.25.
  const engine::Vec2 size = texture->Size();
  const engine::Rect part{pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
  return {.texture = std::move(texture),
          .part = part,
          .pivot = pivot,
          .pixelsPerUnit = pixelsPerUnit,
          .name = std::move(name)};
}

}  // namespace skeleton
