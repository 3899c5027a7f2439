#include <nlohmann/json.hpp>

#include "battle/presentation/effect_factory.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/player.h"
#include "battle/rules/stage_builder.h"
#include "engine/base/error.h"
#include "engine/runtime.h"
#include "foundation/core/game_utility.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/shell_link.h"
#include "platform/preferences.h"
#include "realtime/chat/phrase_menu.h"
#include "realtime/link/connection.h"
#include "realtime/link/match_rejoin.h"
#include "realtime/matching/matching_menu_presenter.h"
#include "sound/vexa_sound.h"

using namespace NetworkData;

namespace {

// Both tracks loop over the same span, in seconds.
constexpr float kLoopStart = 17.679f;
constexpr float kLoopEnd = 88.267f;
constexpr float kRoomMusicFade = 3;
constexpr float kWarMusicFade = 1;

constexpr float kSecondsBeforeReveal = 1.5f;
constexpr float kSecondsBeforeStartGame = 1;
constexpr int kBeeps = 5;
constexpr float kSecondsBetweenBeeps = 1;
constexpr float kSecondsBeforeBeeps = 0.4f;
constexpr int kFramesBeforeFirstTurn = 30;
constexpr float kSecondsBeforeResult = 0.5f;

// The field is built from the rows of the map's cells; without them no match can be played.
bool HasCells(const Shared<Master::Map>& map) { return map && map->panelIds.HasItems() && map->panelIds[0].HasItems(); }

}  // namespace

Ref<SceneObject> Connection::ShowBanner(std::string_view name) {
  return EffectFactory::Instance()->PlayFullScreenEffectFromResources(fmt::format("ScreenAnimations/{}", name));
}

void Connection::OnRoomStatus(const SocketEvent& event) {
  const auto room = Accept<RoomStatusEvent>(event);
  if (!room) return;
  if (!HasCells(room->map)) {
    Log::Error("The room's map has no cells");
    return ShowLostConnection();
  }
  if (room->playerId != 0) Player::PlayerId() = room->playerId;
  stageBuilder->SetMapData(room->map);
  if (room->statusCode == "room_waiting") RequestMatchmaking();
  if (room->statusCode == "ingame_playing") RequestJoin();
}

void Connection::OnStartMatchimaking(const SocketEvent& event) {
  const auto room = Accept<StartMatchmakingEvent>(event);
  if (!room) return;
  if (!std::exchange(matchmakingstarted, true)) {
    VEXASound::PlayBGM("Sounds/", "bgm_01_mypage_prepro", kLoopStart, kLoopEnd);
    playerController->SetTeamID(room->initPlayers);
  }
  manager->MatchingMenu->UpdateRoom(*room);
  manager->MatchingMenu->SyncCountDown(room->matchSecondsLeft);
  isMatching = true;
  // Summed without a sign, so that no number from the server can overflow it.
  MatchEndTime = static_cast<int>(GameUtility::UnixTime() + static_cast<unsigned>(room->matchSecondsLeft));
}

void Connection::OnReady(const SocketEvent& event) {
  if (const auto ready = Accept<ReadyEvent>(event)) manager->MatchingMenu->UpdateMatchingStatus(*ready);
}

// Read as it comes, so that a message that cannot be read is refused here and not after the room has faded.
void Connection::OnEndMatchimaking(const SocketEvent& event) {
  Run(IEOnEndMatchimaking(JsonUtility::ParseNodeJS<EndMatchmakingEvent>(event.data)));
}

