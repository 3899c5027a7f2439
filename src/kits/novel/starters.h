#pragma once

#include <string>

#include "engine/prelude.h"

namespace Novik {

class AdvEngine;

// Boots the engine when it wakes, and plays when the boot is over. A subclass says where the chapter comes from.
class EngineStarter : public Component {
 public:
  Ref<AdvEngine> engine;  // Else the scene's.
  bool isLoadOnAwake = true;
  bool isAutomaticPlay = false;
  std::string startScenario;  // A label; else the engine's.

  virtual void LoadEngine() = 0;
  void StartEngine() { Run(PlayWhenBooted()); }

 protected:
  AdvEngine& Engine();

 private:
  void OnWake() override;
  Sequence PlayWhenBooted();
};

// Starts a chapter that is built into the game.
class AdvEngineStarterApp : public EngineStarter {
 public:
  std::string excelPath;  // The chapter's address.
  std::string rootResourceDir = "Sample";

  void LoadEngine() override;
};

// A list of chapters to read again. What it starts is played in gallery mode.
class TitleView : public Component {
 public:
  Ref<AdvEngine> engine;
  Ref<SceneObject> mainGameView;
  std::string resourceFolder;

  void StartChapter(std::string chapterUrl, std::string startLabel);

 private:
  Sequence PlayWhenBooted(std::string startLabel);
};

}  // namespace Novik
