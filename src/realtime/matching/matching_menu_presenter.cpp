/*
 * Runs the matching room: it connects the chat and the ready button, seats participants as room
 * events arrive, and shows readiness and chat on their slots. `UpdateRoom` records participants by
 * id in `players`, and the handlers for readiness and chat look them up there, so they fail for an
 * id that no room event has brought. A slot is found either by group and place in the group, or by
 * one order number that runs through both teams.
 */
#include "realtime/matching/matching_menu_presenter.h"

#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/input_text_sender.h"
#include "battle/presentation/menu_manager.h"
#include "battle/rules/player.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/core/widgets/my_tween.h"
#include "realtime/chat/phrase_menu.h"
#include "realtime/link/catch_all.h"
#include "realtime/link/connection.h"
#include "realtime/matching/participant_information_display.h"

using NetworkData::InitPlayer;

namespace {

// Participants of any other group are counted and seated as blue.
constexpr int kRedGroup = 1;
constexpr float kMarkFadeSeconds = 1;
constexpr float kMessageFadeSeconds = 3;
constexpr float kSecondsBetweenLooks = 1;

// Fades the image out and in until it is no longer active in the scene. Progress is checked once a
// second, and a fade turns round only when alpha is exactly 0 or 1. With a fade of 3 seconds, the
// looks in between change nothing, and a full cycle takes about 6 seconds. `image` is taken by
// value because the coroutine outlives the call.
Sequence Blink(Ref<Image> image, float fadeSeconds) {
  bool fading = false;
  while (image->Object().IsActiveInScene()) {
    if (!std::exchange(fading, true)) MyTween::FadeAlpha(image->Object(), 0, fadeSeconds);
    co_await Seconds(kSecondsBetweenLooks);
    if (image->color.a == 0) MyTween::FadeAlpha(image->Object(), 1, fadeSeconds);
    if (image->color.a == 1) fading = false;
  }
}

}  // namespace

void MatchingRoom::SyncCountDown(int seconds) const { countdownTimer->StartCountDown(seconds); }

// Hiding the message and the button also ends their blinking, as the glowing mark is the button's
// child.
void MatchingRoom::OnEndMatchmaking() const {
  readyToBattleMessage->Object().SetActive(false);
  isReadyButton->Object().SetActive(false);
  countdownTimer->SyncCountDown(0);
}

Sequence MatchingRoom::FadeButton() const { return Blink(readyOnImage, kMarkFadeSeconds); }

Sequence MatchingRoom::FadeReadyToBattle() const { return Blink(readyToBattleMessage, kMessageFadeSeconds); }

// Uses the room's widgets, so they must be assigned before this runs.
void MatchingMenuPresenter::OnWake() {
  matchingChatMenu->Object().SetActive(false);
  LogAndRethrow({"[MatchingMenuPresenter] OnWake Exception: "}, [this] {
    connection = FindComponent<Connection>();
    // Leaves only the lambda: without a connection the chat gets no callback, but the countdown
    // and the ready button below are still set up.
    if (!connection) return;
    inputSender->callback = [link = connection](const std::string& text, bool isPrivate) {
      link->SendChatMessage(text, isPrivate);
    };
  });
  countdownTimer->Object().SetActive(false);
  isReadyButton->onClick.Add(this, &MatchingMenuPresenter::ReadyForBattle);
  isReadyButton->SetInteractable(false);
}

// Counts afresh from the event's list, so each event must name everyone present. A participant who
// is known already keeps the first record in `players`, while the slot gets the new one.
void MatchingMenuPresenter::UpdateRoom(const NetworkData::StartMatchmakingEvent& room) {
  matchingChatMenu->Object().SetActive(true);
  MenuManager::Instance()->HeaderMenu->SetTeamInfo(room.initGroups);
  MenuManager::Instance()->HeaderMenu->SetMatchingTimer();

  int redCount = 0;
  int blueCount = 0;
  for (const Shared<InitPlayer>& participant : room.initPlayers) {
    ++(participant->groupId == kRedGroup ? redCount : blueCount);
    ParticipantInformationDisplay& slot = SlotOf(*participant);
    slot.Object().SetActive(true);
    slot.SetParticipantData(participant);
    LogAndRethrow({"[MatchingMenuPresenter] UpdateRoom Exception: "},
                  [&] { players.try_emplace(participant->id, participant); });
    // Called with the counts so far, so the last participant's call decides. An event without
    // participants leaves the button as it was.
    UpdateReadyButtonStatus(room.matchTypeCode, redCount, blueCount);
    if (redCount + blueCount == 2 * kTeamSize) ShowReadyToBattleMessage();
  }
}

