#pragma once

#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "foundation/records/battle_events.h"
#include "realtime/matching/matching_menu_presenter.h"

class MatchingChatText;

// The tutorial's matching room: the user alone until the guide comes, greets and gets ready. Nothing comes from a
// socket; the fake messages and the script's steps fill it.
class TutorialMatchingMenuPresenter : public BaseMenuPresenter<TutorialMatchingMenuPresenter>, public MatchingRoom {
 public:
  static constexpr const char* kGuideGreeting = "こんにちは〜";

  static Ref<TutorialMatchingMenuPresenter> Instance() { return instance; }
  // Set by the first public line, for the rest of the run.
  static bool& isChatSent();

  Sprite readyButtonImage;
  Sprite readyButtonDisabledImage;
  Ref<MatchingChatText> kurovaneChat;
  Ref<MatchingChatText> userChat;

  void ShowPlayers();
  void HidePlayers();
  void UpdateRoomTutorialPlayer(const NetworkData::StartMatchmakingEvent& room);
  void UpdateRoomTutorial();
  void SendChatKurovane();
  void SetKurovaneReady();
  void SetUserTutorialReady();
  void UpdateAvatarPlayer(Sprite sprite);
  void SendChatMessage(const std::string& text, bool isPrivate);
  void SetButtonWaiting();
  void SetButtonReady();
  void InitButton();

 private:
  void OnWake() override;
  void ShowButtonAs(const Sprite& face);
};
