#include "foundation/assets/pop_up_controller.h"

#include "engine/assets/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/core/scene_names.h"

Ref<PopUpController> PopUpController::Create() { return Resources::Instantiate<PopUpController>(kTemplate); }

void PopUpController::ShowAndReload(std::string message, std::function<void()> onYes) {
  Object().SetActive(true);
  confirmationText->SetText(std::move(message));
  YesButton->onClick.Add(this, std::move(onYes));
  NoButton->onClick.Add(this, &PopUpController::ToTitle);
  if (YesButton->label) YesButton->label->SetText("はい");
  if (NoButton->label) NoButton->label->SetText("いいえ");
}

void PopUpController::ToTitle() { Scenes().Load(scenes::kTitle); }
