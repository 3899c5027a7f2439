#pragma once

#include "engine/prelude.h"

class AbDownloadController;
class PopUpController;
class WebRequestFactory;

// The controller and its driver, with nothing to see: all that the title needs to fetch the asset master.
Ref<AbDownloadController> BuildBundleDownloader(SceneObject& scene, const Ref<WebRequestFactory>& road);

// The tips, the read-out and the question of scene "Download".
void BuildDownloadScreen(SceneObject& scene, const Ref<AbDownloadController>& controller);

Ref<PopUpController> BuildConfirmationPopUp(SceneObject& parent);
