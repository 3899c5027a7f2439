#pragma once

#include "foundation/assets/cache_controller.h"
#include "foundation/startup/external_links.h"
#include "foundation/startup/hand_over.h"
#include "foundation/startup/notices.h"
#include "foundation/startup/start_checks.h"

// What opens over the title. Each begins hidden.

Ref<UpdateHandler> BuildUpdatePanels(SceneObject& scene);
Ref<MaintenanceHandler> BuildMaintenancePanel(SceneObject& scene, const Ref<ExternalLinks>& links);
// Its way out watches whether the start button has been enabled.
Ref<UserDataHandler> BuildAccountPanel(SceneObject& scene, const Ref<ExternalLinks>& links,
                                       const Ref<Button>& startButton);
Ref<SceneObject> BuildQuitPopUp(SceneObject& scene, const Ref<ExternalLinks>& links);

// The question, which holds the controller, and the word that it is done.
Ref<CacheController> BuildCachePopUps(SceneObject& scene);
Ref<GameContinueHandler> BuildHandOverPopUps(SceneObject& scene, const Ref<WebRequestFactory>& road);

struct NoticePanelParts {
  Ref<NoticeDisplayPanel> panel;
  Ref<SceneObject> pageArea;
};
NoticePanelParts BuildNoticePanel(SceneObject& scene);
Ref<NoticeListDisplay> BuildNoticeList(SceneObject& scene, const Ref<NoticeDisplayPanel>& panel);
