/*
 * Boots the engine and starts the story once the boot is over, either from a component that wakes
 * with the scene or from a list of chapters. Both wait in a sequence until the engine's boot is no
 * longer pending.
 */
#include "kits/novel/starters.h"

#include "engine/scene/find.h"
#include "kits/novel/adv_engine.h"

namespace Novik {

AdvEngine& EngineStarter::Engine() {
  if (!engine) engine = FindComponent<AdvEngine>();
  return *engine;
}

void EngineStarter::OnWake() {
  if (isLoadOnAwake) LoadEngine();
}

// Never inside a wake, when the rest of the player may still be asleep.
Sequence EngineStarter::PlayWhenBooted() {
  co_await NextFrame();
  co_await Until([this] { return !Engine().IsBootPending(); });
  Engine().isGalleryMode = false;
  Engine().StartGame(startScenario.empty() ? Engine().StartScenarioLabel : startScenario);
}

void AdvEngineStarterApp::LoadEngine() {
  if (!startScenario.empty()) Engine().StartScenarioLabel = startScenario;
  Engine().files.LoadInitFileList(0);
  if (rootResourceDir.empty()) {
    Log::Error("Not set ResourceData");
    // Without a boot the engine stays pending, and automatic play is not begun.
    return;
  }
  Engine().Boot(excelPath, rootResourceDir);
  if (isAutomaticPlay) StartEngine();
}

void TitleView::StartChapter(std::string chapterUrl, std::string startLabel) {
  // Boot marks the engine as pending at once, so the wait below cannot mistake an earlier boot for
  // this one.
  engine->Boot(std::move(chapterUrl), resourceFolder);
  // Drops the wait of a chapter picked before, so only the latest pick starts.
  StopAllSequences();
  Run(PlayWhenBooted(std::move(startLabel)));
}

Sequence TitleView::PlayWhenBooted(std::string startLabel) {
  co_await Until([this] { return !engine->IsBootPending(); });
  engine->isGalleryMode = true;
  engine->StartGame(startLabel);
  mainGameView->SetActive(true);
  Object().SetActive(false);
}

}  // namespace Novik
