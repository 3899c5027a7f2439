/*
 * Builds the widgets that screens have in common. Each builder hangs new objects under the parent
 * it is given and returns handles to them, so that the caller can place and fill them further.
 * Modal gets its heading from TitlePlate, CloseButton is an IconButton pinned to a corner, and
 * Spinner gets its motion from the Spin component.
 */
#include "foundation/theme/theme.h"

#include <cmath>

namespace theme {
namespace {

constexpr float kPlateHeight = 72;
constexpr float kPlateEnds = 56;
constexpr float kPlateAboveFrame = 26;
constexpr float kWidestModalPlate = 440;
constexpr float kCloseDiameter = 72;
constexpr float kCloseBeyondCorner = 16;
constexpr float kIconShare = 0.56f;

// Turns its object in real time, so that it goes on while the game is slowed.
class Spin : public Component {
  // Pinning by an edge has moved the pivot there; the turn is about the centre.
  void OnStart() override {
    // Moving the pivot alone would shift the picture, so the position makes up for it. With pivot
    // (1, 1) and size 96, the position changes by -48 on both axes.
    AnchoredRect rect = Object().Anchoring();
    rect.position += (Vec2(0.5f) - rect.pivot) * rect.sizeDelta;
    rect.pivot = Vec2(0.5f);
    Object().SetAnchoring(rect);
  }

  void OnUpdate() override {
    constexpr double kDegreesPerSecond = 300;
    // The angle comes from the clock and not from a running sum, so the frame rate does not change
    // the speed: one turn takes 1.2 seconds. The remainder is taken in double, before the number
    // grows large.
    Object().SetLocalRotation(Euler({0, 0, -std::fmod(Time::RealNow() * kDegreesPerSecond, 360.0)}));
  }
};

}  // namespace

ModalParts Modal(Ui parent, std::string name, Vec2 size, std::optional<std::string> title, int sortOrder) {
  const Ui root = parent.Canvas(std::move(name), sortOrder);
  root.Solid("Shade", kShade).Blocking();
  ModalParts parts{root, root.Image("Panel", "Theme/PopUp").Size(size).Blocking()};
  if (title) {
    // Room for a close button is kept at both ends, so the plate stays centred. A panel 500 wide
    // gets a plate of 356; from 584 on it is 440.
    const float width = std::min(kWidestModalPlate, size.x - 2 * kCloseDiameter);
    const PlateParts heading = TitlePlate(parts.panel, std::move(*title), width);
    heading.plate.Top(-kPlateAboveFrame);
    parts.title = heading.text;
  }
  return parts;
}

Widget<Button> CloseButton(Ui panel) {
  return IconButton(panel, "Close", "Theme/Close", kCloseDiameter).Top(-kCloseBeyondCorner).Right(-kCloseBeyondCorner);
}

Widget<Button> IconButton(Ui parent, std::string name, std::string_view spritePath, float diameter) {
  const auto button = parent.ImageButton(std::move(name), kRound.sprite).Size(Vec2(diameter));
  // At diameter 72 the inset is 15.84 on each side, which leaves about 40 for the icon.
  button.Image("Icon", spritePath).Stretch(diameter * (1 - kIconShare) / 2).KeepAspect();
  return button;
}

PlateParts TitlePlate(Ui parent, std::string text, float width) {
  const Ui plate = parent.Image("TitlePlate", "Theme/TitlePlate").Size(width, kPlateHeight);
  return {plate, plate.Text("Title", kHeading, std::move(text)).StretchX(kPlateEnds, kPlateEnds)};
}

Widget<Image> Spinner(Ui parent, float diameter) {
  const auto spinner = parent.Image("Spinner", "Theme/Spinner").Size(Vec2(diameter));
  spinner.Add<Spin>();
  return spinner;
}

Widget<Image> Watermark(Ui parent, float diameter) {
  return parent.Image("Crest", "Theme/Crest").Size(Vec2(diameter)).Tinted(colors::kWhite.WithAlpha(0.08f));
}

}  // namespace theme
