#include "debug/menu/layout/debug_menu.h"

#include "debug/menu/debug_canvas.h"
#include "debug/menu/debug_menu_on_off_handler.h"
#include "debug/menu/root_scene_debug_menu.h"
#include "debug/overlays/layout/performance_read_out.h"
#include "engine/stream/stream.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"
#include "foundation/theme/theme.h"

namespace {

// Over the logo, clear of the start button and the title's buttons below it.
constexpr Vec2 kMenuSize{690, 590};
constexpr float kMenuFromTop = 56;
constexpr ToggleStyle kServerTab{
    theme::kTabToggle.box, theme::kTabToggle.mark, theme::kTabToggle.label, {196, 64}, true};
constexpr ButtonStyle kSceneButton{theme::kSecondary.sprite, theme::kButtonLabel.Sized(22), {196, 70}};
constexpr TextStyle kMessage = theme::kLabel.Sized(22).Aligned(Align::Left);
constexpr TextStyle kReadOut = theme::kCaption.Colored(theme::kGoldLight).Aligned(Align::Left).Plain();

Ref<Toggle> ServerTab(Ui row, std::string name, std::string label, const Ref<ToggleGroup>& group) {
  const Ref<Toggle> toggle = row.Toggle(std::move(name), std::move(label), kServerTab);
  toggle->SetGroup(group);
  return toggle;
}

Ref<Button> SceneButton(Ui grid, std::string name, std::string label) {
  return grid.Button(std::move(name), std::move(label), kSceneButton);
}

// The read-outs: the stored server prefix and what the process uses, below the menu. It shows itself when asked.
Ref<DebugCanvas> BuildDebugCanvas(Ui canvas) {
  const auto strip = canvas.Image("DebugUiReadOuts", "Theme/PanelLacquer")
                         .Size(330, 150)
                         .Left(12)
                         .Top(kMenuFromTop + kMenuSize.y + 16);
  const auto debugCanvas = strip.Add<DebugCanvas>();
  const auto lines = strip.Group("Lines").Stretch(16).Column(4, Align::TopLeft);
  const auto prefix = lines.Group("Prefix").Size(290, 26);
  prefix.Text("Caption", kReadOut.Colored(theme::kGold), "接頭辞").Size(80, 26).Left(0);
  // The label itself stays empty while no prefix is stored; this says so in its place.
  const Ref<SceneObject> none =
      prefix.Text("None", kReadOut.Colored(theme::kInkLight), "未設定").Size(200, 26).Right(0);
  const auto branch = prefix.Text("Branch", kReadOut).Size(200, 26).Right(0).Add<BranchDisplay>();
  branch->branchName = branch->Object().Get<Text>();
  Watch(
      branch, [label = branch->branchName] { return label->GetText().empty(); },
      [none](bool empty) { none->SetActive(empty); });
  BuildPerformanceReadOut(lines);
  debugCanvas->debugButton = theme::CloseButton(strip).OnClick(debugCanvas, &DebugCanvas::SetShown);
  return debugCanvas;
}

}  // namespace

Ref<RootSceneDebugMenu> BuildRootSceneDebugMenu(SceneObject& scene, const Ref<WebRequestFactory>& road,
                                                const Ref<Button>& startButton) {
  const auto canvas = Ui(scene).Canvas("DebugUiCanvas", theme::order::kDebug);
  const auto panel = canvas.Image("DebugMenu", "Theme/PopUp").Size(kMenuSize).Top(kMenuFromTop).Blocking();
  const auto onOff = canvas.Add<DebugMenuOnOffHandler>();
  onOff->debugMenuCanvasObject = panel;
  panel.Hidden();
  theme::TitlePlate(panel, "デバッグメニュー", 360).plate.Top(-24);

  // On the canvas, so that it asks the build's own server at once although the panel starts hidden.
  const auto menu = canvas.Add<RootSceneDebugMenu>();
  menu->startGameButton = startButton;
  menu->webRequestFactory = road;
  panel.Text("ServerCaption", theme::kCaption, "接続先サーバー").Size(600, 30).Top(64);
  const auto servers = panel.Group("Servers").Size(620, 64).Top(100).Row(12);
  const auto group = servers.Add<ToggleGroup>();
  group->allowSwitchOff = true;
  menu->devToggle = ServerTab(servers, "Dev", "開発", group);
  menu->stage1Toggle = ServerTab(servers, "Stage1", "ステージ１", group);
  menu->stage2Toggle = ServerTab(servers, "Stage2", "ステージ２", group);

  const auto well = panel.Image("Message", "Theme/PanelInset").Size(620, 100).Top(180);
  menu->connectionMessage = well.Text("Text", kMessage, "サーバーを選んでください").Stretch(14);

  // Beneath the pages, like the other read-outs: drawn over one, it would take all of the page's taps.
  const auto debugCanvas = BuildDebugCanvas(canvas.Canvas("DebugUiReadOutsLayer", theme::order::kMenu));
  const auto grid = panel.Group("Scenes").Size(620, 240).Top(300).Grid(3, kSceneButton.size, {16, 14});
  menu->goToLandingSceneButton = SceneButton(grid, "Landing", "デバッグ対戦");
  menu->goToEffectCheckSceneButton = SceneButton(grid, "EffectCheck", "エフェクト確認");
  menu->goToEquipmentCheckSceneButton = SceneButton(grid, "Equipment", "装備");
  menu->goToPartsBuyCheckSceneButton = SceneButton(grid, "PartsBuy", "パーツ購入");
  menu->goToPartsShopCheckSceneButton = SceneButton(grid, "PartsShop", "パーツ売却");
  menu->goToLegacyHeaderSceneButton = SceneButton(grid, "LegacyHeader", "旧式の上帯");
  grid.Button("ReadOuts", "情報表示", kSceneButton).OnClick(debugCanvas, &DebugCanvas::SetShown);
  theme::CloseButton(panel).OnClick(onOff, &DebugMenuOnOffHandler::ToggleDebugMenu);
  return menu;
}
