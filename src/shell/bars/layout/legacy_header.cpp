/*
 * Builds the oldest header: a base picture, the level dial with its needle, three gauges with
 * their digit rows, and two purses. The header component is made first, because the dial, rows,
 * gauges and slashes keep a reference to it and ask it for the scale. Two units meet here:
 * pictures hold design rectangles that are scaled at run time, while digit rows and step bars get
 * final screen pixels. The insets set here are starting values, which the components read once and
 * then redraw from.
 */
#include "shell/bars/legacy_header.h"

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "engine/ui/ui.h"
#include "shell/bars/layout/bars.h"

namespace legacy_header {
namespace {

// Design rectangles are in the header's 640 pixels and scale with it; those of the digit rows and the step bars are
// in screen pixels.
struct GaugeLayout {
  // Besides choosing the pictures by suffix, it decides the bar's full width and its default pace
  // at run time.
  int number;
  float top;         // Of the bar, in design pixels.
  float valueRight;  // Of the value's last digit, in screen pixels; the maximum's lies at kMaxRight.
};
// The hit points have a maximum of four digits, whose slash stands one place further left.
constexpr GaugeLayout kGauges[] = {{1, 9, 492}, {2, 41, 506}, {3, 73, 506}};
constexpr float kBarLeft = 144;
constexpr float kBarHeight = 12;
// In screen pixels, unlike the bar's left and height above, so it is not multiplied by the
// header's scale.
constexpr float kMaxRight = 560;
constexpr Vec2 kGaugeDigit{13, 18};
constexpr Vec2 kPurseDigit{16, 22};
constexpr float kPurseRight = 712;
constexpr float kHeight = 105;
constexpr Inset kHealingMark{82, 6, 15, 15};

// The header's scale: its design is 640 wide.
float ScreenSizeRatio() { return ScreenSize().x / kDesignWidth; }

Ui Layer(Ui parent, std::string name) { return parent.Group(std::move(name)).Stretch(); }

// A picture at a design rectangle that follows the header's scale.
Ref<ScreenTexture> Scaled(Ui parent, std::string name, std::string_view picture, Inset design) {
  // The inset must hold the design rectangle before Scale starts: Scale copies it once and then
  // overwrites it with the scaled one.
  const Ui object = parent.Group(std::move(name));
  const auto texture = object.Add<ScreenTexture>();
  texture->texture = Resources::LoadSprite(picture);
  texture->pixelInset = design;
  object.Add<Scale>();
  return texture;
}

// Nothing rescales this picture by itself; the component that holds it must set its inset, as
// Gauge does for the bar and MiniGauge for its pieces.
Ref<ScreenTexture> Texture(Ui parent, std::string name, std::string_view picture, Inset inset) {
  const auto texture = parent.Group(std::move(name)).Add<ScreenTexture>();
  texture->texture = Resources::LoadSprite(picture);
  texture->pixelInset = inset;
  return texture;
}

template <class Row>
Ref<Row> BuildRow(Ui parent, std::string name, const Ref<Header>& header, Inset inset) {
  const auto row = Layer(parent, std::move(name)).Add<Row>();
  row->_header = header;
  // The place of the last digit; the row grows leftward from it.
  row->_inset = inset;
  return row;
}

// MiniGauge finds the three pieces by these names. `top` is already in screen pixels, and only
// `left` is scaled here: on a screen 1280 wide the ratio is 2 and the body starts at 288. The body
// begins with no width; MiniGauge widens it and moves the right end after it.
Ref<MiniGauge> BuildStepBar(Ui gauge, int number, float top) {
  const Ui root = Layer(gauge, "MiniGauge");
  const auto bar = root.Add<MiniGauge>();
  bar->_gauge_no = number;
  const float left = kBarLeft * ScreenSizeRatio();
  Texture(root, "MiniGaugeLeft", "Images/Header/MiniGaugePiece", {left - 3, top, 3, 4});
  Texture(root, "MiniGaugeBody", "Images/Header/MiniGaugePiece", {left, top, 0, 4});
  Texture(root, "MiniGaugeRight", "Images/Header/MiniGaugePiece", {left, top, 3, 4});
  return bar;
}

// HitPointGauge casts its rows to HitPointScore, so these two types must be passed together.
template <class Kind, class RowKind>
Ref<Kind> BuildGauge(Ui parent, const Ref<Header>& header, const GaugeLayout& layout) {
  const float r = ScreenSizeRatio();
  const Ui root = Layer(parent, fmt::format("Gauge{}", layout.number));
  const auto gauge = root.Add<Kind>();
  gauge->_gauge_no = layout.number;
  gauge->_header = header;
  Scaled(root, "Name", fmt::format("Images/Header/Name{}", layout.number), {98, layout.top - 2, 36, 16});
  // The width is 0 because Gauge::DrawBar sets it from the value, and moves the cap to the bar's
  // end.
  gauge->_bar =
      Texture(root, "Bar", fmt::format("Images/Header/Bar{}", layout.number), {kBarLeft, layout.top, 0, kBarHeight});
  gauge->_right =
      Texture(root, "Right", fmt::format("Images/Header/Cap{}", layout.number), {kBarLeft, layout.top, 6, kBarHeight});
  gauge->_mini_gauge = BuildStepBar(root, layout.number, (layout.top + kBarHeight + 1) * r);

  // Centres the digits on the bar: for the first gauge at ratio 1, (9 + 6) - 9 gives a top of 6
  // for digits 18 high.
  const float rowTop = (layout.top + kBarHeight / 2) * r - kGaugeDigit.y / 2;
  gauge->_score = BuildRow<RowKind>(root, "Score", header, {layout.valueRight, rowTop, kGaugeDigit.x, kGaugeDigit.y});
  gauge->_scoreMax = BuildRow<RowKind>(root, "ScoreMax", header, {kMaxRight, rowTop, kGaugeDigit.x, kGaugeDigit.y});
  const Ui slash = root.Group("Slash");
  gauge->_slash = slash.Add<ScoreSlash>();
  gauge->_slash->_header = header;
  gauge->_slash->scoreMax = gauge->_scoreMax;
  gauge->_slash->_offsetRect = {0, layout.top - 1, 12, 14};
  gauge->_slash->_texture = slash.Add<ScreenTexture>();
  // The slash takes its design rectangle back from the texture when it starts, so the texture must
  // hold it too. The x of 0 is replaced on each redraw, as it depends on the maximum's digits.
  gauge->_slash->_texture->pixelInset = gauge->_slash->_offsetRect;
  return gauge;
}

}  // namespace
}  // namespace legacy_header

