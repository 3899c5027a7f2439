#include "shell/pages/layout/leave_question.h"

#include "engine/ui/button.h"
#include "foundation/startup/layout/quit_question.h"
#include "shell/pages/system_overlay.h"

void AskToLeave(std::function<void()> leave) {
  SceneObject& holder = SceneObject::Create("LeaveQuestion");
  const QuitQuestion question = BuildQuitQuestion(holder);
  const auto overlay = question.root->Add<SystemOverlay>();
  const auto dismiss = [held = Ref<SceneObject>(holder)] { held->Destroy(); };
  overlay->onBack.Add(overlay, dismiss);
  question.no->onClick.Add(overlay, dismiss);
  question.yes->onClick.Add(overlay, [leave = std::move(leave), dismiss] {
    leave();
    dismiss();
  });
  question.root->SetActive(true);
}
