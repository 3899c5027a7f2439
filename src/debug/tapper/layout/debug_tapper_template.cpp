#include "debug/tapper/layout/debug_tapper_template.h"

#include "debug/tapper/debug_tap_starter.h"
#include "debug/tapper/default_debug_tapper.h"
#include "debug/tapper/tap_log_view.h"
#include "engine/assets/resources.h"
#include "engine/render/canvas.h"
#include "foundation/theme/theme.h"

namespace {

// Under the pages, which it must not take the taps of; in the band below the headers, where no screen has a control.
constexpr int kLogOrder = kAboveWebView - 1;
constexpr float kLogTop = 152;
constexpr TextStyle kLogLine = theme::kCaption.Sized(17).Colored(theme::kWashi).Aligned(Align::TopLeft).Plain();

}  // namespace

void BuildDebugTapperTemplate(SceneObject& parent) {
  const auto root = Ui(parent).Canvas("DebugTapper", Palvo::DebugTapper::kMarksOrder);
  const auto tapper = root.Add<Palvo::DefaultDebugTapper>();
  tapper->autoStartEnabled = true;
  tapper->markSprite = Resources::LoadSprite("Debug/TapMark");
  root.Add<DebugTapperController>();

  // It takes no taps, and the fingers pass through it.
  const auto window = root.Canvas("DebugUiTapLogCanvas", kLogOrder)
                          .Image("DebugUiTapLog", "Theme/PanelLacquer")
                          .Size(730, 200)
                          .Top(kLogTop)
                          .Tinted(colors::kWhite.WithAlpha(0.8f));
  window.Text("Caption", theme::kCaption.Sized(18).Colored(theme::kGold).Aligned(Align::Left), "タップ記録")
      .Size(200, 24)
      .Left(18)
      .Top(10);
  const auto log = window.Add<TapLogView>();
  log->tapper = tapper;
  log->text = window.Text("Lines", kLogLine).StretchX(18, 18).StretchY(36, 10);
}
