/*
 * Builds the overlay's canvas and hands its panel, spinner and progress text to the FadeManager,
 * which sizes, fades and fills them at run time.
 */
#include "engine/animation/animator.h"
#include "engine/ui/ui.h"
#include "foundation/core/fade_manager.h"
#include "foundation/theme/theme.h"

namespace Norvet::Common {
namespace {

constexpr float kSecondsPerTurn = 1.2f;
constexpr TextStyle kProgressStyle = theme::kCaption.Sized(24).Aligned(Align::Right);

// One full turn in 1.2 s, 300 degrees a second on average. The last key is the same angle as the
// first, so the loop has no visible jump.
Animation Spin() {
  return {.name = "Spin",
          .length = kSecondsPerTurn,
          .tracks = {{.channel = Channel::Rotation, .keys = {{0, 0}, {kSecondsPerTurn, -360}}}},
          .loops = true};
}

}  // namespace

void BuildCanvasFade(SceneObject& parent) {
  const auto canvas = Ui(parent).Canvas("CanvasFade", theme::order::kFade);
  const auto fade = canvas.Add<FadeManager>();
  // The size is only a start value; the manager fits the panel to the screen when it wakes.
  fade->fadePanel = canvas.Solid("FadePanel", colors::kBlack).Size(1, 1).Blocking();

  const auto corner = canvas.Group("Indicator").Size(96, 96).Right(48).Bottom(48);
  // Starts clear, as its opacity follows the panel's later.
  const auto spinner = corner.Image("Spinner", "Theme/Spinner").Tinted(colors::kWhite.WithAlpha(0));
  spinner.Add<Animator>()->AddState(Spin());
  fade->indicatorImg = spinner;

  const auto progress = canvas.Text("Progress", kProgressStyle).Size(520, 40).Right(164).Bottom(76);
  fade->progressObj = progress.Object();
  fade->progressText = progress;
}

}  // namespace Norvet::Common
