#pragma once

#include "shell/bars/header_footer_manager.h"

class SoundBGM;
class SoundSE;
class Webview;

// The headers and footers of scene "Main", with their manager.
Ref<HeaderFooterManager> BuildBars(SceneObject& scene, const Ref<Webview>& webview, const Ref<SoundBGM>& bgm,
                                   const Ref<SoundSE>& sound);
