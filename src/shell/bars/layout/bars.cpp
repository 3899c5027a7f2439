/*
 * Puts both generations of bars on one canvas under a manager, or the renewal pair alone for a
 * scene without pages. Each bar is built before the bars and the manager that point to it are
 * linked. The manager gets its height rects last, from the finished bars.
 */
#include "shell/bars/layout/bars.h"

#include "foundation/theme/theme.h"
#include "shell/bars/footer.h"
#include "shell/bars/new_header.h"
#include "shell/bars/renewal_footer.h"
#include "shell/bars/renewal_header.h"

Ref<HeaderFooterManager> BuildBars(SceneObject& scene, const Ref<Webview>& webview, const Ref<SoundBGM>& bgm,
                                   const Ref<SoundSE>& sound) {
  const Ui canvas = Ui(scene).Canvas("Bars", theme::order::kBars);
  const auto manager = scene.AddChild("HeaderFooterManager").Add<HeaderFooterManager>();

  manager->_oldHeader = BuildNewHeader(canvas, bgm);
  manager->_oldHeader->_webview = webview;
  manager->_oldFooter = BuildFooter(canvas, sound);
  manager->_oldFooter->_header = manager->_oldHeader;
  manager->_oldFooter->_webview = webview;
  manager->_newHeader = BuildRenewalHeader(canvas, bgm);
  manager->_newHeader->_webview = webview;
  manager->_newFooter = BuildRenewalFooter(canvas);
  manager->_newFooter->_header = manager;
  manager->_newFooter->_webview = webview;

  // Heights are measured on these objects, so each must carry the anchors with the bar's share.
  // The older footer's own object spans the whole parent, hence its child "Bar".
  manager->oldHeaderRect = manager->_oldHeader->headerRect;
  manager->oldFooterRect = manager->_oldFooter->Object().FindChild("Bar");
  manager->newHeaderRect = manager->_newHeader->Object();
  manager->newFooterRect = manager->_newFooter->Object();
  return manager;
}

RenewalBars BuildRenewalBars(SceneObject& scene, const Ref<SoundBGM>& bgm) {
  const Ui canvas = Ui(scene).Canvas("Bars", theme::order::kBars);
  return {BuildRenewalHeader(canvas, bgm), BuildRenewalFooter(canvas)};
}
