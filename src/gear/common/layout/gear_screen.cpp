/*
 * Lays out the frame shared by the gear screens and builds the displays that stand in it.
 * BuildGearScreen stacks the areas from the header downwards, hangs the actions above the footer,
 * and returns the areas as a GearScreen. The other builders take one of those areas, or the whole
 * GearScreen, and return the component they have wired up. Hints, fading and the sliding picture
 * are kept up to date by watches on the state of other objects, so no caller has to report a
 * change.
 */
#include "gear/common/layout/gear_screen.h"

#include <cmath>
#include <functional>

#include "engine/render/canvas.h"
#include "engine/stream/stream.h"
#include "engine/tween/tween.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/carousel.h"
#include "gear/common/cost_display_controller.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/status_displays.h"

namespace gear {
namespace {

constexpr float kHeaderHeight = 130;
constexpr float kFooterHeight = 130;
constexpr float kInnerWidth = 726;
constexpr float kSideWidth = 210;
// Puts the picture's left edge on the left edge of the inner width. Positions count from the
// centre, so a picture narrower than 726 gets a negative x.
constexpr float kPictureX = (kPictureSize.x - kInnerWidth) / 2;
constexpr TextStyle kHint = theme::kLabel.Colored(theme::kWashiDeep).Aligned(Align::Left);
constexpr float kFaint = 0.4f;

constexpr float kStageHeight = 432;
constexpr float kNameBarHeight = 52;
constexpr float kTabsHeight = 58;
constexpr float kCarouselHeight = 60;
constexpr float kActionsHeight = 100;

constexpr float kCostHeight = 92;
// The player's rows leave room under the cost for their legend, which the side's 424 hold with the cost's 92.
constexpr float kLegendHeight = 24;
// The pitch includes the gap, so a player's row is 73 high and an item's 79. Four player rows take
// 4 * 77 - 4 = 304, and 328 with the legend's 24; four item rows take 4 * 83 - 4 = 328 without
// one. Either way the cost's 92 brings the side to 420.
constexpr float kPlayerStatPitch = 77;
constexpr float kItemStatPitch = 83;
constexpr float kRowGap = 4;
constexpr float kShareX = 48;  // Where a row's bracketed share begins, beside its sign.
constexpr float kRightMargin = 12;

enum class StatusOf { Player, OneItem };

void DrawLayer(Ui parent, AvatarDisplayController::Layer& layer, const std::string& name) {
  layer.mask = parent.Image(name + "Mask").Stretch();
  layer.display = parent.Image(name).Stretch();
}

Ui CostWell(Ui side, std::string name) {
  return side.Image(std::move(name), "Theme/PanelInset").Size(kSideWidth, kCostHeight).Top();
}

// Lines are 38 high, so two of them at 19 and -19 meet in the middle of the well, and a single one
// goes at 0.
Ref<Text> CostLine(Ui well, std::string name, std::string label, float y) {
  const Ui line = well.Group(std::move(name)).Height(38).Y(y);
  line.Text("Name", theme::kCaption.Aligned(Align::Left), std::move(label)).Width(102).Left(12);
  return line.Text("Value", theme::kNumber.Colored(theme::kGoldLight).Aligned(Align::Right))
      .Width(88)
      .Right(kRightMargin);
}

void DrawLegend(Ui panel, const StatusLegend& legend) {
  // Just above the first row, wherever the panel's top may be.
  const float rows = static_cast<float>(std::ssize(kStats)) * kPlayerStatPitch - kRowGap;
  // The two captions use the same left start and right margin as the texts in a player's row, so
  // each stands over its column. Change them together.
  const Ui line = panel.Group("Legend").Size(kSideWidth, kLegendHeight).Bottom(rows);
  line.Text("Part", theme::kCaption.Aligned(Align::Left), legend.part).Width(110).Left(kShareX);
  line.Text("Difference", theme::kCaption.Aligned(Align::Right), legend.difference).Width(60).Right(kRightMargin);
}

Ref<StatusDisplay> StatusRow(Ui panel, int index, StatusOf subject) {
  const bool isPlayer = subject == StatusOf::Player;
  const float pitch = isPlayer ? kPlayerStatPitch : kItemStatPitch;
  const float height = pitch - kRowGap;
  const Ui well = StatWell(panel, kStats[index], {kSideWidth, height}, isPlayer ? 46 : height);
  // Rows are stacked from the bottom, with the last stat at 0. Of four player rows, the first is
  // at 3 * 77 = 231 and ends at 304, where the legend begins.
  well.Bottom(static_cast<float>(std::ssize(kStats) - 1 - index) * pitch);

  const auto row = well.Add<StatusDisplay>();
  const auto large = theme::kNumber.Sized(30).Aligned(Align::Right);
  const auto total = well.Text("Total", large).Size(86, 44).Top(2).Right(kRightMargin);
  row->defaultWeaponStatus = total;
  if (isPlayer) {
    const auto small = theme::kLabel.Sized(21);
    row->currentWeaponStatus = well.Text("Part", small.Aligned(Align::Left)).Size(76, 28).Bottom(4).Left(kShareX);
    row->differenceWeaponStatus =
        well.Text("Difference", small.Bold().Aligned(Align::Right)).Size(72, 28).Bottom(4).Right(kRightMargin);
  } else {
    // An item has one value per stat. The total is still made, so that its field is set, but it
    // stays hidden and the part's value takes its place in the same large style. No difference
    // text is made.
    total.Hidden();
    row->currentWeaponStatus = well.Text("Part", large).Width(86).Right(kRightMargin);
  }
  // Comes last, when the row's texts are in place.
  row->Init();
  return row;
}

Ref<EquipmentStatusDisplayManager> BuildStatusRows(Ui side, StatusOf subject) {
  const Ui panel = side.Group("Status");
  const auto status = panel.Add<EquipmentStatusDisplayManager>();
  status->atkObj = StatusRow(panel, 0, subject);
  status->defObj = StatusRow(panel, 1, subject);
  status->spdObj = StatusRow(panel, 2, subject);
  status->emoObj = StatusRow(panel, 3, subject);
  return status;
}

// Whether the name bar names an item.
std::function<bool()> IsNamed(const GearScreen& screen) {
  // Holds its own reference to the text, not to the screen, so the test still works after the
  // GearScreen is gone. A text that is hidden or empty names nothing.
  return [shown = screen.itemName] { return shown->Object().IsActiveSelf() && !shown->GetText().empty(); };
}

// Slides the picture to the centre while the buttons are hidden, and back to its place on the left
// when they return.
void CentrePictureWhileHidden(const Ref<SceneObject>& buttons, const Ref<Image>& picture) {
  Watch(
      picture, [buttons] { return buttons->IsActiveSelf(); },
      [picture](bool shown) {
        const auto move = [picture](float x) { Ui(picture->Object()).X(x); };
        // Starts from where the picture is now, so a change halfway through a slide does not make
        // it jump.
        Tween::Value(picture, picture->Object().Anchoring().position.x, shown ? kPictureX : 0, move, {.time = 0.35f});
      });
}

}  // namespace

GearScreen BuildGearScreen(SceneObject& scene, std::string title, WithCarousel withCarousel) {
  const auto canvas = Ui(scene).Canvas("GearScreen", theme::order::kScreen);
  // The carousel turns a drag of 150 pixels into one world unit. With the same scale on the
  // canvas, the row keeps up with the finger.
  canvas->pixelsPerUnit = Carousel::kPixelsPerUnit;
  canvas.Image("Backdrop", "Theme/Backdrop").Stretch();

  float top = kHeaderHeight + 8;
  const auto below = [&top](Ui area, float height) {
    // Places the area at the current top and moves top on by its height, so the order of the calls
    // is the order on the screen. The stage starts at 138, the name bar at 138 + 432 = 570, and
    // the tabs, after an extra 4, at 626.
    return area.Height(height).Top(std::exchange(top, top + height));
  };

  const Ui stage = below(canvas.Group("Stage"), kStageHeight);
  // The side ends flush with the right of the inner width: its centre is at (726 - 210) / 2 = 258,
  // and half its width more gives 363, which is half of 726.
  const Ui side = stage.Group("Side").Size(kSideWidth, kPictureSize.y).Top().X((kInnerWidth - kSideWidth) / 2);
  const Ui alcove = stage.Image("Alcove", "Gear/Alcove").Size(kPictureSize).Top().X(kPictureX);
  // The group for the picture is made before the rim and the ribbon, so whatever is put into it
  // later still lies beneath them.
  const Ui picture = alcove.Group("Picture");
  alcove.Image("Rim", "Theme/Frame").Stretch(-2);
  const Ui ribbon = alcove.Image("Ribbon", "Theme/Ribbon").Size(236, 50).Top(-6).Left(-8);
  ribbon.Text("Title", theme::kButtonLabel.Sized(25), std::move(title)).StretchX(40, 40).StretchY(0, 4);

  const Ui nameBar = below(canvas.Image("NameBar", "Theme/PanelInset").Width(kInnerWidth), kNameBarHeight);
  const auto itemName = nameBar.Text("ItemName", theme::kHeading.Sized(27).Aligned(Align::Left)).StretchX(20, 330);
  top += 4;
  const Ui tabs = below(canvas.Group("Tabs").Width(kInnerWidth), kTabsHeight);

  // Takes top before the carousel moves it on, so the shelf lies behind the carousel and the list
  // alike. Below, it stops 230 above the bottom edge, where the actions begin.
  const Ui shelf =
      canvas.Solid("Shelf", theme::kLacquerDeep.WithAlpha(0.55f)).StretchY(top, kFooterHeight + kActionsHeight);
  shelf.Solid("Edge", theme::kGold).Height(2).Top();
  shelf.Solid("Edge", theme::kGoldDeep).Height(2).Bottom();
  const Ui carousel = canvas.Group("Kinds").Height(kCarouselHeight).Top(top);
  // Only a visible carousel takes up room: the list starts at 744 with it and at 684 without. The
  // area is made in both cases, so the returned field can be used either way.
  if (withCarousel == WithCarousel::Yes) top += kCarouselHeight;
  carousel.Object().SetActive(withCarousel == WithCarousel::Yes);

  const Ui list = canvas.Group("List").StretchY(top, kFooterHeight + kActionsHeight);
  const Ui actions = canvas.Group("Actions").Height(kActionsHeight).Bottom(kFooterHeight);
  return {canvas, stage, picture, side, nameBar, tabs, carousel, list, actions, itemName};
}

// The hint shares the name bar with the item's name, and the two take turns: it shows only while
// no item is named.
void HintWhileNothingIsNamed(const GearScreen& screen, std::string hint) {
  const Ref<Text> line = screen.nameBar.Text("Hint", kHint, std::move(hint)).StretchX(20, 20);
  Watch(line, IsNamed(screen), [line](bool isNamed) { line->Object().SetActive(!isNamed); });
}

void FaintWhileNothingIsNamed(const GearScreen& screen, SceneObject& faint) {
  const Ref<CanvasGroup> group = faint.Add<CanvasGroup>();
  // The group's alpha dims the object together with all that is in it.
  Watch(group, IsNamed(screen), [group](bool isNamed) { group->alpha = isNamed ? 1 : kFaint; });
}

Ref<AvatarDisplayController> BuildAvatarDisplay(Ui parent) {
  const Ui root = parent.Group("AvatarDisplay");
  const auto display = root.Add<AvatarDisplayController>();
  // The layers are drawn in the order they are made: the avatar over the background, and the frame
  // over both. The cover and the spinners follow, so the frame does not hide them.
  DrawLayer(root, display->background, "Background");
  DrawLayer(root, display->avatar, "Avatar");
  DrawLayer(root, display->frame, "Frame");

  display->avatar.cover = root.Solid("Cover", theme::kLacquerDeep.WithAlpha(0.3f)).Hidden();
  display->avatar.loading = theme::Spinner(root, 84).Hidden();
  // The two small spinners stand side by side, at 20 and 60 with a width of 36, so both can be
  // seen when background and frame load together.
  display->background.loading = theme::Spinner(root, 36).Left(20).Bottom(20).Hidden();
  display->frame.loading = theme::Spinner(root, 36).Left(60).Bottom(20).Hidden();
  return display;
}

Ref<FloatingButtonController> BuildFloatingButtons(const GearScreen& screen) {
  // The alcove is the picture group's parent. Buttons placed there move along when the picture
  // slides.
  const Ui alcove(*screen.picture.Object().Parent());
  // Behind the picture, so that whatever is there to tap comes first.
  const auto avatarButton = alcove.ImageButton("AvatarButton").Stretch();
  avatarButton.Object().SetSiblingIndex(0);
  // Starts off because the buttons start shown; the controller turns it on when it hides them. It
  // stands outside their group, or it would vanish with them and nothing could be tapped to bring
  // them back.
  avatarButton->SetEnabled(false);

  const Ui root = alcove.Group("FloatingButtons");
  const auto buttons = root.Add<FloatingButtonController>();
  buttons->avatarButton = avatarButton;
  buttons->hideStats = theme::IconButton(root, "HideStats", "Gear/Expand", 60).Top(12).Right(12);
  buttons->favoriteStatus =
      root.Text("Favorite", theme::kNumber.Sized(20).Aligned(Align::Left)).Size(220, 30).Left(20).Bottom(16);

  const auto sort = root.Button("Sort", "並替", theme::kSmall).Size(132, 58).Bottom(10).Right(12);
  sort.Image("Sign", "Gear/Sort").Size(30, 30).Left(18).Y(2);
  // Leaves 50 on the left for the sign, which reaches from 18 to 48.
  Ui(sort->label->Object()).StretchX(50, 16);
  buttons->sort = sort;

  // Watches the group that the controller switches on and off, and moves the whole alcove with its
  // rim and ribbon.
  CentrePictureWhileHidden(root, alcove.Object().Get<Image>());
  return buttons;
}

Ref<CostDisplayController> BuildCostDisplay(Ui side) {
  const Ui well = CostWell(side, "Cost");
  const auto display = well.Add<CostDisplayController>();
  display->equipmentCost = CostLine(well, "Parts", "装備コスト", 19);
  display->cardCost = CostLine(well, "Cards", "札コスト", -19);
  // Nothing is remembered yet, so both lines start as 0/0.
  display->Init();
  return display;
}

Ref<EquipmentStatusDisplayManager> BuildStatusDisplay(Ui side, const StatusLegend& legend) {
  const auto status = BuildStatusRows(side, StatusOf::Player);
  // The legend belongs to the rows' panel, so it is shown and hidden along with them.
  DrawLegend(Ui(status->Object()), legend);
  status->Reset();
  return status;
}

Ref<EquipmentStatusDisplayManager> BuildOneItemStatusDisplay(Ui side) {
  const auto status = BuildStatusRows(side, StatusOf::OneItem);
  // Here the cost is a single line without a limit. Its well belongs to the rows' panel, not to
  // the side, so hiding the status hides the cost as well.
  status->cost = CostLine(CostWell(Ui(status->Object()), "Cost"), "Item", "コスト", 0);
  status->Reset();
  return status;
}

}  // namespace gear
