/*
 * Builds the tutorial on the same battle as a real match, but with a matching room and a
 * controller of its own instead of a connection. The room's menu, the tutorial screen and the
 * blocker are made first; BindRoom then ties the room's buttons to them, and the last lines hand
 * everything to the controller. Both scripts are read while the scene is built.
 */
#include "app/scenes/tutorial_scene.h"

#include "battle/layout/battle_scene.h"
#include "battle/presentation/input_text_sender.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_menu_presenter.h"
#include "engine/assets/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "foundation/records/json_files.h"
#include "realtime/chat/layout/chat_menus.h"
#include "realtime/chat/phrase_menu.h"
#include "realtime/matching/character_information_pop_up.h"
#include "realtime/matching/layout/matching_room.h"
#include "realtime/matching/participant_information_display.h"
#include "story/tutorial/boxes_manager.h"
#include "story/tutorial/layout/tutorial_screen.h"
#include "story/tutorial/matching_blocker.h"
#include "story/tutorial/tutorial_controller.h"
#include "story/tutorial/tutorial_matching_menu_presenter.h"

namespace app {
namespace {

Ref<TutorialMatchingMenuPresenter> BuildTutorialMatchingMenu(SceneObject& scene) {
  const MatchingRoomParts room = BuildMatchingRoom(scene);
  const auto menu = room.root->Add<TutorialMatchingMenuPresenter>();
  // Copies the room's widgets into the MatchingRoom base of the presenter in one assignment; the
  // fields that the presenter adds itself are untouched and are filled below.
  static_cast<MatchingRoom&>(*menu) = room.widgets;
  menu->readyButtonImage = Resources::LoadSprite("Theme/ButtonPrimary");
  menu->readyButtonDisabledImage = Resources::LoadSprite("Theme/ButtonSecondary");
  // The first red place is the user's and the first blue one Kurovane's; BindRoom relies on the
  // same two places.
  menu->userChat = room.widgets.redParticipants.at(0)->chatText;
  menu->kurovaneChat = room.widgets.blueParticipants.at(0)->chatText;
  return menu;
}

// The button is looked up on the very object that carries the slot's display, not among its
// children.
Ref<Button> SlotButton(const Ref<ParticipantInformationDisplay>& slot) { return slot->Object().Get<Button>(); }

// The cross in the corner of the participant pop-up.
Ref<Button> CloseButtonOf(const CharacterInformationPopUp& popUp) {
  // Searches by object name, hidden buttons included, because the pop-up need not be open while
  // the scene is built. The first match wins, and a renamed button stops the build with a Failure
  // instead of leaving the script waiting for a press that can't come.
  for (const auto& button : popUp.Object().GetAllInChildren<Button>(Search::IncludeHidden)) {
    if (button->Object().name == "Close") return button;
  }
  throw Failure("The participant pop-up has no close button");
}

// The room's controls that the script waits for.
void BindRoom(const Ref<TutorialController>& controller, const Ref<TutorialMatchingMenuPresenter>& menu,
              const Ref<MatchingBlocker>& blocker, const Ref<BoxesManager>& boxes) {
  // One press of the ready button has three listeners: the script, the menu and the boxes.
  menu->isReadyButton->onClick.Add(controller, &TutorialController::UserReady);
  menu->isReadyButton->onClick.Add(menu, &TutorialMatchingMenuPresenter::SetButtonReady);
  menu->isReadyButton->onClick.Add(boxes, &BoxesManager::HideAllBoxes);

  const auto guide = menu->blueParticipants.at(0)->userInfo;
  blocker->player = SlotButton(menu->redParticipants.at(0));
  blocker->kurovane = SlotButton(menu->blueParticipants.at(0));
  // The same button gets a second listener further down: this one fills and shows the window, the
  // other tells the script that it is open. The close button below reports the opposite step.
  blocker->kurovane->onClick.Add(guide, &ShowPopUpInformation::ShowKurovaneOnWindow);
  // The guide's information names the skill of her right weapon and leaves its picture as the scene has it.
  guide->window->rightWeaponThumbnail->sprite = Resources::LoadSprite("Figures/GuideWeapon");
  blocker->kurovane->onClick.Add(controller, &TutorialController::ShowingKurovane);
  blocker->popUpCloseButton = CloseButtonOf(*guide->window);
  blocker->popUpCloseButton->onClick.Add(controller, &TutorialController::HidingKurovane);
  blocker->chatTabs = menu->matchingChatMenu->tabs;
}

// Nobody in the rehearsal reads the battle's chat line.
void SilenceBattleChat(const InputTextSender& sender) {
  // Field and button are both switched off, since either one left active would still respond to
  // the player.
  sender.field->SetInteractable(false);
  sender.btn->SetInteractable(false);
}

}  // namespace

void BuildTutorialScene(SceneObject& scene) {
  const BattleScene battle = BuildBattle(scene);
  const auto menu = BuildTutorialMatchingMenu(scene);
  battle.menus->TutorialMatchingMenu = menu;

  SceneObject& flow = scene.AddChild("TutorialController");
  const auto controller = flow.Add<TutorialController>();
  // The screen receives the controller before the controller's fields are set; several of those
  // fields are filled below from what the screen returns.
  const TutorialScreen screen = BuildTutorialScreen(scene, controller);
  const auto blocker = flow.Add<MatchingBlocker>();
  blocker->chatBlocker = screen.chatBlocker;
  // Needs the finished menu, the blocker and the screen's boxes, so it can't move above them. It
  // also fills the blocker's buttons, which are still unset until now.
  BindRoom(controller, menu, blocker, screen.boxes);

  controller->arrow = screen.arrow;
  controller->blocker = blocker;
  controller->dialogWindow = screen.dialogWindow;
  controller->matchingMenu = menu;
  controller->statusMenu = battle.menus->StatusMenu;
  SilenceBattleChat(*battle.menus->StatusMenu->inputSender);
  controller->boxes = screen.boxes;
  controller->chatMenuPresenter = BuildBattleChatMenu(scene);
  controller->matchingChatMenuPresenter = menu->matchingChatMenu;
  controller->defaultCard = Resources::LoadSprite("Figures/DefaultCard");
  controller->matching = JsonUtility::ReadResource("Tutorial/MatchingScript");
  controller->battle = JsonUtility::ReadResource("Tutorial/BattleScript");
}

}  // namespace app
