/*
 * Builds the older pair of bars: a header with a level dial, three gauges and two purses, and a
 * footer with a row of plaques. Digits are shown in fixed slots of one picture each, made hidden
 * here and handed to the score components. One NumberTextures on the header's root serves all
 * these components. The footer places its plaques by anchors computed from design pixels, so they
 * keep their share of the screen at other sizes.
 */
#include "foundation/theme/theme.h"
#include "shell/bars/footer.h"
#include "shell/bars/layout/anchoring.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/mini_gauge_recover.h"
#include "shell/bars/new_header.h"
#include "shell/bars/number_textures.h"

namespace {

constexpr Vec2 kLevelDigit{26, 36};
constexpr Vec2 kPurseDigit{20, 28};
constexpr Vec2 kPointDigit{14, 20};
constexpr int kPurseSlots = 8;
constexpr int kPointSlots = 9;  // "9999/9999"
constexpr float kDialSize = 118;

const TextStyle kMark =
    theme::kLabel.Sized(theme::kSmallestText).Colored(theme::kGoldLight).Bold().Outlined(2, theme::kLacquerDeep);

// Slots of one digit picture each, from the right end leftward: slot 0 is the rightmost.
std::vector<Ref<Image>> BuildSlotsFromRight(Ui row, int count, Vec2 size) {
  std::vector<Ref<Image>> slots;
  slots.reserve(count);
  for (int i = 0; i < count; ++i) {
    // Slot i lies i widths from the right end: with purse digits 20 wide, slot 2 is 40 away.
    // Hidden slots keep the row blank until a number is put in.
    slots.push_back(row.Image(fmt::format("Digit{}", i)).Right(static_cast<float>(i) * size.x).Size(size).Hidden());
  }
  return slots;
}

Ref<NewLvScore> BuildLevelDial(NewHeader& header, Ui root, const Ref<NumberTextures>& digits) {
  const Ui dial = root.Image("Dial", "Bars/LevelDial").Left(8).Top(6).Size(kDialSize, kDialSize);
  const auto level = dial.Add<NewLvScore>();
  level->textMan = digits;
  level->_header = header;
  level->levelGauge = dial.Image("Needle", "Bars/LevelNeedle").Stretch();
  dial.Text("Lv", kMark, "Lv").Y(42).Size(40, 20);
  // Three slots of 26 make 78, inside the dial's 118. Here slot 0 is the leftmost, the reverse of
  // the purse and gauge rows.
  const Ui number = dial.Group("Level").Y(10).Size(3 * kLevelDigit.x, kLevelDigit.y);
  for (int i = 0; i < 3; ++i) {
    level->display.push_back(
        number.Image(fmt::format("Digit{}", i)).Left(static_cast<float>(i) * kLevelDigit.x).Size(kLevelDigit).Hidden());
  }
  return level;
}

Ref<NewScore> BuildPurse(NewHeader& header, Ui root, std::string name, std::string_view coin, float top,
                         const Ref<NumberTextures>& digits) {
  const Ui purse = root.Image(std::move(name), "Theme/PanelInset").Right(10).Top(top).Size(250, 42);
  purse.Image("Coin", coin).Left(2).Size(40, 40);
  // Eight slots of 20 take 160 of the plate's 250; with the margin of 10 at the right, the row
  // starts at 80, clear of the coin that ends at 42.
  const Ui row = purse.Group("Digits").Right(10).Size(kPurseSlots * kPurseDigit.x, kPurseDigit.y);
  const auto score = row.Add<NewScore>();
  score->display = BuildSlotsFromRight(row, kPurseSlots, kPurseDigit);
  score->textMan = digits;
  score->_header = header;
  return score;
}

// `withHealing` is true for the hit points alone. The other gauges leave `healing` empty, so code
// that uses it must allow for that.
Ref<MiniGaugeRecover> BuildGauge(Ui column, std::string name, std::string label, Color fill,
                                 const Ref<NumberTextures>& digits, bool withHealing) {
  const Ui row = column.Group(std::move(name)).Size(340, 34);
  const auto gauge = row.Add<MiniGaugeRecover>();
  row.Text("Name", kMark, std::move(label)).Left(0).Size(32, 34);
  gauge->gauge = row.Slider("Gauge", theme::kGauge, fill).Left(34).Top(4).Size(150, 20);
  // The step bar lies directly under the gauge: in a row 34 high the gauge runs from 4 to 24 and
  // the step bar from 24 to 33.
  gauge->miniGauge = row.Slider("Step", theme::kGauge, theme::kPineLight).Left(40).Bottom(1).Size(138, 9);

  // Nine slots of 14 reach from 186 to 312, which leaves 4 before the recovering mark at 316.
  const Ui score = row.Group("Score").Left(186).Size(kPointSlots * kPointDigit.x, kPointDigit.y);
  gauge->scoreGauge = score.Add<StatScore>();
  gauge->scoreGauge->display = BuildSlotsFromRight(score, kPointSlots, kPointDigit);
  gauge->scoreGauge->textMan = digits;
  gauge->miniGaugeStart = row.Image("Recovering", "Bars/Recovering").Right(0).Size(24, 24);
  // The negative top lets the mark rise above its row, as it is 28 high and sits over the name's
  // end and the gauge's start.
  if (withHealing) gauge->healing = row.Image("Healing", "Bars/Healing").Left(14).Top(-6).Size(28, 28).Hidden();
  return gauge;
}

}  // namespace

