#pragma once

#include "engine/prelude.h"

// The button that clears every cache.
class CacheController : public Component {
 public:
  // Deletes every image and bundle file, so that the next download fetches all, and asks the next web view to forget
  // its files too. Bundles in memory stay usable.
  static void ClearStoredFiles();

  Ref<SceneObject> cacheClearFinishedPopup;
  // The scene's way to open, hide and release the shared web view, which makes it forget now.
  Event<> resetWebView;

  void ClearCache();
};
