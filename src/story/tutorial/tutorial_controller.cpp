/*
 * Runs the tutorial from waking to the result: it requests the data behind a fade, turns the reply
 * into players, groups and a map, then plays the matching part and the battle part as awaited
 * sequences. Two preferences, the part and the starting event, are read before either part begins
 * and rewritten along the way, so that a later run can resume. A failed request, an unusable reply
 * and a failed parse end in the same pop-up.
 */
#include "story/tutorial/tutorial_controller.h"

#include <nlohmann/json.hpp>

#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/input/input.h"
#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "foundation/assets/image_cache.h"
#include "foundation/config/settings.h"
#include "foundation/core/fade_manager.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/auth.h"
#include "foundation/net/error_pop_up_controller.h"
#include "foundation/net/www_utility.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/master.h"
#include "foundation/theme/theme.h"
#include "platform/preferences.h"
#include "realtime/chat/chat_button.h"
#include "realtime/chat/phrase_menu.h"
#include "sound/vexa_sound.h"
#include "story/tutorial/boxes_manager.h"
#include "story/tutorial/description_window_controller.h"
#include "story/tutorial/tutorial_matching_menu_presenter.h"
#include "story/tutorial/tutorial_prefs.h"
#include "story/tutorial/tutorial_starter.h"

using Norvet::Common::FadeManager;

namespace {

constexpr int kRequestTries = 5;
constexpr const char* kFailureMessage = "通信エラーが発生しました";
constexpr float kWakingFadeSeconds = 0.5f;
constexpr float kPartFadeSeconds = 2;
constexpr int kMatchingSeconds = 180;
constexpr int kBattleSeconds = 300;
constexpr float kBeforeBattleFadeIn = 2;
constexpr int kRow = 5;
constexpr int kTurnAfterTheFall = 2;

constexpr const char* kMatchingMusicPath = "Sounds/";
constexpr const char* kMatchingMusic = "bgm_01_mypage_prepro";
constexpr float kLoopStart = 17.679f;
constexpr float kLoopEnd = 88.267f;

// The checkpoints of the battle script, and where everyone stands at each.
struct Checkpoint {
  int firstId;  // Of the events that resume there.
  int userX;
  int guideX;
  bool guideHasFallen;
};
// Used for a battle that is not resumed, and for a resumed one whose saved event comes before the
// first checkpoint.
constexpr Checkpoint kFromTheStart{0, 5, 9, false};
// Latest first, because InitPlayersMap takes the first entry whose firstId is not above the saved
// event; in rising order, event 30 would stop at 12.
constexpr Checkpoint kCheckpoints[] = {{26, 9, 9, true}, {16, 7, 9, true}, {12, 7, 8, false}};

}  // namespace

void TutorialController::PlayBattleMusic() { VEXASound::PlayBGM(BGMNAmes::BGM_007_wars_Master, kLoopStart, kLoopEnd); }

// --- Waking and the request

void TutorialController::OnWake() {
  matchingMenu->HidePlayers();
  arrow->SetActive(false);
  playerController = FindComponent<Player>();
  // The time stays on the shared FadeManager; MatchingPart's fade-in sets none of its own, while
  // the later fades set two seconds first.
  FadeManager::Instance()->fadeTime = kWakingFadeSeconds;
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeOut);
}

void TutorialController::OnStart() {
  Player::PlayerId() = TutorialStarter::kPlayerId;
  const auto stageUi = StageUI::Instance();
  stageUi->isTutorial = true;
  // Both callbacks answer with JSON printed from TutorialStarter's records for the given cell.
  stageUi->preMoveInfo = [](int x, int y) { return JsonUtility::Print(TutorialStarter::PreMoveInfo(x, y)); };
  stageUi->moveInfo = [](int x, int y) { return JsonUtility::Print(TutorialStarter::MoveInfo(x, y)); };
  chatMenuPresenter->IsTutorial = true;
  matchingChatMenuPresenter->IsTutorial = true;
  ChatButton::Tutorial() = {
      .SendChatMessage = Guarded(this,
                                 [](const std::string& text, bool isPrivate) {
                                   TutorialMatchingMenuPresenter::Instance()->SendChatMessage(text, isPrivate);
                                 }),
      .mustShowGreetingArrow = [] { return BoxesManager::mustShowGreetingArrow(); },
  };
  tutorialFlowData = {};
  Run(SendTutorialRequest());
}

// The tap watch.
void TutorialController::OnUpdate() {
  // The text box clears isTapFree while it types and sets it two frames after the message is done,
  // so taps during typing do not set isClicked.
  if (isTapFree && Input::PointerPressed()) Clicked();
}

void TutorialController::Clicked() {
  isClicked = true;
  VEXASound::Play(SENames::se_01_tap_simple);
}

