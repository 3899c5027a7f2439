#pragma once

#include "shell/pages/touch_screen_keyboard.h"

// The sheet on which chat is typed, over the bottom of the page.
Ref<TouchScreenKeyboard> BuildKeyboard(SceneObject& parent);
