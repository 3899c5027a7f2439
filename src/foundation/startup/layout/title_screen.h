#pragma once

#include "engine/prelude.h"

class CacheController;
class NoticeDisplayPanel;
class Starter;
class StartSound;
class WebRequestFactory;

// The pieces of the title that the scene still has to connect.
struct TitleScreen {
  Ref<Starter> starter;
  Ref<NoticeDisplayPanel> noticePanel;
  Ref<SceneObject> noticeArea;  // The rectangle for the panel's web view.
  Ref<CacheController> cacheController;
};

TitleScreen BuildTitleScreen(SceneObject& scene, const Ref<WebRequestFactory>& road, const Ref<StartSound>& sounds);
