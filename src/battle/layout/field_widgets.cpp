/*
 * Builds the widgets that float over the field: the input countdown, the player's buttons with the
 * arrow tray, and the result menu. Each builder places its widgets first and then hands references
 * to the component that drives them, `Player` or `ResultMenuPresenter`, while the countdown goes
 * back to the caller. The player's widgets and the result menu's root start hidden, so nothing
 * here decides when they appear. Offsets are reckoned from the header and status menu heights, and
 * follow when those change.
 */
#include "battle/layout/field_widgets.h"

#include "battle/layout/screen_plan.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/sprite_number.h"
#include "battle/presentation/timers.h"
#include "battle/presentation/ui_count_down.h"
#include "battle/rules/player.h"
#include "engine/animation/animator.h"
#include "foundation/core/widgets/sprite_repository.h"
#include "foundation/theme/theme.h"

namespace {

using battle_plan::kHeaderHeight;
using battle_plan::kStatusMenuHeight;

// Shared by the job buttons and the arrow tray, so that the tray opens level with its button.
constexpr float kJobButtonsBottom = kStatusMenuHeight + 64;
constexpr int kArrowCount = 4;
constexpr int kDigits = 10;
constexpr int kBuddyBlastLooks = 4;

// The first sprites of a built-in sheet, in its order, for a component that picks one by its index.
std::vector<Sprite> SheetOf(std::string_view sheet, int count) {
  std::vector<Sprite> sprites;
  sprites.reserve(count);
  for (int index = 0; index < count; ++index) {
    // "Field/Digits" with a count of 10 gives "Field/Digits_0" to "Field/Digits_9", so the place
    // in the list equals the number in the name.
    sprites.push_back(SpriteRepository::GetSpriteFromSheet(fmt::format("{}_{}", sheet, index)));
  }
  return sprites;
}

// Unfolds to the right of its button.
Ref<Animator> AddUnfolding(Ui panel) {
  const auto state = [](std::string name, float from, float to) {
    constexpr float kSeconds = 0.2f;
    // The track finds its target by the child's name, so the panel needs a child called "Tray".
    return Animation{
        std::move(name), kSeconds, {{"Tray", Channel::ScaleX, {{0, from}, {kSeconds, to, Ease::CubicOut}}}}};
  };
  const auto animator = panel.Add<Animator>();
  // Holds the width at 0 until `isOpen` is set; playing "Close" at the start would flash the tray,
  // since it begins at full width.
  animator->AddState(state("Folded", 0, 0));
  animator->AddState(state("Open", 0, 1));
  animator->AddState(state("Close", 1, 0));
  animator->AddTransition("isOpen", true, "Open");
  animator->AddTransition("isOpen", false, "Close");
  return animator;
}

// Fills the player's lists by appending, so it should run once for each player.
void BuildArrowChoice(Ui canvas, const Ref<Player>& player) {
  auto panel = canvas.Group("SelectArrow").Size(500, 170).Left(112).Bottom(kJobButtonsBottom).Hidden();
  auto tray = panel.Image("Tray", "Theme/PanelLacquer").Size(500, 170).Left().Scaled(0, 1).Blocking();
  player->selectArrowExplainText =
      tray.Text("Explain", theme::kCaption.Colored(theme::kGoldLight), "矢を選んでください").Size(460, 32).Top(16);
  for (int arrow = 0; arrow < kArrowCount; ++arrow) {
    // Four slots of 112 with 26 at either end make up the tray's 500: they start at 26, 138, 250
    // and 362, and the last ends at 474.
    auto slot = tray.Group(fmt::format("Arrow{}", arrow)).Size(112, 112).Bottom(12).Left(26 + 112.0f * arrow);
    auto mark = slot.Image("Chosen", "Theme/Ring").Size(110, 110).Tinted(theme::kGoldLight);
    mark->SetEnabled(false);
    // Pushed in slot order, so a mark's index is the number its button passes to
    // `ChangeSelectArrow`.
    player->selectArrowImageList.push_back(mark);
    slot.ImageButton("Button", fmt::format("Field/Arrows/{}", arrow))
        .Size(112, 112)
        .OnClick(player, &Player::ChangeSelectArrow, arrow);
  }
  player->selectArrowAnimator = AddUnfolding(panel);
}

Ui BuildWinScenery(Ui menu) {
  auto scenery = menu.Group("Win");
  scenery.Solid("Shade", Color::Hex(0x3a1400, 0.55f));
  auto rays = scenery.Image("Rays", "Field/Rays").Size(1500, 1500).Tinted(theme::kGoldLight.WithAlpha(0.45f));
  constexpr float kTurnSeconds = 30;
  // A full turn in 30 seconds, 12 degrees a second; it ends at the angle it began with, so the
  // loop shows no jump.
  rays.Add<Animator>()->AddState({.name = "Turn",
                                  .length = kTurnSeconds,
                                  .tracks = {{"", Channel::Rotation, {{0, 0}, {kTurnSeconds, -360}}}},
                                  .loops = true});
  return scenery;
}

}  // namespace

