#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "platform/fonts.h"

namespace engine {

using platform::FontFace;

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The point of a rectangle that an alignment names, in fractions, y up.
inline Vec2 AlignPoint(Align align) {
  const int index = static_cast<int>(align);
  return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

// What a text does when it is wider than its rectangle.
enum class Overflow {
  Shrink,  // Gets smaller until it fits, on the lines that it has.
  Wrap,    // Breaks lines, and may grow past the rectangle's height.
  WrapAndShrink,
  Spill,
};

struct TextStyle {
  float size = 26;
  Color color;
  FontFace face = FontFace::Sans;
  bool bold = false;
  Align align = Align::Center;
  Overflow overflow = Overflow::Shrink;
  float lineHeight = 1.3f;
  float outlineWidth = 0;
  Color outlineColor = colors::kBlack;
  bool rich = true;  // Reads <color>, <size>, <b> and <i> tags. Off for what players write.

  template <class Value>
  constexpr TextStyle With(Value TextStyle::* field, Value value) const {
    TextStyle changed = *this;
    changed.*field = value;
    return changed;
  }
  // Variations, as in `theme::kBody.Sized(22).Aligned(Align::Left)`.
  constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
  constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
  constexpr TextStyle Aligned(Align value) const { return With(&TextStyle::align, value); }
  constexpr TextStyle Overflowing(Overflow value) const { return With(&TextStyle::overflow, value); }
  constexpr TextStyle Bold() const { return With(&TextStyle::bold, true); }
  constexpr TextStyle Plain() const { return With(&TextStyle::rich, false); }
  constexpr TextStyle Outlined(float width, Color outline = colors::kBlack) const {
    return With(&TextStyle::outlineWidth, width).With(&TextStyle::outlineColor, outline);
  }
  bool operator==(const TextStyle&) const = default;
};

// A label. `color` starts as the style's; it colours what no tag does, and its alpha fades the whole.
class Text : public Graphic {
 public:
  explicit Text(const TextStyle& style = {}, std::string text = {});

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  // As it is read: without its tags.
  std::string PlainText() const;

  const TextStyle& Style() const { return style_; }
  // Leaves `color` alone.
  void SetStyle(const TextStyle& style);

  Vec2 PreferredSize(float width) const override;
  bool KeepsToRect() const override;
  void Paint(Brush& brush) const override;

  // Where its letters are, in the object's space.
  Rect LetterArea() const;
  // The size of its letters in the object's space: the style's, less what shrinking to fit took off.
  float FittedSize() const;
  // For plain text that is not shrunk: the line, without width, that stands before that byte; and the other way round.
  Rect CaretAt(std::size_t position) const;
  std::size_t PositionNear(Vec2 localPoint) const;

 private:
  // The text as it was set for a room; a width of 0 does not wrap, a height of 0 does not shrink.
  struct Setting {
    Vec2 room{0};
    platform::TextBlock block;
  };

  void Forget() const;
  void Changed();
  float WrapWidth(float width) const;
  platform::TextBlock Set(std::string_view text, float wrapWidth) const;
  const platform::TextBlock& Natural(float wrapWidth) const;
  const platform::TextBlock& Fitted() const;
  float ScaleToFit(Vec2 blockSize) const;
  std::size_t LineStart(std::size_t position) const;

  TextStyle style_;
  std::string text_;
  mutable Color ink_;  // The opaque colour in which the settings were made.
  mutable std::optional<Setting> unwrapped_, wrapped_, shrunk_;
};

}  // namespace engine
