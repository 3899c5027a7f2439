#include "debug/menu/debug_menu_on_off_handler.h"

#include "engine/input/input.h"
#include "foundation/config/settings.h"

void DebugMenuOnOffHandler::OnStart() {
  if (Settings::Instance()->isRelease()) {
    debugMenuCanvasObject->SetActive(false);
    SetEnabled(false);
    return;
  }
  SetEnabled(true);
  JoinUpdateList();
}

// A pointer is one finger, so the gesture comes as its key.
void DebugMenuOnOffHandler::UpdateMe() {
  if (IsEnabled() && Input::KeyPressed(Key::DebugMenu)) ToggleDebugMenu();
}

void DebugMenuOnOffHandler::ToggleDebugMenu() {
  isDebugMenuOn = !isDebugMenuOn;
  debugMenuCanvasObject->SetActive(isDebugMenuOn);
}
