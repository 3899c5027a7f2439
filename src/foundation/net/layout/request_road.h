#pragma once

#include "foundation/net/call_back_popup_controller.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/web_request_factory.h"

// Where the retry overlay's second button leads.
enum class GiveUpTo { MyPage, Title };

// All that a scene needs to send API requests: the factory, with its `connMan` (and that one's `connectionPopup`) and
// its `errorPopUp`. A scene with a header adds it: `road->headerMan.Add(header, &RenewalHeader::SetHeader)`.
Ref<WebRequestFactory> BuildRequestRoad(SceneObject& scene, GiveUpTo giveUpTo = GiveUpTo::MyPage);

// The pop-ups on their own. Each brings its canvas, and shows nothing until it is told to.
Ref<ErrorPopUpController> BuildErrorPopUp(SceneObject& parent);
Ref<CallBackPopupController> BuildCallBackPopup(SceneObject& parent);
