#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Something the painter can put on a quad: pixels, a vector drawing or a block of text. It never changes, so the
// painter may keep what it has rasterised of it for as long as it lives.
class Picture {
 public:
  virtual ~Picture() = default;
};

// Pixels in memory: rows from the top, four bytes each (red, green, blue, straight alpha).
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Image files to pictures and pixels, and back.
class Images {
 public:
  virtual ~Images() = default;

  // A picture of PNG or SVG bytes, decoded no sooner than it is painted. Damaged bytes paint nothing.
  virtual std::shared_ptr<const Picture> FromFile(std::string bytes) = 0;
  virtual std::shared_ptr<const Picture> FromBitmap(Bitmap bitmap) = 0;
  // A hint that the picture is soon to be shown for the first time: what it takes to show it may begin now, on other
  // threads, so that the frame that shows it need not wait. What is shown, and when, is the same without it.
  virtual void Prepare(const Picture& /*picture*/) {}

  // Nothing when the bytes are no image, or an absurdly large one.
  virtual std::optional<Bitmap> Decode(std::string_view bytes) = 0;
  virtual std::string EncodePng(const Bitmap& bitmap) = 0;
};

}  // namespace platform