Sequence Connection::IEOnEndMatchimaking(Shared<EndMatchmakingEvent> match) {
  manager->MatchingMenu->OnEndMatchmaking();
  MatchRejoin::SetCurrentMatch(Player::DeviceId(), Player::RoomHashKey(), MatchEndTime);
  co_await Until([this] { return stageBuilder->isInit; });

  VEXASound::StopBGM(kRoomMusicFade);
  isMatching = false;
  manager->MatchingMenu->FadeOut();
  matchingChatMenuPresenter->FadeOut();
  manager->HeaderMenu->SetGameTimer();
  co_await Seconds(kSecondsBeforeReveal);

  stageBuilder->Reveal();
  chatMenuPresenter->Object().SetActive(true);
  co_await NextFrame();

  if (CheckApiResultError(*match)) co_return;
  GameManager::Instance()->InitGroups(match->initGroups);
  manager->HeaderMenu->SetTeamInfo(match->initGroups);
  // A client that returns to a running match has seen no matching room to learn its team from.
  playerController->SetTeamID(match->initPlayers);
  co_await playerController->InitPlayers(match->initPlayers);
  co_await Seconds(kSecondsBeforeStartGame);

  VexaMainCam::Instance()->ReturnToDefault();
  RequestStartGame();
}

void Connection::OnStartGameCountdown(const SocketEvent& event) {
  const auto countdown = Accept<EndGameCountdownEvent>(event);
  if (!countdown) return;
  manager->HeaderMenu->SetTimer(countdown->gameSecondsLeft);
  Run(VEXASound::PlayRepeating(SENames::se_47_count_down, kBeeps, kSecondsBetweenBeeps, kSecondsBeforeBeeps));
  countBanner_ = ShowBanner("CountAnimation");
}

void Connection::OnEndGameCountdown(const SocketEvent& event) {
  const auto countdown = Accept<EndGameCountdownEvent>(event);
  if (!countdown) return;
  VEXASound::repeatCount() = 0;
  manager->HeaderMenu->TimerStart(countdown->gameSecondsLeft);
  VEXASound::Mute(Prefs().GetInt(prefs::kMute) == 1);
  VEXASound::Play(SENames::se_22_open_war);
  VEXASound::PlayBGM(BGMNAmes::BGM_007_wars_Master, kLoopStart, kLoopEnd);
  ShowBanner("StartAnimation");
  Run(StartTheFirstTurn());
}

Sequence Connection::StartTheFirstTurn() {
  co_await Frames(kFramesBeforeFirstTurn);
  VexaMainCam::Instance()->ReturnToDefault();
  RequestStartPhase();
}

void Connection::OnEndGame(const SocketEvent& event) {
  MatchRejoin::EndMatch();
  Log::Info("finish!!{}", JsonUtility::Print(event.data));
  connectionProblemIcon->SetActive(false);
  manager->HeaderMenu->TimerHide();
  Shared<EndGameEvent> result;
  try {
    result = Accept<EndGameEvent>(event);
  } catch (const engine::Failure& failure) {
    // The game is over all the same: rather than a field where nothing moves any more, the player is led back.
    Log::Error("The end of the game could not be read: {}", failure.what());
    return ShowLostConnection();
  }
  if (!result) return;
  // The match may end while the player still chooses: nothing of the choice stays under the result.
  if (Turns().clientPhase == GroupBattlePhase::StartCountdown) CloseInput();
  // Nor does the start's count, when the match ends before it has run out.
  if (countBanner_) countBanner_->Destroy();
  Turns().clientPhase = GroupBattlePhase::EndGame;
  VEXASound::StopBGM(kWarMusicFade);
  VEXASound::Play(SENames::jingle_04_war_end);
  ShowBanner("EndAnimation");
  Later(kSecondsBeforeResult, [this, result] { OpenResult(*result); });
}

void Connection::OpenResult(const EndGameEvent& result) {
  ShellLink::LoadPage() = result.redirectUri;
  const Ref<ResultMenuPresenter> menu = manager->ResultMenu();
  if (!menu) return Log::Error("Error Menu Null");
  menu->openresult(result.winnerId, false, false, Guarded(this, [this] { RequestHubraTag(); }));
}

void Connection::OnDisplayStatusChange(const SocketEvent& event) {
  const auto change = JsonUtility::ParseNodeJS<StatusChange>(event.data);
  for (const std::string& line : change->statusChangeLogs) {
    if (!line.empty()) Log::Info(line);
  }
}