void MatchingMenuPresenter::UpdateReadyButtonStatus(std::string_view matchTypeCode, int redCount, int blueCount) {
  // For these two codes one participant in either team is enough. With any other code, 3 red and 0
  // blue cannot start, but 1 and 1 can.
  const bool oneTeamIsEnough = matchTypeCode == "personal" || matchTypeCode == "in_team_personal";
  const bool canStart = oneTeamIsEnough ? redCount > 0 || blueCount > 0 : redCount > 0 && blueCount > 0;
  isReadyButton->SetInteractable(canStart);
  if (!canStart) {
    if (pulse_) pulse_->Stop();
    // Empties the handle so that the glow can start again later. While it is set, further updates
    // do not start a second blink.
    pulse_.reset();
    readyOnImage->Object().SetActive(false);
  } else if (!pulse_) {
    // Must come before the blink starts, which ends at once on an inactive image.
    readyOnImage->Object().SetActive(true);
    pulse_ = Run(FadeButton());
  }
}

void MatchingMenuPresenter::ShowReadyToBattleMessage() {
  readyToBattleMessage->Object().SetActive(true);
  Run(FadeReadyToBattle());
}

// The button stays hidden afterwards, as later room updates change only whether it can be pressed.
void MatchingMenuPresenter::ReadyForBattle() {
  isReadyButton->Object().SetActive(false);
  readyOnImage->Object().SetActive(false);
  connection->RequestReady();
}

void MatchingMenuPresenter::UpdateMatchingStatus(const NetworkData::ReadyEvent& ready) {
  LogAndRethrow({"[MatchingMenuPresenter] Warning: UpdateMachingStatus Exception: ", Log::Level::Warning},
                [&] { SlotOf(Known(ready.playerId)).SetPlayerReady(); });
}

void MatchingMenuPresenter::SendChat(int playerId, const std::string& message, int groupId) {
  LogAndRethrow({"[MatchingMenuPresenter] Warning: SendChat Exception: ", Log::Level::Warning}, [&] {
    // The player's own record is needed too, even for a message to everyone. A message for one
    // group is dropped unless it is the player's own: a player in group 1 does not see one for
    // group 2.
    const int myGroupId = Known(Player::PlayerId()).groupId;
    if (groupId != kWorldChat && groupId != myGroupId) return;
    SlotOfOrder(GetPlayerOrderNumber(playerId)).ShowChat(message, groupId, myGroupId);
  });
}

// Throws if either id is unknown, and does not answer false.
bool MatchingMenuPresenter::IsSameGroup(int playerIdA, int playerIdB) const {
  return Known(playerIdA).groupId == Known(playerIdB).groupId;
}

// The reference points into the record that `players` shares, so it should not be kept beyond that
// entry.
const InitPlayer& MatchingMenuPresenter::Known(int playerId) const {
  const auto entry = players.find(playerId);
  if (entry == players.end()) throw Failure(fmt::format("Participant {} is not in the room", playerId));
  return *entry->second;
}

// With teams of 5, third place is number 3 in the red group and 3 + 5 = 8 in the other.
// `SlotOfOrder` reverses this.
int MatchingMenuPresenter::GetPlayerOrderNumber(int playerId) const {
  const InitPlayer& participant = Known(playerId);
  return participant.groupId == kRedGroup ? participant.groupOrder : participant.groupOrder + kTeamSize;
}

ParticipantInformationDisplay& MatchingMenuPresenter::SlotOf(const InitPlayer& participant) const {
  const auto& slots = participant.groupId == kRedGroup ? redParticipants : blueParticipants;
  // `groupOrder` counts from 1. A 0 wraps round to a huge index, so `at` throws for it just as for
  // a place beyond the team's size.
  return *slots.at(static_cast<std::size_t>(participant.groupOrder) - 1);
}

ParticipantInformationDisplay& MatchingMenuPresenter::SlotOfOrder(int orderNumber) const {
  const bool isRed = orderNumber <= kTeamSize;
  const auto& slots = isRed ? redParticipants : blueParticipants;
  // Number 8 is blue and gives index 8 - 6 = 2, the third slot; number 3 is red and gives 3 - 1 =
  // 2.
  return *slots.at(static_cast<std::size_t>(orderNumber - (isRed ? 1 : kTeamSize + 1)));
}
