/*
 * Keeps a single debugger alive across scene loads through the static `instance`, and lets the
 * debug key turn its panel on and off.
 */
#include "kits/debug_panel/debugger.h"

#include "engine/input/input.h"

namespace DebugPanel {

void Debugger::OnWake() {
  if (instance && instance != this) return Object().Destroy();
  instance = this;
  Object().KeepAcrossScenes();
  HidePanel();
}

void Debugger::OnDestroy() {
  // A duplicate that destroys itself must not clear the pointer to the one that stays.
  if (instance == this) instance = nullptr;
}

void Debugger::OnUpdate() {
  if (!triggerEnabled_ || !Input::KeyPressed(Key::DebugPanel)) return;
  IsPanelShown() ? HidePanel() : ShowPanel();
}

void Debugger::AddOption(const std::string& name, std::string label, std::function<void()> action) {
  // Removed at once, so two entries never share the name.
  if (const auto old = options->FindChild(name)) old->DestroyNow();
  Ui(*options).Button(name, std::move(label), look.option).OnClick(this, std::move(action));
}

void Debugger::ShowPanel() { panel->SetActive(true); }
void Debugger::HidePanel() { panel->SetActive(false); }

}  // namespace DebugPanel
