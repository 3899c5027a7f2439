#include "app/scenes/legacy_header_scene.h"

#include <nlohmann/json.hpp>

#include "foundation/core/shell_link.h"
#include "foundation/theme/theme.h"
#include "shell/bars/footer.h"
#include "shell/bars/layout/bars.h"
#include "shell/bars/legacy_header.h"
#include "sound/layout/sounds.h"

namespace app {
namespace {

// A player at ease, and one who has fallen and may not fight until the hit points are back.
std::string SampleRecord(bool isFightable) {
  Json record = {{"display_name", "/my/my"},
                 {"header_display", true},
                 {"footer_display", false},
                 {"bgm_type", 1},
                 {"fightable", isFightable ? "yes" : "no"},
                 {"level", isFightable ? 24 : 7},
                 {"exp", isFightable ? 1350 : 90},
                 {"next_exp", isFightable ? 2400 : 100},
                 {"gold", isFightable ? 128000 : 3500},
                 {"koban", isFightable ? 300 : 12},
                 {"hp", isFightable ? 860 : 0},
                 {"max_hp", 1200},
                 {"hp_cure_volume", 120},
                 {"hp_interval", 2},
                 {"gasoline", isFightable ? 64 : 100},
                 {"max_gasoline", 100},
                 {"gasoline_cure_volume", 1},
                 {"gasoline_interval", 3},
                 {"ep", isFightable ? 210 : 30},
                 {"max_ep", 300},
                 {"ep_cure_volume", 3},
                 {"ep_interval", 1}};
  return record.dump();
}

Sequence FeedOnTheNextFrame(Ref<legacy_header::Header> header, bool isFightable) {
  co_await NextFrame();
  header->SetDisplaySettingInfo(SampleRecord(isFightable));
}

}  // namespace

void BuildLegacyHeaderScene(SceneObject& scene) {
  const Ui screen = Ui(scene).Canvas("Screen", theme::order::kScreen);
  screen.Image("Backdrop", "Theme/Backdrop").Stretch();
  const auto music = BuildSoundBGM(scene);
  const auto effects = BuildSoundSE(scene);

  const Ui bars = Ui(scene).Canvas("Bars", theme::order::kBars);
  const auto footer = BuildFooter(bars, effects);
  footer->Object().SetActive(false);
  const auto header = BuildLegacyHeader(bars, music, footer);
  // The header has nothing to show before a record is read: its digit rows would stand alone as zeros.
  header->Object().SetActive(false);
  // Its parts set themselves up when they start, on the frame after they are shown, and a record read before that
  // would give way to their first values (the level 1, the gauges' own steps).
  const auto feed = [header](bool isFightable) {
    header->Object().SetActive(true);
    header->Run(FeedOnTheNextFrame(header, isFightable));
  };

  const Ui panel = screen.Image("Panel", "Theme/PanelWashi").Size(640, 520).Y(-40);
  theme::TitlePlate(panel, "旧式の上帯", 360).plate.Top(-30);
  panel
      .Text("About", theme::kInkBody.Aligned(Align::TopLeft),
            "いちばん古い上帯です。いまは本編で使われていません。記録を読ませると、位の針、ゼニとコバン、"
            "三つの回復する目盛りが動きます。")
      .StretchX(44, 44)
      .Top(70)
      .Height(170);
  const Ui buttons = panel.Group("Buttons").Bottom(150).Size(560, 84).Row(24);
  buttons.Button("Fightable", "出陣の記録", theme::kPrimary).OnClick(header, [feed] { feed(true); });
  buttons.Button("Resting", "療養の記録", theme::kSecondary).OnClick(header, [feed] { feed(false); });
  panel.Button("Back", "戻る", theme::kSmall).Bottom(40).OnClick(header, [] { ShellLink::ReturnToMain(""); });
}

}  // namespace app
