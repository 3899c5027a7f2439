#pragma once

#include "foundation/net/web_request_parameters.h"

class ErrorPopUpController;

// For the requests without which a scene cannot go on. Whatever goes wrong, the black overlay lifts and the pop-up's
// button reloads the scene.
void ReloadOnFailure(WebRequestParameters& request, const Ref<ErrorPopUpController>& popUp);

// What a failure of the network then shows.
void ShowNetworkFailure(ErrorPopUpController& popUp);