Ref<NewHeader> BuildNewHeader(Ui parent, const Ref<SoundBGM>& bgm) {
  const Ui root = parent.Group("OldHeader");
  bars::AnchorTop(root, bars::kHeaderSpan);
  root.Image("Background", "Bars/OlderHeader").Stretch().Blocking();
  const auto header = root.Add<NewHeader>();
  header->bgm = bgm;
  // BuildBars hands this object to the manager as the older header's rect, so it must be the one
  // anchored above.
  header->headerRect = root.Object();
  const auto digits = root.Add<NumberTextures>();
  // Loaded once, then shared by the dial, the gauges and the purses.
  digits->LoadBuiltIn();

  header->lvScore = BuildLevelDial(*header, root, digits);
  // Three rows of 34 with two gaps of 4 fill the 110 exactly; a further row or a taller one needs
  // a new height.
  const Ui gauges = root.Group("Gauges").Left(134).Top(6).Size(340, 110).Column(4);
  header->hpScore = BuildGauge(gauges, "HP", "体", Color::Hex(0xe0452c), digits, true);
  header->emScore = BuildGauge(gauges, "EP", "気", theme::kGold, digits, false);
  header->stScore = BuildGauge(gauges, "Stamina", "行", theme::kIndigoLight, digits, false);
  header->scoreZeni = BuildPurse(*header, root, "Zeni", "Theme/Zeni", 12, digits);
  header->scoreKoban = BuildPurse(*header, root, "Koban", "Theme/Koban", 62, digits);
  return header;
}

namespace {

// A row of the table below; `action` is the Footer method that a click on the plaque calls.
struct Plaque {
  const char* name;
  const char* icon;
  const char* label;
  void (Footer::*action)();
};

// The order here is both the order on screen from the left and the index of each button in
// `Footer::footer`.
constexpr Plaque kPlaques[] = {
    {"MyPage", "Bars/Icon/MyPage", "マイページ", &Footer::LoadMyPage},
    {"Battle", "Bars/Icon/Battle", "合戦", &Footer::LoadGroupBattle},
    {"Equipment", "Bars/Icon/Equipment", "装備", &Footer::LoadEquipment},
    {"Tune", "Bars/Icon/Tune", "鍛冶", &Footer::LoadItemTune},
    {"Shop", "Bars/Icon/Shop", "商店", &Footer::LoadShop},
    {"Menu", "Bars/Icon/Menu", "メニュー", &Footer::LoadMenu},
    {"Chat", "Bars/Icon/Chat", "会話", &Footer::LoadChat},
};
constexpr float kPlaqueWidth = 100;
// One plaque and a gap of 6. With the margin, the seven plaques run from 4 to 4 + 6 * 106 + 100 =
// 740 design pixels, so an eighth needs narrower steps.
constexpr float kPlaqueStep = 106;
constexpr float kPlaqueMargin = 4;

const TextStyle kPlaqueName =
    theme::kLabel.Sized(theme::kSmallestText).Colored(theme::kWashiLight).Bold().Outlined(2, theme::kLacquerDeep);

}  // namespace

// The buttons are anchored to the screen, each spanning the footer's share of its height.
Ref<Footer> BuildFooter(Ui parent, const Ref<SoundSE>& sound) {
  const Ui root = parent.Group("OldFooter").Stretch();
  const auto footer = root.Add<Footer>();
  footer->_sound = sound;
  // BuildBars finds this child by its name to measure the footer. The plaques are its siblings,
  // not its children, so they carry the footer's span in their own anchors.
  const Ui bar = root.Image("Bar", "Bars/OlderFooter").Blocking();
  bars::AnchorBottom(bar, bars::kFooterSpan);
  float left = kPlaqueMargin;
  for (const Plaque& plaque : kPlaques) {
    const auto button = root.ImageButton(plaque.name, "Bars/Plaque").OnClick(footer, plaque.action);
    // Anchors are fractions of the parent, hence the division by the design width: the second
    // plaque runs from 110 to 210 design pixels.
    button.Object().SetAnchors({left / platform::kDesignSize.x, 0},
                               {(left + kPlaqueWidth) / platform::kDesignSize.x, bars::kFooterSpan});
    // The width comes from the anchors alone; the height is 12 less than the footer's share.
    button.Object().SetSizeDelta({0, -12});
    button.Image("Icon", plaque.icon).Top(12).Size(62, 62);
    // As wide as the plaque, so that the longest name, my page's, keeps the smallest size.
    button.Text("Label", kPlaqueName, plaque.label).Bottom(22).Size(kPlaqueWidth, 26);
    footer->footer.push_back(button);
    left += kPlaqueStep;
  }
  return footer;
}
