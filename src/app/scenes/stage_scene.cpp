/*
 * Puts a live match together: the shared battle first, then the matching room, then one object
 * that carries the connection and its two sockets. References flow one way, from the finished
 * battle and room into the connection.
 */
#include "app/scenes/stage_scene.h"

#include "battle/layout/battle_scene.h"
#include "battle/presentation/menu_manager.h"
#include "foundation/net/error_pop_up_controller.h"
#include "realtime/chat/layout/chat_menus.h"
#include "realtime/link/connection.h"
#include "realtime/link/socket_component.h"
#include "realtime/matching/layout/matching_room.h"

namespace app {

void BuildStageScene(SceneObject& scene) {
  const BattleScene battle = BuildBattle(scene);
  battle.menus->MatchingMenu = BuildMatchingMenu(scene);

  SceneObject& link = scene.AddChild("Connection");
  const auto connection = link.Add<Connection>();
  connection->game_socket = link.Add<SocketComponent>();
  connection->chat_socket = link.Add<SocketComponent>();
  connection->connectionProblemIcon = battle.connectionProblemIcon;
  connection->errorPopUp = battle.menus->errorPopUp->Object();
  // Goes through the menu stored in battle.menus above, so the matching menu has to be built
  // before this line.
  connection->matchingChatMenuPresenter = battle.menus->MatchingMenu->matchingChatMenu;
  connection->chatMenuPresenter = BuildBattleChatMenu(scene);
}

}  // namespace app
