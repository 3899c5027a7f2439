/*
 * Sets strings into blocks through the platform's fonts, keeps the results, and draws them scaled
 * and aligned in the object's rectangle. Natural holds one unwrapped and one wrapped block at the
 * style's size, and Fitted may replace the wrapped one with a block on longer lines. Neither
 * applies the scale: callers get it from ScaleToFit. Caret positions are found by setting prefixes
 * of the text and measuring them, so they cost several settings per call.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/scene/scene_object.h"
#include "engine/text/utf16.h"
#include "engine/ui/control_brush.h"
#include "engine/ui/layout.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

using platform::TextBlock;

// So that a text does not wrap in a rectangle that was made exactly as wide as it.
constexpr float kWrapSlack = 0.5f;
// A wrapped text that is too tall is tried at these ever smaller scales.
constexpr float kShrinkStep = 0.93f;
// The scales tried run from 0.93 down to its 12th power, about 0.42. A text that is still too tall
// is scaled down further by ScaleToFit.
constexpr int kMostShrinkSteps = 12;

// AlignPoint gives exactly 0, 0.5 or 1, so comparing for equality works. The vertical part is left
// to the placing of the block.
platform::TextAlign LineAlignment(Align align) {
  const float x = AlignPoint(align).x;
  return x == 0 ? platform::TextAlign::Left : x == 1 ? platform::TextAlign::Right : platform::TextAlign::Center;
}

Rect Grown(const Rect& area, float margin) { return Rect::Between(area.Min() - margin, area.Max() + margin); }

bool StaysInside(Overflow overflow) { return overflow == Overflow::Shrink || overflow == Overflow::WrapAndShrink; }

// Where the characters begin, and the end.
std::vector<std::size_t> Boundaries(std::string_view text) {
  // Starts with 0, so even an empty text has one boundary and callers can always dereference the
  // first.
  std::vector<std::size_t> boundaries{0};
  while (boundaries.back() < text.size()) boundaries.push_back(NextCharacter(text, boundaries.back()));
  return boundaries;
}

}  // namespace

Text::Text(const TextStyle& style, std::string text) : style_(style), text_(std::move(text)) { color = style.color; }

void Text::SetText(std::string text) {
  // Setting the same text again keeps the settings and asks for no layout.
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Changed();
}

// Ends the life of the blocks that Natural and Fitted returned by reference, so none may be held
// across a change.
void Text::Forget() const { unwrapped_ = wrapped_ = shrunk_ = std::nullopt; }

// Layouts go by rectangles, so only a fitter can pass the change on.
void Text::Changed() {
  Forget();
  if (Object().Get<ContentFitter>()) Object().RequestLayout();
}

std::string Text::PlainText() const {
  if (!style_.rich) return text_;
  std::string plain;
  for (const auto& run : ParseRichText(text_, {})) plain += run.text;
  return plain;
}

float Text::WrapWidth(float width) const {
  const bool wraps = style_.overflow == Overflow::Wrap || style_.overflow == Overflow::WrapAndShrink;
  return wraps && width > 0 ? width + kWrapSlack : 0;
}

TextBlock Text::Set(std::string_view text, float wrapWidth) const {
  if (text.empty()) return {};
  // The run is set opaque, and Paint applies the alpha when it draws, so fading needs no new
  // setting.
  const platform::TextRun whole{std::string(text), style_.size, color.WithAlpha(1), style_.bold};
  return Platform().fonts.Set({.runs = style_.rich ? ParseRichText(text, whole) : std::vector{whole},
                               .face = style_.face,
                               .align = LineAlignment(style_.align),
                               .wrapWidth = wrapWidth,
                               .lineHeight = style_.lineHeight,
                               .outlineWidth = style_.outlineWidth,
                               .outlineColor = style_.outlineColor});
}

const TextBlock& Text::Natural(float wrapWidth) const {
  // The colour is part of the picture, so a new one drops the settings, while a change of alpha
  // alone does not.
  if (std::exchange(ink_, color.WithAlpha(1)) != color.WithAlpha(1)) Forget();
  auto& kept = wrapWidth > 0 ? wrapped_ : unwrapped_;
  // One block is kept for each kind, so asking for another wrap width replaces the wrapped block
  // returned before.
  if (!kept || kept->room.x != wrapWidth) kept = Setting{{wrapWidth, 0}, Set(text_, wrapWidth)};
  return kept->block;
}

// The blank above the first line and below the last may pass the rectangle.
float Text::ScaleToFit(Vec2 blockSize) const {
  if (!StaysInside(style_.overflow)) return 1;
  const Vec2 room = Object().LocalRect().Size();
  const Vec2 needed = blockSize - Vec2(kWrapSlack, std::max(0.0f, style_.lineHeight - 1) * style_.size);
  float scale = 1;
  for (const int axis : {0, 1}) {
    // The fit is tested without the blank but scaled with it. At size 26 and line height 1.3 a
    // line is 33.8 high and needs 26: a room of 30 leaves it at 1, a room of 20 gives 20 / 33.8,
    // about 0.59. A side without room is ignored.
    if (room[axis] > 0 && needed[axis] > room[axis]) scale = std::min(scale, room[axis] / blockSize[axis]);
  }
  return scale;
}

// Smaller letters are the same letters on longer lines, drawn scaled down.
const TextBlock& Text::Fitted() const {
  const Vec2 room = Object().LocalRect().Size();
  // Comes before the look at shrunk_, because Natural drops that one when the colour has changed.
  const TextBlock& natural = Natural(WrapWidth(room.x));
  if (style_.overflow != Overflow::WrapAndShrink || ScaleToFit(natural.size) == 1) return natural;
  if (shrunk_ && shrunk_->room == room) return shrunk_->block;

  shrunk_ = Setting{room, natural};
  float scale = kShrinkStep;
  // Stops once the best block is drawn at least as large as the next scale, since lines made
  // longer for that scale have to shrink by about as much to fit the width.
  for (int step = 0; step < kMostShrinkSteps && ScaleToFit(shrunk_->block.size) < scale; ++step) {
    // A room 200 wide is first tried at 200 / 0.93, about 215, which the drawing then scales back
    // to 200.
    TextBlock wider = Set(text_, WrapWidth(room.x / scale));
    if (ScaleToFit(wider.size) > ScaleToFit(shrunk_->block.size)) shrunk_->block = std::move(wider);
    scale *= kShrinkStep;
  }
  return shrunk_->block;
}

Vec2 Text::PreferredSize(float width) const { return Natural(WrapWidth(width)).size; }

float Text::FittedSize() const { return style_.size * ScaleToFit(Fitted().size); }

Rect Text::LetterArea() const {
  const Vec2 blockSize = Fitted().size;
  const Vec2 size = blockSize * ScaleToFit(blockSize);
  const Rect& area = Object().LocalRect();
  // The space left over is shared out by the alignment: 120 centred in 200 begins 40 in, and 240
  // begins 20 before the edge.
  const Vec2 corner = area.Min() + (area.Size() - size) * AlignPoint(style_.align);
  return Rect::Between(corner, corner + size);
}

// One that has not been set is taken to, so that it is not set while it is out of sight.
bool Text::KeepsToRect() const {
  const auto& setting = wrapped_ ? wrapped_ : unwrapped_;
  if (!setting || StaysInside(style_.overflow)) return true;
  // An overrun of up to one letter size still counts as keeping to the rectangle.
  return glm::all(glm::lessThanEqual(setting->block.size, Object().LocalRect().Size() + style_.size));
}

void Text::Paint(Brush& target) const {
  if (text_.empty() || color.a * opacity <= 0) return;
  const TextBlock& block = Fitted();
  if (!block.picture) return;
  const Rect area = Grown(LetterArea(), block.margin * ScaleToFit(block.size));
  ControlBrush(target, *this).Draw(area, block.picture, {0, 0, 1, 1}, colors::kWhite.WithAlpha(color.a));
}

// A line begins with the character that makes the text before `position` as tall as it is, or with that one's word.
std::size_t Text::LineStart(std::size_t position) const {
  const std::string_view before = std::string_view(text_).substr(0, position);
  // Without a line break rfind returns npos, and adding 1 wraps it to 0, the start of the text.
  const std::size_t start = before.rfind('\n') + 1;
  const std::string_view paragraph = before.substr(start);
  const float wrapWidth = WrapWidth(Object().LocalRect().width);
  if (wrapWidth == 0 || paragraph.empty()) return start;

  const float height = Set(paragraph, wrapWidth).size.y;
  const auto ends = Boundaries(paragraph);
  // A binary search that relies on the height not falling as the prefix grows. The last boundary
  // is the whole paragraph and reaches the height, so the result can be dereferenced.
  const std::size_t end = *std::ranges::partition_point(
      ends, [&](std::size_t length) { return Set(paragraph.substr(0, length), wrapWidth).size.y < height; });
  const std::size_t first = PreviousCharacter(paragraph, end);
  std::size_t word = first;
  // Printable ASCII other than the space holds together as a word; a line may begin at any other
  // character.
  const auto isInWord = [&](std::size_t at) { return paragraph[at] > ' ' && paragraph[at] <= '~'; };
  while (word > 0 && isInWord(word) && isInWord(word - 1)) --word;
  // If "hello wor" grows taller at the "r", the line begins with "wor". A word too wide for a line
  // was itself broken, so the line begins at the breaking character.
  const bool wordFits = Set(paragraph.substr(word, end - word), 0).size.x <= wrapWidth;
  return start + (wordFits ? word : first);
}

Rect Text::CaretAt(std::size_t position) const {
  const std::string_view before = std::string_view(text_).substr(0, position);
  const float lineHeight = style_.size * style_.lineHeight;
  const Rect& area = Object().LocalRect();
  // An empty text still gets the height of one line, so that its caret has a place.
  const Vec2 size = glm::max(Fitted().size, Vec2(0, lineHeight));
  const Vec2 corner = area.Min() + (area.Size() - size) * AlignPoint(style_.align);
  const float across = Set(before.substr(LineStart(before.size())), 0).size.x;
  const float down = std::max(Set(before, WrapWidth(area.width)).size.y, lineHeight);
  // y is up, so the caret's lower edge lies as far below the block's top as the text before it is
  // tall.
  return {corner.x + across, corner.y + size.y - down, 0, lineHeight};
}

std::size_t Text::PositionNear(Vec2 localPoint) const {
  const auto positions = Boundaries(text_);
  // Points above the first line or below the last are taken to that line.
  const Vec2 point(localPoint.x, Clamp(localPoint.y, CaretAt(text_.size()).Center().y, CaretAt(0).Center().y));
  // Finds the first caret that does not come before the point in reading order: those on higher
  // lines, and those to the left on its own line, come before.
  const auto next = std::ranges::partition_point(positions, [&](std::size_t position) {
    const Rect caret = CaretAt(position);
    return caret.y > point.y || (caret.Max().y > point.y && caret.x < point.x);
  });
  if (next == positions.begin()) return 0;
  const std::size_t previous = *std::prev(next);
  if (next == positions.end()) return previous;
  const auto distance = [&](std::size_t position) {
    const Rect caret = CaretAt(position);
    const bool onLine = caret.y <= point.y && point.y < caret.Max().y;
    // Pairs compare the line first, so at the end of a wrapped line a caret on the point's line
    // wins over a nearer one on the next. A tie goes to the later position.
    return std::pair(!onLine, std::abs(caret.x - point.x));
  };
  return distance(previous) < distance(*next) ? previous : *next;
}

}  // namespace engine
