#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/base_menu_presenter.h"
#include "foundation/records/battle_events.h"

class AllTimeCountDown;
class Connection;
class InputTextSender;
class MatchingChatMenuPresenter;
class ParticipantInformationDisplay;

// The widgets of a matching room. The real room's presenter and the tutorial's both derive from it.
struct MatchingRoom {
  static constexpr int kTeamSize = 5;

  std::vector<Ref<ParticipantInformationDisplay>> redParticipants;  // Group 1, by `groupOrder`.
  std::vector<Ref<ParticipantInformationDisplay>> blueParticipants;
  Ref<SceneObject> matchingPlayers;  // Holds all slots.
  Ref<AllTimeCountDown> countdownTimer;
  Ref<MatchingChatMenuPresenter> matchingChatMenu;
  Ref<Button> isReadyButton;
  Ref<Image> readyOnImage;
  Ref<Image> readyToBattleMessage;
  Ref<InputTextSender> inputSender;

  // Shows the countdown, running from `seconds`.
  void SyncCountDown(int seconds) const;
  void OnEndMatchmaking() const;

  // Both fade their image out and in until it is hidden. Run them on the presenter.
  Sequence FadeButton() const;
  Sequence FadeReadyToBattle() const;
};

// The room in which the participants gather. The realtime client tells it what the server says.
class MatchingMenuPresenter : public BaseMenuPresenter<MatchingMenuPresenter>, public MatchingRoom {
 public:
  // Places everyone listed. A slot is never emptied.
  void UpdateRoom(const NetworkData::StartMatchmakingEvent& room);
  void UpdateMatchingStatus(const NetworkData::ReadyEvent& ready);
  void ReadyForBattle();

  // These two throw for a participant that the room has not seen.
  void SendChat(int playerId, const std::string& message, int groupId);
  bool IsSameGroup(int playerIdA, int playerIdB) const;
  // 1 to 5 in group 1, 6 to 10 in the other.
  int GetPlayerOrderNumber(int playerId) const;

 private:
  void OnWake() override;
  void UpdateReadyButtonStatus(std::string_view matchTypeCode, int redCount, int blueCount);
  void ShowReadyToBattleMessage();
  const NetworkData::InitPlayer& Known(int playerId) const;
  ParticipantInformationDisplay& SlotOf(const NetworkData::InitPlayer& participant) const;
  ParticipantInformationDisplay& SlotOfOrder(int orderNumber) const;

  std::map<int, Shared<NetworkData::InitPlayer>> players;  // As each was first seen.
  Ref<Connection> connection;
  std::optional<RunningSequence> pulse_;  // Kept when it has ended, so that it does not begin again.
};
