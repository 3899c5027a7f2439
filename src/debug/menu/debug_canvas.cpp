#include "debug/menu/debug_canvas.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/config/settings.h"
#include "foundation/core/scene_names.h"
#include "platform/preferences.h"

namespace {

std::string_view Shown(bool shown) { return shown ? "True" : "False"; }

}  // namespace

void DebugCanvas::OnStart() {
  debugButton->Object().SetActive(false);
  Hide();
}

void DebugCanvas::SetShown() {
  Log::Info("isShown {}", Shown(isShown));
  isShown = !isShown;
  Object().SetActive(isShown);
  Log::Info("isShown {}", Shown(isShown));
}

void BranchDisplay::OnWake() { Object().SetActive(!Settings::Instance()->isRelease()); }

void BranchDisplay::OnStart() { branchName->SetText(Prefs().GetString(kDomainPrefix)); }

void EmergencyButton::OnWake() {
  if (!button) return;
  const bool release = Settings::Instance()->isRelease();
  button->Object().SetActive(!release);
  if (!release) button->onClick.Add(this, &EmergencyButton::OnClickEmergency);
}

void EmergencyButton::OnClickEmergency() { Scenes().Load(scenes::kMain); }
