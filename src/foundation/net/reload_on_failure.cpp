/*
 * Adds the listeners for failure and refusal to a request that its scene depends on.
 */
#include "foundation/net/reload_on_failure.h"

#include "foundation/core/fade_manager.h"
#include "foundation/net/error_pop_up_controller.h"

namespace {

using Norvet::Common::FadeManager;

void LiftOverlay() { FadeManager::Instance()->Lift(); }

}  // namespace

void ReloadOnFailure(WebRequestParameters& request, const Ref<ErrorPopUpController>& popUp) {
  // Having a listener here also keeps WebRequestFactory::Fail from raising the retry overlay.
  request.wwwErrorCallBack.Add(popUp, [popUp] { ShowNetworkFailure(*popUp); });
  // Sets no text, because Refuse has put the server's message in the pop-up before it invokes
  // this.
  request.onRefused.Add(popUp, [popUp] {
    LiftOverlay();
    popUp->OfferReload();
  });
}

void ShowNetworkFailure(ErrorPopUpController& popUp) {
  LiftOverlay();
  popUp.ShowAndReload("通信に失敗しました。\n電波の良いところで通信してください。");
}
