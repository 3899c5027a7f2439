/*
 * Stands in for the screen, the fonts and the image codec with results that a test can predict.
 * Paint draws a frame as flat opaque boxes, Set measures text by a simple rule instead of a font,
 * and the pictures keep their source for the test to inspect. Decode and EncodePng do real PNG
 * work through libpng. Bitmaps here are RGBA with four bytes a pixel and the top row first, while
 * areas are given with y up.
 */
#include "support/headless/fake_display.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_precision.hpp>
#include <stdexcept>

#include "engine/text/utf16.h"

namespace support {
namespace {

using platform::Bitmap;
using platform::Rect;
using platform::Vec2;

constexpr int kChannels = 4;
constexpr unsigned kMaxSide = 8192;

Bitmap Blank(int width, int height) {
  return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * kChannels)};
}

// Cuts the area to the bitmap first, so the copies below stay inside its buffer. Pixels are
// overwritten, not blended.
void Fill(Bitmap& bitmap, Rect area, platform::Color color) {
  area = area.Intersection({0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
  // Put as a negation so that a size that is not a number is turned away too.
  if (!(area.width > 0 && area.height > 0)) return;
  const glm::u8vec4 pixel(glm::round(glm::clamp(glm::vec4(color.r, color.g, color.b, color.a), 0.f, 1.f) * 255.f));
  // Both edges are cut to whole pixels. An area from x 2.2 to 2.9 runs from 2 to 2, so its row is
  // empty and nothing is drawn.
  const glm::ivec2 min(area.Min());
  const glm::ivec2 max(area.Max());
  const std::vector row(max.x - min.x, pixel);
  for (int y = min.y; y < max.y && !row.empty(); ++y) {
    // Turns y up into rows from the top: in a bitmap 10 high, y 0 is row 9.
    const int first = (bitmap.height - 1 - y) * bitmap.width + min.x;
    std::memcpy(&bitmap.rgba[first * kChannels], row.data(), row.size() * kChannels);
  }
}

Rect BoundsOf(const platform::Quad& quad) {
  Vec2 min = quad.corners[0].position;
  Vec2 max = min;
  for (const platform::Corner& corner : quad.corners) {
    min = glm::min(min, corner.position);
    max = glm::max(max, corner.position);
  }
  const Rect bounds = Rect::Between(min, max);
  return quad.clip ? bounds.Intersection(*quad.clip) : bounds;
}

}  // namespace

Bitmap FakeWindow::Paint(const platform::DrawList& frame) {
  Bitmap bitmap = Blank(static_cast<int>(ScreenSize().x), static_cast<int>(ScreenSize().y));
  Fill(bitmap, Rect::Between({0, 0}, ScreenSize()), {0, 0, 0, 1});
  for (const platform::Quad& quad : frame.quads) {
    if (quad.tint.a > 0) Fill(bitmap, BoundsOf(quad), quad.tint.WithAlpha(1));
  }
  return bitmap;
}

platform::TextBlock FakeFonts::Set(const platform::Paragraph& paragraph) {
  ++paragraphsSet;
  Vec2 size{0};
  float lineWidth = 0;
  float lineEm = 0;
  // Closes a line: the block grows to the widest line, and by the line's largest size times the
  // line height. `em` gives a height to a line without characters.
  const auto endLine = [&](float em) {
    size = {std::max(size.x, lineWidth), size.y + std::max(lineEm, em) * paragraph.lineHeight};
    lineWidth = lineEm = 0;
  };
  for (const platform::TextRun& run : paragraph.runs) {
    for (std::size_t position = 0; position < run.text.size();) {
      const char32_t character = engine::ReadCharacter(run.text, position);
      const float advance = character < 0x80 ? run.size / 2 : run.size;
      if (character == '\n') {
        endLine(run.size);
        continue;
      }
      // With size 20 and a wrap width of 45, ASCII letters advance by 10, so four fit and the
      // fifth starts a new line. A character wider than the wrap width still gets a line, because
      // an empty line is never broken.
      if (paragraph.wrapWidth > 0 && lineWidth > 0 && lineWidth + advance > paragraph.wrapWidth) endLine(0);
      lineWidth += advance;
      lineEm = std::max(lineEm, run.size);
    }
  }
  // The last line has no break of its own to close it. After a final newline this adds one more,
  // empty line.
  if (!paragraph.runs.empty()) endLine(paragraph.runs.back().size);

  auto picture = std::make_shared<TextPicture>();
  picture->paragraph = paragraph;
  return {.size = size, .margin = paragraph.outlineWidth, .picture = picture};
}

std::shared_ptr<const platform::Picture> FakeImages::FromFile(std::string bytes) {
  auto picture = std::make_shared<FilePicture>();
  picture->bytes = std::move(bytes);
  return picture;
}

std::shared_ptr<const platform::Picture> FakeImages::FromBitmap(Bitmap bitmap) {
  auto picture = std::make_shared<BitmapPicture>();
  picture->bitmap = std::move(bitmap);
  return picture;
}

std::optional<Bitmap> FakeImages::Decode(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> release(&png, png_image_free);
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
  // The header alone has been read so far, so an oversized image is refused before its pixels are
  // allocated.
  if (png.width > kMaxSide || png.height > kMaxSide) return std::nullopt;
  // Makes libpng convert whatever the file holds to the four channels that Blank allocates.
  png.format = PNG_FORMAT_RGBA;
  Bitmap bitmap = Blank(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, bitmap.rgba.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

std::string FakeImages::EncodePng(const Bitmap& bitmap) {
  // libpng trusts the width and height and would read past a shorter buffer.
  if (std::ssize(bitmap.rgba) != bitmap.width * bitmap.height * kChannels)
    throw std::length_error("A misshapen bitmap");
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(bitmap.width),
                .height = static_cast<png_uint_32>(bitmap.height),
                .format = PNG_FORMAT_RGBA};
  // An upper bound for the buffer. The write replaces it with the length really used, to which the
  // result is cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, bitmap.rgba.data(), 0, nullptr)) return "";
  return bytes.substr(0, size);
}

std::string SolidPng(int width, int height, platform::Color color) {
  Bitmap bitmap = Blank(width, height);
  Fill(bitmap, Rect::Between({0, 0}, {width, height}), color);
  return FakeImages().EncodePng(bitmap);
}

}  // namespace support
