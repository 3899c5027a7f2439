/*
 * Builds the debugger's screen: a canvas, a shade over it, and on the shade a frame with title,
 * options and close button. The debugger is added first, because the frame's parts are tied to it
 * as they are made.
 */
#include "kits/debug_panel/debugger.h"

namespace DebugPanel {
namespace {

constexpr Vec2 kPanelSize{560, 600};
constexpr float kEdge = 40;
constexpr float kTitleHeight = 60;
constexpr float kEntrySpacing = 20;

}  // namespace

Ref<Debugger> BuildDebugger(SceneObject& parent, std::string name, const Look& look) {
  const auto canvas = Ui(parent).Canvas(std::move(name), look.sortOrder);
  const auto debugger = canvas.Add<Debugger>();
  debugger->look = look;

  const auto shade = canvas.Solid("Shade", look.shade).Blocking();
  // The shade counts as the panel, so hiding it takes the frame inside it away too.
  debugger->panel = shade;
  const auto frame = shade.Image("Panel", look.panelSprite).Size(kPanelSize).Blocking();
  frame.Text("Title", look.title, "デバッガー").Height(kTitleHeight).StretchX(kEdge, kEdge).Top(kEdge);
  // The options start 40 + 60 + 20 = 120 below the frame's top, clear of the title.
  debugger->options = frame.Group("Options")
                          .StretchX(kEdge, kEdge)
                          .StretchY(kEdge + kTitleHeight + kEntrySpacing, kEdge + look.close.size.y + kEntrySpacing)
                          .Column(kEntrySpacing, Align::Center);
  frame.Button("Close", "閉じる", look.close).Bottom(kEdge).OnClick(debugger, &Debugger::HidePanel);
  return debugger;
}

}  // namespace DebugPanel
