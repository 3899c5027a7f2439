#pragma once

#include "shell/store/purchase.h"

// The object "Purchase", with the local store's confirmation dialog.
Ref<Purchase> BuildPurchase(SceneObject& scene);
