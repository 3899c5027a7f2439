/*
 * Lays out the debug overlay as one canvas and wires its widgets into a Control. The Control and
 * the HeapInfo go onto the canvas object first; then three builders add the switches, the figures
 * and the messages, each storing what it makes in the Control's fields. Apart from the two
 * listeners added to the switches, nothing here runs after the build. The positions all derive
 * from the band's top and the button's size, so moving the band moves everything with it.
 */
#include "debug/overlays/layout/canvas_debug_info.h"

#include "debug/overlays/debug_info_control.h"
#include "debug/overlays/heap_info.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "foundation/theme/theme.h"

using Norvet::DebugInfo::Control;

namespace {

// Over every screen of the game but under its pages, which a read-out must never take the taps of.
constexpr int kOrder = kAboveWebView - 1;
// Everything sits in the band below the headers and above the battle's field and the matching room's slots, where
// no screen has a control.
constexpr float kEdge = 8;
constexpr float kBandTop = 152;
constexpr float kButtonSize = 64;
constexpr float kGap = 8;
// The switches stand in a strip beside their button, clear of the read-outs below them.
constexpr Vec2 kSwitchSize{196, 48};
constexpr float kSwitchesInset = 8;
// The read-outs begin under the button: 152 + 64 + 8 = 224. At a height of 160 they end at 384.
constexpr float kReadOutTop = kBandTop + kButtonSize + kGap;
constexpr float kReadOutInset = 14;
// Room for the five kept messages at the smallest size.
constexpr float kReadOutHeight = 160;
constexpr TextStyle kFigure = theme::kLabel.Sized(22)
                                  .Bold()
                                  .Colored(theme::kGoldLight)
                                  .Outlined(2, theme::kLacquerDeep)
                                  .Aligned(Align::Left)
                                  .Plain();
// The heap figure stands on a light plate, so it takes dark ink and no outline in place of gold on
// lacquer.
constexpr TextStyle kOnPlate = kFigure.Colored(theme::kInk).Outlined(0, theme::kInk);
constexpr ToggleStyle kSwitch{theme::kCheckBox.box, theme::kCheckBox.mark, theme::kCheckBox.label.Sized(22),
                              kSwitchSize};

void BuildSwitches(Ui canvas, Control& control) {
  control.btnCtrl = theme::IconButton(canvas, "DebugUiButton", "Theme/Info", kButtonSize).Left(kEdge).Top(kBandTop);
  // Wide enough for three switches, the two gaps between them and an inset at both ends: 3 * 196 +
  // 2 * 8 + 2 * 8 = 620. A fourth switch needs this sum changed too.
  const auto panel = canvas.Image("DebugUiSwitches", "Theme/PanelLacquer")
                         .Size(3 * kSwitchSize.x + 2 * kGap + 2 * kSwitchesInset, kButtonSize)
                         .Left(kEdge + kButtonSize + kGap)
                         .Top(kBandTop)
                         .Hidden();
  control.panelCtrl = panel;
  const auto row = panel.Group("Row").StretchX(kSwitchesInset, kSwitchesInset).StretchY().Row(kGap, Align::Left);
  // The order here must be that of Control::ToggleIndex, since the lines below and the Control
  // pick a switch by that index.
  control.toggles = {row.Toggle("BaseInfo", "基本情報", kSwitch), row.Toggle("Messages", "メッセージ", kSwitch),
                     row.Toggle("Heap", "ヒープ", kSwitch)};
  control.toggles[Control::kHeap]->SetOn(true);
  // Both switches share one handler and are told apart by the index bound here.
  control.toggles[Control::kBaseInfo]->onValueChanged.Add(&control, &Control::ToggleEvent, Control::kBaseInfo);
  control.toggles[Control::kMessages]->onValueChanged.Add(&control, &Control::ToggleEvent, Control::kMessages);
}

void BuildFigures(Ui canvas, Control& control) {
  const auto figures = canvas.Image("DebugUiFigures", "Theme/PanelLacquer")
                           .Size(340, kReadOutHeight)
                           .Left(kEdge)
                           .Top(kReadOutTop)
                           .Tinted(colors::kWhite.WithAlpha(0.85f));
  control.vexaObj = figures;
  // The inset leaves 160 - 2 * 14 = 132 in height; the three rows take 30 + 34 + 30 and two gaps
  // of 6, so 106.
  const auto column = figures.Group("Column").Stretch(kReadOutInset).Column(6, Align::TopLeft);
  // The dashes stand in until a first figure is written over them.
  control.text[Control::kFpsText] = column.Text("Fps", kFigure, "-- FPS").Height(30);
  const auto plate = column.Image("Heap", "Theme/Rounded").Size(300, 34).Tinted(theme::kPineLight);
  control.memoryUsageBg = plate;
  control.text[Control::kHeapText] = plate.Text("Figure", kOnPlate, "-- MB").StretchX(10, 10);
  control.text[Control::kScreenText] = column.Text("Screen", kFigure).Height(30);
}

void BuildMessages(Ui canvas, Control& control) {
  const auto window = canvas.Image("DebugUiMessages", "Theme/PanelLacquer")
                          .Size(386, kReadOutHeight)
                          .Right(kEdge)
                          .Top(kReadOutTop)
                          .Tinted(colors::kWhite.WithAlpha(0.85f));
  control.objMessage = window;
  control.txtMessage = window.Text("Text", theme::kCaption.Colored(theme::kWashi).Aligned(Align::TopLeft).Plain())
                           .Stretch(kReadOutInset);
}

}  // namespace

void BuildCanvasDebugInfo(SceneObject& parent) {
  const auto canvas = Ui(parent).Canvas("Canvas_DebugInfo", kOrder);
  // The builders write into this Control, so it has to exist before them; its widget references
  // are empty until they have run.
  const auto control = canvas.Add<Control>();
  canvas.Add<HeapInfo>();
  BuildSwitches(canvas, *control);
  BuildFigures(canvas, *control);
  BuildMessages(canvas, *control);
}