Sequence TutorialController::SendTutorialRequest() {
  platform::Fields form{{"device_id", Auth::Instance()->GetDeviceId()}};
  platform::Fields headers{{"User-Agent", Auth::Instance()->GetUserAgent()}};
  co_await WWWUtility::GetWWW(
      Settings::Instance()->GetURL(kRequestPath), std::move(form), std::move(headers),
      [this](const WebReply& reply) { OnTutorialReply(reply); }, kRequestTries);
}

void TutorialController::OnTutorialReply(const WebReply& reply) {
  if (!reply.error.empty()) {
    Log::Error("CAT ERROR 2: {}", reply.error);
    return ShowRequestFailure();
  }
  // InitTutorial reads its players, map and avatar URLs from TutorialStarter, so it runs only
  // after Init has accepted the body.
  if (!TutorialStarter::Init(reply.body)) {
    Log::Error("CAT ERROR 2: the reply cannot start the tutorial");
    return ShowRequestFailure();
  }
  Run(InitTutorial());
}

// Over the black of the fade, with a way back to the page that offers the tutorial again.
void TutorialController::ShowRequestFailure() {
  ShellLink::LoadPage() = kRetryPage;
  const auto popUp = ErrorPopUpController::Create();
  auto canvases = popUp->Object().GetAllInChildren<Canvas>(Search::IncludeHidden);
  if (const auto own = popUp->Object().Get<Canvas>()) canvases.push_back(own);
  // Adding one offset to all keeps the canvases in order among themselves; one at kError lands on
  // kOverFade.
  for (const auto& canvas : canvases) canvas->sortOrder += theme::order::kOverFade - theme::order::kError;
  popUp->ShowAndMyPage(kFailureMessage);
}

// --- The set-up

Sequence TutorialController::InitTutorial() {
  // Set for the normal end; ShowRequestFailure replaces it with the retry page if the parsing
  // below fails.
  ShellLink::LoadPage() = kResultPage;
  // This event supplies the players and groups of the battle, the next one the matching room and
  // the user's name.
  const auto end = JsonUtility::ParseNodeJS<NetworkData::EndMatchmakingEvent>(TutorialStarter::initTutorialPlayers());
  matchmkingInfo = JsonUtility::ParseNodeJS<NetworkData::StartMatchmakingEvent>(
      TutorialStarter::StartMatchmakingInfo(TutorialStarter::avatarURL()));
  co_await ChangeAvatarByUrl(TutorialStarter::avatarFreeURL());
  players = end->initPlayers;
  groups = end->initGroups;
  dialogWindow->SetUsername(matchmkingInfo->initPlayers[0]->name);

  co_await TutorialFileParser();
  // Leaves before the stage is built or the saved progress is read, so the preferences stay as
  // they were.
  if (!isParsingDone) co_return ShowRequestFailure();
  dialogWindow->Object().SetActive(false);

  stageBuilder = StageBuilder::Instance();
  // Not awaited here: the stage builds while the matching part plays, and BattlePart waits for
  // isInit.
  stageBuilder->Run(stageBuilder->IESetMapData(TutorialStarter::map()));
  manager = MenuManager::Instance();
  header = manager->HeaderMenu;
  flicker = FlickArrow::Instance();
  statusMenu->isTutorial = true;
  Player::Instance()->IsTutorial = true;
  co_await PhaseController();
}

// A look that does not come leaves the user in the first one.
Sequence TutorialController::ChangeAvatarByUrl(std::string url) {
  // The callbacks share ownership of both flags, which therefore outlive this sequence if a reply
  // comes after it has ended.
  const auto settled = std::make_shared<bool>(false);
  const auto failed = std::make_shared<bool>(false);
  // The sprite is returned before the picture has settled, so it is kept aside and becomes
  // freeAvatar only on success. The failure callback sets both flags, or the wait below would not
  // end.
  const Sprite picture = ImageCache::Instance()->FetchAvatarImage(
      ImageCache::ImageType::avatar, url, [settled] { *settled = true; },
      [settled, failed] { *settled = *failed = true; });
  co_await Until([settled] { return *settled; });
  if (*failed) {
    Log::Warning("[Tutorial] The second look could not be loaded from {}", url);
  } else {
    freeAvatar = picture;
  }
}

// --- The two parts

Sequence TutorialController::PhaseController() {
  // Read before MatchingPart overwrites them. With no saved part, or the matching part saved, play
  // starts in the matching room and nothing is resumed. With the battle part saved, event 0 starts
  // the battle afresh and event 14 resumes it.
  hasPlayed = Prefs().HasKey(tutorial_prefs::kTutorial);
  playFromMatching = !hasPlayed || Prefs().GetString(tutorial_prefs::kTutorial) == tutorial_prefs::kMatchingPart;
  startPoint = Prefs().GetInt(tutorial_prefs::kStartingEvent);
  needsResume = hasPlayed && !playFromMatching && startPoint != 0;
  header->InitTeamInfoTutorial();
  if (playFromMatching) co_await MatchingPart();
  co_await BattlePart();
}

