#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "engine/ui/ui.h"

// The look that all screens share: black lacquer, vermilion, gold trim and washi paper. The colours are those of
// content/art/palette.js.
namespace theme {

inline constexpr Color kLacquerDeep = Color::Hex(0x0b0809);
inline constexpr Color kLacquer = Color::Hex(0x171113);
inline constexpr Color kVermilionDeep = Color::Hex(0x7c1a12);
inline constexpr Color kVermilion = Color::Hex(0xc8321e);
inline constexpr Color kVermilionLight = Color::Hex(0xee6a3c);
inline constexpr Color kGoldDeep = Color::Hex(0x7d5a1c);
inline constexpr Color kGold = Color::Hex(0xd4a843);
inline constexpr Color kGoldLight = Color::Hex(0xf8e7a6);
inline constexpr Color kWashiDeep = Color::Hex(0xd6c39a);
inline constexpr Color kWashi = Color::Hex(0xf1e6cb);
inline constexpr Color kWashiLight = Color::Hex(0xfbf5e4);
inline constexpr Color kInk = Color::Hex(0x261c18);
inline constexpr Color kInkLight = Color::Hex(0x6b5a4a);
inline constexpr Color kIndigo = Color::Hex(0x27458a);
inline constexpr Color kIndigoLight = Color::Hex(0x5f8fd6);
inline constexpr Color kPineLight = Color::Hex(0x7da453);
inline constexpr Color kSakura = Color::Hex(0xf6b8c8);
inline constexpr Color kShade = kLacquerDeep.WithAlpha(0.72f);  // Behind a pop-up.

// The order of screen canvases, back to front.
namespace order {
inline constexpr int kScreen = 0;
inline constexpr int kBars = 100;
inline constexpr int kMenu = 200;
inline constexpr int kPopUp = kAboveWebView;
inline constexpr int kBusy = kAboveWebView + 100;
inline constexpr int kError = kAboveWebView + 200;
inline constexpr int kFade = kAboveWebView + 300;
inline constexpr int kOverFade = kAboveWebView + 400;
// The developer's tools, opened over whatever the player sees.
inline constexpr int kDebug = kAboveWebView + 500;
}  // namespace order

// No text is set smaller, once shrunk to fit: it is 10 px tall in the smallest phone window, 375 x 667.
inline constexpr float kSmallestText = 20;

// Text on lacquer, then text on washi.
inline constexpr TextStyle kBanner{
    .size = 64, .color = kGoldLight, .face = FontFace::Brush, .outlineWidth = 4, .outlineColor = kLacquerDeep};
inline constexpr TextStyle kHeading{.size = 30, .color = kGoldLight, .face = FontFace::Serif, .bold = true};
inline constexpr TextStyle kBody{.size = 26, .color = kWashi, .overflow = Overflow::WrapAndShrink, .lineHeight = 1.45f};
inline constexpr TextStyle kLabel{.size = 24, .color = kWashi};
inline constexpr TextStyle kCaption{.size = kSmallestText, .color = kWashiDeep};
inline constexpr TextStyle kNumber = kLabel.Bold().Colored(colors::kWhite).Outlined(2, kLacquerDeep);
inline constexpr TextStyle kInkBody = kBody.Colored(kInk);
inline constexpr TextStyle kInkLabel = kLabel.Colored(kInk);

inline constexpr TextStyle kButtonLabel = kHeading.Colored(kWashiLight).Outlined(2, kLacquerDeep.WithAlpha(0.6f));
inline constexpr ButtonStyle kPrimary{"Theme/ButtonPrimary", kButtonLabel};
inline constexpr ButtonStyle kSecondary{"Theme/ButtonSecondary", kButtonLabel};
inline constexpr ButtonStyle kGilded{"Theme/ButtonGold", kHeading.Colored(kInk)};
inline constexpr ButtonStyle kSmall{"Theme/ButtonSecondary", kButtonLabel.Sized(23), {168, 64}};
inline constexpr ButtonStyle kSmallPrimary{"Theme/ButtonPrimary", kButtonLabel.Sized(23), {168, 64}};
inline constexpr ButtonStyle kRound{"Theme/ButtonRound", kButtonLabel.Sized(24), {96, 96}};
inline constexpr ButtonStyle kTab{"Theme/TabOff", kButtonLabel.Sized(24), {160, 64}};

inline constexpr ToggleStyle kCheckBox{"Theme/CheckBox", "Theme/Check", kLabel.Aligned(Align::Left)};
inline constexpr ToggleStyle kTabToggle{"Theme/TabOff", "Theme/TabOn", kTab.label, kTab.size, true};
inline constexpr SliderStyle kGauge{"Theme/GaugeFrame", "Theme/GaugeFill"};
inline constexpr SliderStyle kSlider{"Theme/GaugeFrame", "Theme/GaugeFill", "Theme/Knob"};
inline constexpr FieldStyle kField{"Theme/Field", kInkLabel.Aligned(Align::Left).Plain(), {400, 68}, "Theme/ArrowDown"};

// A framed dialog over a shade that swallows taps. Show and hide `root`; fill `panel`.
struct ModalParts {
  Ui root;
  Ui panel;
  Ref<Text> title;  // On a plate across the frame's top edge, if it was asked for.
};
ModalParts Modal(Ui parent, std::string name, Vec2 size, std::optional<std::string> title = std::nullopt,
                 int sortOrder = order::kPopUp);

// The round cross at a panel's top-right corner.
Widget<Button> CloseButton(Ui panel);

// A round button that shows a picture.
Widget<Button> IconButton(Ui parent, std::string name, std::string_view spritePath, float diameter = 72);

// A heading on a plate.
struct PlateParts {
  Ui plate;
  Ref<Text> text;
};
PlateParts TitlePlate(Ui parent, std::string text, float width = 400);

// A turning ring of petals, for whatever takes a while.
Widget<Image> Spinner(Ui parent, float diameter = 96);

// A faint crest, so that a well or a list with little in it is not bare. Build it before what lies over it.
Widget<Image> Watermark(Ui parent, float diameter = 320);

}  // namespace theme
