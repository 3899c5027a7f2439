#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/images.h"

namespace platform {

enum class Blend { Normal, Additive };

// A quad's corner in screen pixels (y up). `w` is its distance from a perspective camera, else 1.
struct Corner {
  Vec2 position{};
  float w = 1;

  bool operator==(const Corner&) const = default;
};

// The one thing the painter draws: a part of a picture, tinted, on four corners.
struct Quad {
  std::array<Corner, 4> corners;           // Where the part's bottom-left, bottom-right, top-right and top-left go.
  std::shared_ptr<const Picture> picture;  // None: a plain fill.
  Rect part{0, 0, 1, 1};                   // In fractions of the picture, y up.
  Color tint;
  Blend blend = Blend::Normal;
  // In screen pixels. One that reaches beyond the screen lets the quad show in the bars of a window that is wider or
  // taller than the screen; without one, it is cut to the screen.
  std::optional<Rect> clip;

  bool operator==(const Quad&) const = default;
};

// One frame, back to front, over black.
struct DrawList {
  std::vector<Quad> quads;
  // The web view lies over this many quads. The rest lie over it, and while there are any it takes no input.
  std::size_t quadsUnderWebView = 0;

  bool operator==(const DrawList&) const = default;
};

}  // namespace platform
