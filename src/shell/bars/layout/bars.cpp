#include "shell/bars/layout/bars.h"

Ref<HeaderFooterManager> BuildBars(SceneObject& scene, const Ref<Webview>&, const Ref<SoundBGM>&, const Ref<SoundSE>&) {
  return scene.AddChild("HeaderFooterManager").Add<HeaderFooterManager>();
}
