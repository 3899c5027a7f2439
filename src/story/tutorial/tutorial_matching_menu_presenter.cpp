/*
 * Fills the tutorial's matching room through direct calls: the user's entry on the red side, the
 * guide's on the blue side, their chat lines and the ready button. Waking hides the chat and the
 * timer, and sends typed text to SendChatMessage; the chat appears once the user's entry is filled
 * in. The ready button starts out locked, opens with SetButtonWaiting and is locked again by
 * SetButtonReady.
 */
#include "story/tutorial/tutorial_matching_menu_presenter.h"

#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/input_text_sender.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "realtime/chat/phrase_menu.h"
#include "realtime/matching/participant_information_display.h"

namespace {

constexpr int kUserGroup = 1;
constexpr int kGuideGroup = 2;
RunState<bool> chatSent;

}  // namespace

bool& TutorialMatchingMenuPresenter::isChatSent() { return *chatSent; }

void TutorialMatchingMenuPresenter::OnWake() {
  instance = this;
  matchingChatMenu->Object().SetActive(false);
  countdownTimer->Object().SetActive(false);
  // The callback holds a bare this, so it must not be called after the presenter is gone.
  inputSender->callback = [this](const std::string& text, bool isPrivate) { SendChatMessage(text, isPrivate); };
  InitButton();
}

void TutorialMatchingMenuPresenter::ShowPlayers() { matchingPlayers->SetActive(true); }

void TutorialMatchingMenuPresenter::HidePlayers() { matchingPlayers->SetActive(false); }

void TutorialMatchingMenuPresenter::UpdateRoomTutorialPlayer(const NetworkData::StartMatchmakingEvent& room) {
  matchingChatMenu->Object().SetActive(true);
  redParticipants.at(0)->Object().SetActive(true);
  // The room must list at least one player, and the first has to be the user.
  redParticipants.at(0)->SetParticipantData(room.initPlayers[0]);
}

void TutorialMatchingMenuPresenter::UpdateRoomTutorial() {
  blueParticipants.at(0)->Object().SetActive(true);
  blueParticipants.at(0)->SetKurovaneData();
}

void TutorialMatchingMenuPresenter::SendChatKurovane() { kurovaneChat->SetText(kGuideGreeting, 0, kGuideGroup); }

void TutorialMatchingMenuPresenter::SetKurovaneReady() { blueParticipants.at(0)->SetKurovaneReady(); }

void TutorialMatchingMenuPresenter::SetUserTutorialReady() { redParticipants.at(0)->SetKurovaneReady(); }

void TutorialMatchingMenuPresenter::UpdateAvatarPlayer(Sprite sprite) {
  redParticipants.at(0)->UpdateAvatarByTexture(std::move(sprite));
}

void TutorialMatchingMenuPresenter::SendChatMessage(const std::string& text, bool isPrivate) {
  Log::Info("Entered Send Chat Message");
  // A private line carries the user's group where a public one carries 0. It returns before the
  // flag is set, so private chat does not count as the public line.
  if (isPrivate) {
    userChat->SetText(text, kUserGroup, kUserGroup);
    return;
  }
  isChatSent() = true;
  userChat->SetText(text, 0, kUserGroup);
}

void TutorialMatchingMenuPresenter::SetButtonWaiting() {
  isReadyButton->SetInteractable(true);
  readyOnImage->Object().SetActive(true);
  ShowButtonAs(readyButtonImage);
  Run(FadeButton());
}

void TutorialMatchingMenuPresenter::SetButtonReady() {
  readyOnImage->Object().SetActive(false);
  isReadyButton->SetInteractable(false);
  ShowButtonAs(readyButtonDisabledImage);
}

void TutorialMatchingMenuPresenter::InitButton() {
  isReadyButton->Object().SetActive(true);
  isReadyButton->SetInteractable(false);
  readyOnImage->Object().SetActive(false);
}

// One picture serves all three states, so locking the button does not change its look by itself;
// SetButtonReady can lock it first and then swap the face.
void TutorialMatchingMenuPresenter::ShowButtonAs(const Sprite& face) {
  isReadyButton->image->sprite = face;
  isReadyButton->pressedSprite = face;
  isReadyButton->disabledSprite = face;
}