Sequence TutorialController::MatchingPart() {
  matchingMenu->ShowPlayers();
  matchingMenu->UpdateRoomTutorialPlayer(*matchmkingInfo);
  matchingMenu->matchingChatMenu->Object().SetActive(true);
  VEXASound::PlayBGM(kMatchingMusicPath, kMatchingMusic, kLoopStart, kLoopEnd);
  // From here until the battle part is saved, a new run starts the matching room from its
  // beginning.
  Prefs().SetInt(tutorial_prefs::kStartingEvent, 0);
  Prefs().SetString(tutorial_prefs::kTutorial, tutorial_prefs::kMatchingPart);
  header->TimerSet(kMatchingSeconds);

  dialogWindow->Object().SetActive(true);
  isMatchingTutorial = true;
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
  co_await TutorialExecuter();
  co_await Until([this] { return isTutorialDone; });

  // The battle must start from event 0 when it follows the matching room; a resumed battle skips
  // this and keeps its saved event.
  Prefs().SetInt(tutorial_prefs::kStartingEvent, 0);
  FadeManager::Instance()->fadeTime = kPartFadeSeconds;
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeOut);
}

Sequence TutorialController::BattlePart() {
  Prefs().SetString(tutorial_prefs::kTutorial, tutorial_prefs::kBattlePart);
  // Taps during the set-up must not count as clicks for the script.
  isTapFree = false;
  matchingMenu->Object().SetActive(false);
  header->TimerSync(0);

  const auto gates = GameManager::Instance();
  gates->InitGroupsTutorial(groups);
  gates->SearchGates();
  gates->UpdateGroups(groups);
  header->SetTeamInfo(groups);

  dialogWindow->Object().SetActive(true);
  co_await Until([this] { return stageBuilder->isInit; });
  // Awaited before the fade-in starts, so the window is already at its new height when the battle
  // appears.
  co_await dialogWindow->ChangeDialogToShowPopUp();
  header->SetTimer(kBattleSeconds);
  // MatchingPart starts a two-second fade-out without waiting for it; this pause gives it time to
  // reach black before the fade-in.
  co_await Seconds(kBeforeBattleFadeIn);
  FadeManager::Instance()->fadeTime = kPartFadeSeconds;
  FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
  co_await InitPlayersMap();
  stageBuilder->Reveal();

  // BalloonPlacement polls this flag and stands the balloon on its line once it is false.
  isMatchingTutorial = false;
  co_await TutorialExecuter();
  co_await Until([this] { return isTutorialDone; });
  ResultMenuPresenter::Reload();
}

// --- Resuming

Sequence TutorialController::InitPlayersMap() {
  Checkpoint at = kFromTheStart;
  if (needsResume) {
    for (const Checkpoint& checkpoint : kCheckpoints) {
      // Event 14 passes over 26 and 16 and takes 12, which puts the user at 7 and the guide at 8,
      // still standing.
      if (startPoint < checkpoint.firstId) continue;
      at = checkpoint;
      break;
    }
    // The saved event moves back to the start of its stretch, 14 to 12 or 8 to 0, so that it
    // agrees with the positions set below.
    Prefs().SetInt(tutorial_prefs::kStartingEvent, at.firstId);
    if (at.firstId > 0) PlayBattleMusic();
  }
  // The order of the reply matters: the user comes first and the guide second, and both must be
  // there.
  players[0]->x = at.userX;
  players[1]->x = at.guideX;
  for (const auto& participant : players) participant->y = kRow;
  co_await playerController->InitPlayersTutorial(players);
  // Must follow InitPlayersTutorial, since Kurovane() looks the guide up among the player
  // controller's models. The fall is played again because the players have just been set up anew.
  if (at.guideHasFallen) co_await KurovaneFalls();
}

Sequence TutorialController::KurovaneFalls() {
  co_await Kurovane()->Die();
  UpdateReboon(0, 0, kTurnAfterTheFall);
}

// Only the turn selects the list; the two coordinates are ignored.
void TutorialController::UpdateReboon(int /*x*/, int /*y*/, int turn) {
  const auto sync = JsonUtility::ParseNodeJS<NetworkData::StartPhaseEvent>(TutorialStarter::SyncPlayers(turn));
  header->SetReboonListTutorial(sync->syncPlayers);
}

void TutorialController::UserReady() {
  isButtonPressed = true;
  matchingMenu->SetUserTutorialReady();
}

// Looked up at each call instead of being stored, by the same id that OnStart gives to
// Player::PlayerId().
Ref<PlayerModel> TutorialController::User() const { return playerController->Find(TutorialStarter::kPlayerId); }

Ref<PlayerModel> TutorialController::Kurovane() const { return playerController->Find(TutorialStarter::kGuideId); }
