/*
 * Draws a yes-or-no question over the game and turns input into its answer. The constructor makes
 * all the pictures once; AppendQuads then copies them into each frame and darkens the button that
 * is held. Handle remembers the button that a press landed on and answers when the release lands
 * on the same one. Drawing, captions and hit tests share the same rectangles, so they move
 * together.
 */
#include "platform/desktop/exit_dialog.h"

#include <fmt/format.h>

#include "platform/desktop/qt_fonts.h"
#include "platform/desktop/qt_images.h"
#include "platform/desktop/viewport.h"

namespace platform::desktop {
namespace {

// Left, bottom, width and height, with y growing upwards: the title ends at 757 + 88 = 845, just
// below the panel's top at 477 + 380 = 857. The buttons keep 45 free on either side of the panel.
// The art below is drawn to these sizes, so a change here needs one there.
constexpr Rect kPanel{65, 477, 620, 380};
constexpr Rect kTitle{65, 757, 620, 88};
constexpr Rect kQuestion{65, 630, 620, 110};
constexpr Rect kStay{110, 520, 250, 88};
constexpr Rect kLeave{390, 520, 250, 88};

constexpr const char* kTitleText = "終了確認";
constexpr const char* kQuestionText = "ゲームを終了しますか？";
constexpr const char* kStayText = "いいえ";
constexpr const char* kLeaveText = "はい";

constexpr Color kShade{0, 0, 0, 0.65f};
constexpr Color kPressedShade{0, 0, 0, 0.3f};
constexpr Color kInk = Color::Hex(0x2a1d15);
constexpr Color kPaleGold = Color::Hex(0xf6e3a4);

// The platform lies below the game's content, so this dialog brings its own lacquer and paper.
constexpr const char* kPanelArt = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="620" height="380">
  <linearGradient id="lacquer" x2="0" y2="1"><stop stop-color="#3a2a22"/><stop offset=".3" stop-color="#15100e"/></linearGradient>
  <radialGradient id="washi" r=".75"><stop stop-color="#f8f0dc"/><stop offset="1" stop-color="#e2d2ac"/></radialGradient>
  <rect x="2" y="2" width="616" height="376" rx="14" fill="url(#lacquer)" stroke="#d9b25a" stroke-width="4"/>
  <rect x="16" y="102" width="588" height="262" rx="6" fill="url(#washi)" stroke="#86652a" stroke-width="2"/>
  <path d="M16 96H604" stroke="#c8372a" stroke-width="4"/>
  <path d="M50 54H150M470 54H570" stroke="#86652a" stroke-width="2"/>
  <path d="M152 54l14-10 14 10-14 10zM440 54l14-10 14 10-14 10z" fill="#d9b25a"/>
</svg>)svg";

// A format string: the two fields take the colours at the top and the bottom of the face. Any
// other brace added here would have to be doubled.
constexpr const char* kButtonArt = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="250" height="88">
  <linearGradient id="face" x2="0" y2="1"><stop stop-color="{}"/><stop offset="1" stop-color="{}"/></linearGradient>
  <rect x="2" y="2" width="246" height="84" rx="10" fill="url(#face)" stroke="#d9b25a" stroke-width="3"/>
  <rect x="8" y="8" width="234" height="72" rx="6" fill="none" stroke="#f6e3a4" stroke-opacity=".3"/>
</svg>)svg";

Quad Cover(Rect area, std::shared_ptr<const Picture> picture, Color tint = {}) {
  const Vec2 min = area.Min(), max = area.Max();
  return {.corners = {{{min}, {{max.x, min.y}}, {max}, {{min.x, max.y}}}}, .picture = std::move(picture), .tint = tint};
}

// FromFile is given the contents of a file, here the SVG text itself, not a name.
Quad Art(Rect area, std::string svg) { return Cover(area, QtImages().FromFile(std::move(svg))); }

// Centres the text on the area at its own size, neither stretched nor clipped to it. A block of
// 200 by 40 with a margin of 4 in kStay, whose centre is (235, 564), covers (131, 540) to (339,
// 588).
Quad Words(Rect area, TextRun run, FontFace face) {
  const TextBlock block = QtFonts().Set({.runs = {std::move(run)}, .face = face});
  const Vec2 half = block.size / 2.f + block.margin;
  return Cover(Rect::Between(area.Center() - half, area.Center() + half), block.picture);
}

std::optional<bool> AnswerAt(Vec2 point) {
  if (kLeave.Contains(point)) return true;
  if (kStay.Contains(point)) return false;
  return std::nullopt;
}

}  // namespace

// Back to front: the shade over the game, the panel, the buttons, then the words on them.
ExitDialog::ExitDialog()
    : quads_{Cover(kWholeScreen, nullptr, kShade),
             Art(kPanel, kPanelArt),
             Art(kStay, fmt::format(kButtonArt, "#4a382e", "#15100e")),
             Art(kLeave, fmt::format(kButtonArt, "#d8483a", "#7c1a14")),
             Words(kTitle, {kTitleText, 52, kPaleGold}, FontFace::Brush),
             Words(kQuestion, {kQuestionText, 32, kInk, true}, FontFace::Serif),
             Words(kStay, {kStayText, 32, kPaleGold, true}, FontFace::Serif),
             Words(kLeave, {kLeaveText, 32, kPaleGold, true}, FontFace::Serif)} {}

// The game's quads must already be in the list, as what comes later lies on top. The pressed shade
// goes last to darken the button's words too.
void ExitDialog::AppendQuads(std::vector<Quad>& quads) const {
  quads.insert(quads.end(), quads_.begin(), quads_.end());
  if (pressed_) quads.push_back(Cover(*pressed_ ? kLeave : kStay, nullptr, kPressedShade));
}

std::vector<Caption> ExitDialog::Captions() {
  return {{kTitleText, kTitle}, {kQuestionText, kQuestion}, {kStayText, kStay}, {kLeaveText, kLeave}};
}

// The back key answers "stay" at once. A moving pointer changes nothing, so a button stays dark
// while the finger slides off it.
std::optional<bool> ExitDialog::Handle(const InputEvent& input) {
  if (const auto* key = std::get_if<KeyInput>(&input); key && key->key == Key::Back) return false;
  const auto* pointer = std::get_if<PointerInput>(&input);
  if (!pointer) return std::nullopt;
  const std::optional<bool> answer = AnswerAt(pointer->position);
  if (pointer->phase == PointerInput::Phase::Down) pressed_ = answer;
  if (pointer->phase != PointerInput::Phase::Up) return std::nullopt;
  // The press is forgotten whatever the outcome. Pressing "leave" and releasing on "stay" compares
  // true with false and settles nothing; nor does a press that began outside both buttons.
  return std::exchange(pressed_, std::nullopt) == answer ? answer : std::nullopt;
}

}  // namespace platform::desktop
