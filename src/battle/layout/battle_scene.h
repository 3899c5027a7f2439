#pragma once

#include "engine/prelude.h"

class MenuManager;
class Player;
class StageBuilder;
class StageUI;
class WebRequestFactory;

// What a scene wires its own parts to.
struct BattleScene {
  Ref<SceneObject> canvas;
  Ref<MenuManager> menus;
  Ref<Player> player;
  Ref<StageBuilder> stage;
  Ref<StageUI> stageUi;
  Ref<SceneObject> connectionProblemIcon;
  Ref<WebRequestFactory> road;
};

// All that a match and the tutorial share: cameras, field, participants, header, status menu and request road. The
// caller adds whoever answers the battle, the matching room and the chat menus.
BattleScene BuildBattle(SceneObject& scene);

// Every template of the battle, once per run.
void RegisterBattleTemplates();
