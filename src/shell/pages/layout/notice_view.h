#pragma once

#include "shell/pages/simple_webview.h"

// A page host that starts when `well` is first shown, with its view just inside that rectangle.
Ref<SimpleWebview> BuildNoticeView(SceneObject& well);
