#pragma once

#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/net/web_request_parameters.h"
#include "foundation/records/battle_events.h"
#include "story/tutorial/tutorial_script.h"

class BoxesManager;
class ChatMenuPresenter;
class DescriptionWindowController;
class FlickArrow;
class HeaderPresenter;
class MatchingBlocker;
class MatchingChatMenuPresenter;
class MenuManager;
class Player;
class PlayerModel;
class StageBuilder;
class StatusMenuPresenter;
class TutorialMatchingMenuPresenter;

// The scene "tutorial": asks the server for the new player's data, sets the room and the battle up from the fake
// messages, and plays the matching script and then the battle script. The battle part resumes at its checkpoints.
class TutorialController : public Component {
 public:
  static constexpr const char* kRequestPath = "/internal/tutorial2/api-group-battle/";
  static constexpr const char* kResultPage = "/tutorial2/result-group-battle";
  static constexpr const char* kRetryPage = "/tutorial2";

  // --- Scene links

  Ref<SceneObject> arrow;  // Points at the cell to tap.
  Ref<MatchingBlocker> blocker;
  Ref<DescriptionWindowController> dialogWindow;
  Ref<TutorialMatchingMenuPresenter> matchingMenu;
  Ref<StatusMenuPresenter> statusMenu;
  Ref<BoxesManager> boxes;
  Ref<ChatMenuPresenter> chatMenuPresenter;
  Ref<MatchingChatMenuPresenter> matchingChatMenuPresenter;
  Sprite defaultCard;    // Of the skill's cut-in.
  std::string matching;  // The two scripts.
  std::string battle;

  // --- Taken when the set-up runs

  Ref<StageBuilder> stageBuilder;
  Ref<MenuManager> manager;
  Ref<HeaderPresenter> header;
  Ref<FlickArrow> flicker;
  Ref<Player> playerController;
  Records<NetworkData::InitPlayer> players;  // The user first.
  Records<NetworkData::InitGroup> groups;
  Shared<NetworkData::StartMatchmakingEvent> matchmkingInfo;
  Sprite freeAvatar;  // The second look.

  // --- The resume decision

  bool hasPlayed = false;
  bool playFromMatching = true;
  bool needsResume = false;
  int startPoint = 0;

  // --- The script

  Tutorial tutorialFlowData;
  bool isMatchingTutorial = true;
  int startingEvent = 0;
  bool isClicked = false;
  bool isTapFree = false;  // A tap may advance the script.
  bool isSubsequentEventDone = false;
  bool isIndividualParserDone = false;
  bool isParsingDone = false;
  bool isTutorialDone = false;
  bool isShowingKurovane = false;
  bool isButtonPressed = false;

  void Clicked();
  void UserReady();
  void ShowingKurovane() { isShowingKurovane = true; }
  void HidingKurovane() { isShowingKurovane = false; }
  void UpdateReboon(int x, int y, int turn);

  // --- The phases (tutorial_controller.cpp)

  Sequence InitTutorial();
  Sequence ChangeAvatarByUrl(std::string url);
  Sequence PhaseController();
  Sequence InitPlayersMap();

  // --- The script (tutorial_executer.cpp)

  Sequence TutorialFileParser();
  void IndividualParser(bool isMatching);
  Sequence TutorialExecuter();

  // --- The steps (tutorial_steps.cpp)

  Sequence ShowSubsequentEvent(TutorialEventType waitFor);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  static void PlayBattleMusic();
  Sequence SendTutorialRequest();
  void OnTutorialReply(const WebReply& reply);
  void ShowRequestFailure();
  Sequence MatchingPart();
  Sequence BattlePart();
  Sequence KurovaneFalls();
  Sequence RunStep(TutorialEventType waitFor);

  Sequence WaitForText();
  Sequence CountDown();
  Sequence MovePhase();
  Sequence ArrowAt(int column, bool isFirstMove);
  Sequence Greeting();
  Sequence Attack();
  Sequence Skill();
  Sequence End();
  Sequence WaitShowPlayerReady();
  Sequence OpenPopUp();
  Sequence ClosePopUp();
  Sequence RepositionDialog();
  Ref<PlayerModel> User() const;
  Ref<PlayerModel> Kurovane() const;
};
