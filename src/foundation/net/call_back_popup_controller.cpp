/*
 * Shows a message on request, and hides the whole object again when the close button is clicked.
 */
#include "foundation/net/call_back_popup_controller.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"

void CallBackPopupController::OnWake() { closeButton->onClick.Add(this, &CallBackPopupController::Hide); }

void CallBackPopupController::Show(std::string message) {
  Object().SetActive(true);
  messageText->SetText(std::move(message));
}