// In the field's upper left corner, clear of the flick arrows over the user's figure also when the digit punches.
Ref<UICountDown> BuildInputCountDown(Ui canvas) {
  auto place = canvas.Group("InputCountDown").Size(124, 124).Left(84).Top(kHeaderHeight + 16);
  // The digit is a child of its own, so it can be scaled while the group keeps the place.
  auto digit = place.Image("Digit", "Field/Digits/0").Size(124, 124);
  digit.Add<SpriteNumber>()->sprites = SheetOf("Field/Digits", kDigits);
  return digit.Add<UICountDown>();
}

void BuildPlayerButtons(Ui canvas, const Ref<Player>& player) {
  auto buddy = canvas.ImageButton("BuddyBlast", "Field/Buddy/0").Right(2).Bottom(kStatusMenuHeight + 2).Hidden();
  // Object, button and image are three references to the same widget.
  player->buddyBlastObj = buddy.Object();
  player->buddyBlastButton = buddy;
  player->buddyBlastImage = buddy.Object().Get<Image>();
  player->buddyBlastImageList = SheetOf("Field/Buddy", kBuddyBlastLooks);

  const auto jobButton = [&canvas](std::string name, std::string_view picture) {
    // Both job buttons get the same place, so showing them together would stack one on the other.
    return canvas.ImageButton(std::move(name), picture).Size(112, 112).Left(2).Bottom(kJobButtonsBottom).Hidden();
  };
  player->changeGaugeStatusButton = jobButton("ChangeGaugeStatus", "Field/GaugeButton");
  player->selectArrowButton = jobButton("SelectArrowButton", "Field/ArrowButton");
  BuildArrowChoice(canvas, player);

  player->connectionProblemIcon = canvas.Image("ConnectionProblem", "Field/ConnectionProblem")
                                      .Size(96, 96)
                                      .Right(8)
                                      .Top(kHeaderHeight + 100)
                                      .Hidden();
}

void BuildResultMenu(SceneObject& parent) {
  auto root = Ui(parent).Canvas("ResultMenu", battle_plan::screen_order::kResultScenery).Hidden();
  const auto menu = root.Add<ResultMenuPresenter>();
  root.Area("Blocker");
  menu->winScenery = BuildWinScenery(root);
  menu->loseScenery = root.Solid("Lose", theme::kIndigo.WithAlpha(0.3f));
  Ui(*menu->loseScenery).Solid("Shade", theme::kShade);
  auto plate = theme::TitlePlate(root, "まもなく本陣へ帰還します", 520);
  // Over the dimmed status menu, clear of the banner's caption.
  plate.plate.Bottom(kStatusMenuHeight / 2);

  // The seconds until the return, on a pill under the plate.
  const auto pill = root.Image("TimeLeft", "Theme/Rounded").Size(150, 40).Tinted(theme::kLacquerDeep.WithAlpha(0.85f));
  // The pill is 40 high and sits 46 below the plate's bottom edge, which leaves a gap of 6.
  pill.Bottom(kStatusMenuHeight / 2 - 46);
  const auto count = pill.Text("Seconds", theme::kNumber.Sized(24).Colored(theme::kGoldLight)).Add<TimeCount>();
  // Taken from the presenter's own constant, so the count and the menu's time on screen cannot
  // drift apart.
  count->limitTime = ResultMenuPresenter::kShownSeconds;
  count->timer = true;
}
