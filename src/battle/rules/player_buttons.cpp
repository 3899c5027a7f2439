/*
 * Runs the user's own buttons: gauge, arrow choice and buddy blast. WatchButtons starts a one-time
 * set-up that waits for UserPlayer, a check in every frame of whether the blast is affordable, and
 * a timer that blinks the chosen one. They meet in two flags: the frame check writes
 * CanUseBuddyBlast, the button toggles IsUseBuddyBlast, and the timer blinks only while both hold.
 */
#include <array>

#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/stage_ui.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

constexpr float kBlinkSeconds = 0.1f;
constexpr const char* kOpenFlag = "isOpen";
// In the order of Player::SelectArrow, whose numbers from 0 to 3 are the index.
constexpr std::array kArrowTexts{Player::KANTSU_NO_HIYA, Player::SOGAI_NO_HIYA, Player::SHOGEKI_NO_HIYA,
                                 Player::HISHO_NO_HIYA};
// Indexes into buddyBlastImageList, so the order must follow that list.
enum BuddyLook { kNotUsable, kUsable, kChosen, kChosenBright };

}  // namespace

void Player::WatchButtons() {
  Run(ShowUsersButtons());
  EveryFrame(this, [this] { RefreshBuddyBlast(); });
  Every(this, kBlinkSeconds, [this] { BlinkBuddyBlast(); });
}

Sequence Player::ShowUsersButtons() {
  co_await Until([this] { return static_cast<bool>(UserPlayer); });
  // PlayerModel::Init stores the InitPlayer record before it registers the model as UserPlayer, so
  // the record is there once the wait ends.
  const int jobId = UserPlayer->InitPlayer->jobId;
  changeGaugeStatusButton->Object().SetActive(jobId == JobLib::Makenshi);
  selectArrowButton->Object().SetActive(jobId == JobLib::Karyudo);
  selectArrowAnimator->Object().SetActive(jobId == JobLib::Karyudo);
  selectArrowButton->onClick.Add(this, &Player::OnSelectArrowButton);
  buddyBlastObj->SetActive(static_cast<bool>(UserPlayer->MyBuddy));
  buddyBlastButton->onClick.Add(this, &Player::OnBuddyBlastButton);
}

void Player::RefreshBuddyBlast() {
  if (!UserPlayer || !UserPlayer->MyBuddy) return;
  const auto& blast = UserPlayer->MyBuddy->buddySkillBlast;
  const int actionPoint = UserPlayer->GroupId == 1 ? Group1ActionPoint : Group2ActionPoint;
  // A buddy without a blast keeps the button off. A useAp of 300 needs at least 300 points of the
  // user's own group.
  const bool usable = blast && actionPoint >= blast->useAp;
  UserPlayer->CanUseBuddyBlast = usable;
  buddyBlastButton->SetInteractable(usable);
  // While the blast is chosen the blinking decides the picture.
  if (!usable || !UserPlayer->IsUseBuddyBlast) {
    buddyBlastImage->sprite = buddyBlastImageList.at(usable ? kUsable : kNotUsable);
  }
}

void Player::BlinkBuddyBlast() {
  if (!UserPlayer || !UserPlayer->CanUseBuddyBlast || !UserPlayer->IsUseBuddyBlast) return;
  const TurnState& turns = BattleLink::Turns();
  if (turns.clientCurrentTurn != kActionTurn || turns.clientPhase != GroupBattlePhase::StartCountdown) {
    // The choice holds only for the countdown of the action turn; outside it the flag drops and
    // RefreshBuddyBlast decides the picture again.
    UserPlayer->IsUseBuddyBlast = false;
    return;
  }
  // The first blink finds the usable picture, so it starts with kChosen; after that the two frames
  // alternate.
  const bool dim = buddyBlastImage->sprite == buddyBlastImageList.at(kChosen);
  buddyBlastImage->sprite = buddyBlastImageList.at(dim ? kChosenBright : kChosen);
}

void Player::OnBuddyBlastButton() {
  const TurnState& turns = BattleLink::Turns();
  if (turns.clientCurrentTurn == kMoveTurn || turns.clientPhase != GroupBattlePhase::StartCountdown) return;
  if (UserIsDead()) return;
  UserPlayer->IsUseBuddyBlast = !UserPlayer->IsUseBuddyBlast;
  FlickArrow::Instance()->FlickEvent(UserPlayer->IsUseBuddyBlast ? FlickArrow::Direction::BUDDY
                                                                 : FlickArrow::Direction::LEFT);
}

void Player::changeGaugeStatus(const Records<NetworkData::InitPlayer>& players) {
  isHealthGauge = !isHealthGauge;
  for (const auto& record : players) {
    if (const auto model = Find(record->id)) model->changeGaugeStatus(isHealthGauge);
  }
}

void Player::OnSelectArrowButton() {
  IsOpenSelectArrow = !IsOpenSelectArrow;
  selectArrowAnimator->SetBool(kOpenFlag, IsOpenSelectArrow);
  actionExplainAnimator->SetBool(kOpenFlag, IsOpenSelectArrow);
}

void Player::ChangeSelectArrow(int selectNum) {
  if (selectNum == SelectArrowNum()) return;
  IsHisho = selectNum == static_cast<int>(SelectArrow::Hisho);
  SelectArrowNum() = selectNum;
  // SelectArrow::None is -1, which fails the range test and clears the text; no mark below matches
  // it either.
  selectArrowExplainText->SetText(selectNum >= 0 && selectNum < std::ssize(kArrowTexts) ? kArrowTexts[selectNum] : "");
  StageUI::Instance()->SetSkillRangePanels();
  for (int arrow = 0; const auto& mark : selectArrowImageList) mark->SetEnabled(arrow++ == selectNum);
}
