#pragma once

#include "engine/prelude.h"

class EquipmentController;
class WebRequestFactory;
class CallBackPopupController;

namespace gear {

// The equipment screen, hidden until its first state arrives, with its pop-ups; the controller, which starts it when
// it wakes, is placed last.
Ref<EquipmentController> BuildEquipmentScreen(SceneObject& scene, const Ref<WebRequestFactory>& road,
                                              const Ref<CallBackPopupController>& messages);

}  // namespace gear
