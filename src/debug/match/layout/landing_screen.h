#pragma once

#include "engine/prelude.h"

class LoginMenuPresenter;

// Scene "Landing": the debug match menu on lacquer, with its busy shade and its failure notice.
Ref<LoginMenuPresenter> BuildLandingScreen(SceneObject& scene);
