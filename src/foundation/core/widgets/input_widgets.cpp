#include "foundation/core/widgets/input_widgets.h"

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "platform/preferences.h"

bool LongTap::Handles(PointerAction action) const {
  return action == PointerAction::Down || action == PointerAction::Up;
}

void LongTap::OnPointer(PointerAction action, const PointerData&) {
  StopAllSequences();
  if (action == PointerAction::Down) Run(AwaitHold());
}

Sequence LongTap::AwaitHold() {
  co_await Seconds(waitTime);
  OnLongTap.Invoke();
}

void EnduringInputField::OnWake() {
  const auto field = Object().Get<InputField>();
  if (auto stored = Prefs().GetString(playerPrefKey); !stored.empty()) field->SetText(std::move(stored));
  field->onValueChanged.Add(this, [this](const std::string& text) { Prefs().SetString(playerPrefKey, text); });
}

void GUITabController::TabContentsPair::SetTabInteractable(bool on) const {
  tab->SetInteractable(on);
  if (!optionals.selectedTab) return;
  optionals.selectedTab->SetActive(!on);
  tab->Object().SetActive(on);
}

void GUITabController::OnStart() {
  for (const auto& pair : tabContentsPairs) {
    pair.SetTabInteractable(!pair.contentBody->IsActiveSelf());
    pair.tab->onClick.Add(this, &GUITabController::Choose, pair);
  }
}

void GUITabController::Choose(const TabContentsPair& chosen) {
  for (const auto& pair : tabContentsPairs) pair.contentBody->SetActive(false);
  chosen.contentBody->SetActive(true);
  for (const auto& pair : tabContentsPairs) pair.SetTabInteractable(pair.tab != chosen.tab);
}
