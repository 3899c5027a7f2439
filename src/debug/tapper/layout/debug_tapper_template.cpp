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
constexpr TextStyle kLogLine = theme::kCaption.Colored(theme::kWashi).Aligned(Align::TopLeft).Plain();
constexpr float kCaptionHeight = 36;
constexpr float kInset = 18;
// As tall as the newest lines, at the smallest size.
constexpr float kLinesHeight = TapLogView::kLines * theme::kSmallestText * kLogLine.lineHeight + 4;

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
                          .Size(730, kCaptionHeight + kLinesHeight + 10)
                          .Top(kLogTop)
                          .Tinted(colors::kWhite.WithAlpha(0.8f));
  window.Text("Caption", theme::kCaption.Colored(theme::kGold).Aligned(Align::Left), "タップ記録")
      .Size(200, 26)
      .Left(kInset)
      .Top(8);
  const auto log = window.Add<TapLogView>();
  log->tapper = tapper;
  log->text = window.Text("Lines", kLogLine).StretchX(kInset, kInset).Height(kLinesHeight).Top(kCaptionHeight);
}