using namespace legacy_header;

Ref<Header> BuildLegacyHeader(Ui parent, const Ref<SoundBGM>& bgm, const Ref<Footer>& footer) {
  const Ui root = parent.Group("Header").Top().StretchX().Height(kHeight * ScreenSizeRatio());
  const auto header = root.Add<Header>();
  header->bgm = bgm;
  header->footer = footer;
  Scaled(root, "Base", "Images/Header/Base", {0, 0, 640, kHeight});

  const Ui base = Layer(root, "LvBase");
  const Ui needle = Layer(root, "LvGauge");
  // Creates the two objects that the lookups below find by name, so it has to come before them.
  Header::InitLevelTexture(base.Object().AddChild("Face"), needle.Object().AddChild("Needle"));
  const auto face = base.Add<LvBase>();
  face->_header = header;
  face->_texture = base.Object().FindChild("Face")->Get<ScreenTexture>();
  header->lvGauge = needle.Add<LvGauge>();
  header->lvGauge->_header = header;
  header->lvGauge->texture = needle.Object().FindChild("Needle")->Get<ScreenTexture>();
  const Ui level = Layer(root, "Level");
  level.Add<Level>();
  header->scoreLevel = level.Add<LvScore>();
  header->scoreLevel->_header = header;

  header->gaugeObj1 = BuildGauge<HitPointGauge, HitPointScore>(root, header, kGauges[0]);
  // With this flag the slash reads the maximum from `_hpGauge`, otherwise from `_gauge`. The flag
  // and the matching reference belong together, since the other one stays empty.
  header->gaugeObj1->_slash->_isHitPoint = true;
  header->gaugeObj1->_slash->_hpGauge = header->gaugeObj1;
  // Between the dial's rim and the gauge's name, clear of both.
  header->gaugeObj1->_healing = Scaled(header->gaugeObj1->Object(), "Healing", "Bars/Healing", kHealingMark)->Object();
  header->gaugeObj2 = BuildGauge<Gauge, Score>(root, header, kGauges[1]);
  header->gaugeObj3 = BuildGauge<Gauge, Score>(root, header, kGauges[2]);
  for (const auto& gauge : {Ref<Gauge>(header->gaugeObj2), header->gaugeObj3}) gauge->_slash->_gauge = gauge;

  Scaled(root, "ZeniCoin", "Theme/Zeni", {497, 14, 24, 24});
  Scaled(root, "KobanCoin", "Theme/Koban", {497, 52, 24, 24});
  header->scoreZeni = BuildRow<Score>(root, "ScoreZeni", header, {kPurseRight, 20, kPurseDigit.x, kPurseDigit.y});
  header->scoreKoban = BuildRow<Score>(root, "ScoreKoban", header, {kPurseRight, 64, kPurseDigit.x, kPurseDigit.y});
  return header;
}
