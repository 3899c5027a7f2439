/*
 * Both entry points instantiate one tapper template. The first keeps a static reference so that
 * the pause callback can destroy the tapper; the second keeps none, and the controller destroys
 * its own object instead, at once in a release build.
 */
#include "debug/tapper/debug_tap_starter.h"

#include "debug/tapper/default_debug_tapper.h"
#include "engine/assets/resources.h"
#include "foundation/config/settings.h"
#include "kits/debug_panel/debugger.h"

using DebugPanel::Debugger;

namespace Palvo::DebugTool {

void DebugTapStarter::StartDebugTap() { instance = Resources::Instantiate<DefaultDebugTapper>(kTemplate); }

void DebugTapStarter::OnApplicationPause(bool /*paused*/) {
  if (instance) instance->DestroyComponent();
  instance = nullptr;
}

}  // namespace Palvo::DebugTool

void DebugTapperController::StartDebugTap() { Resources::Instantiate(Palvo::DebugTool::DebugTapStarter::kTemplate); }

void DebugTapperController::OnWake() {
  if (Settings::Instance()->isRelease()) return Object().Destroy();
  // A soak test goes on through every scene that the taps lead to.
  Object().KeepAcrossScenes();
  if (const auto debugger = Debugger::Instance()) {
    debugger->HidePanel();
    debugger->SetTriggerEnabled(false);
  }
}

void DebugTapperController::OnApplicationPause(bool /*paused*/) {
  const auto debugger = Debugger::Instance();
  // Gives back the trigger that waking took away. A release build left it alone, so it is not
  // touched here either.
  if (debugger && !Settings::Instance()->isRelease()) debugger->SetTriggerEnabled(true);
  Object().Destroy();
}
