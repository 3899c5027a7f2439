/*
 * Connects the debug tools to the game: it decides whether the build may have them, registers
 * their templates, places the debugger panel with its options and gives buttons their sound. The
 * tapper component sits on the debugger's own object, and its option starts it through
 * StartTapper.
 */
#include "debug/debug_tools.h"

#include "debug/debug_scenes.h"
#include "debug/overlays/debug_info_control.h"
#include "debug/overlays/layout/canvas_debug_info.h"
#include "debug/tapper/debug_tap_starter.h"
#include "debug/tapper/layout/debug_tapper_template.h"
#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "foundation/config/product_settings.h"
#include "foundation/theme/theme.h"
#include "kits/debug_panel/debugger.h"
#include "sound/shell_sounds.h"

using DebugPanel::Debugger;

namespace debug_tools {
namespace {

constexpr ButtonStyle kOption{theme::kSecondary.sprite, theme::kButtonLabel.Sized(26), {480, 84}};

// Sorted one above the debug order, so the panel is drawn over what uses that order itself.
DebugPanel::Look ThemedLook() {
  return {.panelSprite = "Theme/PopUp",
          .title = theme::kHeading.Sized(32),
          .option = kOption,
          .close = theme::kPrimary,
          .shade = theme::kShade,
          .sortOrder = theme::order::kDebug + 1};
}

void StartTapper() {
  // The panel is closed before the random taps begin.
  Debugger::Instance()->HidePanel();
  Palvo::DebugTool::DebugTapStarter::StartDebugTap();
}

}  // namespace

bool Allowed() { return ProductSettings::Current().buildType != BuildType::release; }

void RegisterTemplates() {
  Resources::RegisterTemplate(std::string(Palvo::DebugTool::DebugTapStarter::kTemplate), BuildDebugTapperTemplate);
  Resources::RegisterTemplate(std::string(Norvet::DebugInfo::Control::kTemplate), BuildCanvasDebugInfo);
}

void PlaceDebugger(SceneObject& scene) {
  // A later call stops here, so the options are not added twice.
  if (Debugger::Instance()) return;
  // Its name keeps the tapper's fingers off it.
  const auto debugger = BuildDebugger(scene, "DebugUiDebugger", ThemedLook());
  debugger->Object().Add<Palvo::DebugTool::DebugTapStarter>();
  debugger->AddOption("StartDebugTap", "ランダムタップ開始", StartTapper);
  // The lambda keeps its own reference, since it runs long after this function has returned.
  debugger->AddOption("Sample", "テスト部品の画面へ", [debugger] {
    debugger->HidePanel();
    Scenes().Load(debug_scenes::kSample);
  });
}

void AddButtonSounds(SceneObject& scene) {
  // Hidden buttons are included, so those shown later click too; buttons created after this call
  // are not reached.
  for (const auto& button : scene.GetAllInChildren<Button>(Search::IncludeHidden)) {
    button->onClick.Add(button, &SoundSE::PlayButtonSound);
  }
}

}  // namespace debug_tools
