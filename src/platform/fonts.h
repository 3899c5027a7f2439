#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/images.h"

namespace platform {

enum class FontFace { Sans, Serif, Brush, Mono };
enum class TextAlign { Left, Center, Right };

// A stretch of text in one manner.
struct TextRun {
  std::string text;
  float size = 26;  // The em, in screen pixels.
  Color color;
  bool bold = false;
  bool italic = false;

  bool operator==(const TextRun&) const = default;
};

// Text to be set. "\n" breaks a line; leading blanks are kept.
struct Paragraph {
  std::vector<TextRun> runs;
  FontFace face = FontFace::Sans;
  TextAlign align = TextAlign::Left;  // Of the lines among themselves.
  float wrapWidth = 0;                // Wraps by the Japanese rules; 0 never wraps.
  float lineHeight = 1.3f;            // In ems of a line's largest run.
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};

  bool operator==(const Paragraph&) const = default;
};

// A paragraph that has been set.
struct TextBlock {
  Vec2 size{};       // The widest line by the sum of the line heights.
  float margin = 0;  // How far the picture reaches beyond `size` on every side, for outlines and overhangs.
  std::shared_ptr<const Picture> picture;
};

// Sets text.
class Fonts {
 public:
  virtual ~Fonts() = default;
  virtual TextBlock Set(const Paragraph& paragraph) = 0;
};

}  // namespace platform
