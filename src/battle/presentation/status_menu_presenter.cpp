/*
 * Turns each action button into three effects: the action code goes to the battle link, StageUI
 * lights the range, and the explanation box is filled or hidden. The five ordinary actions share
 * Choose, which also withdraws the buddy blast flag; the blast has its own path, because it
 * depends on CanUseBuddyBlast and on what was chosen before. Texts reach the box through
 * OpenExplanation, which also sets the animator's flag, or through ShowExplanation, which only
 * fills and activates it.
 */
#include "battle/presentation/status_menu_presenter.h"

#include "battle/presentation/input_text_sender.h"
#include "battle/presentation/stage_ui.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace {

constexpr std::string_view kKiaiCost = "消費気合：";

PlayerModel& User() { return *Player::Instance()->UserPlayer; }

// Any action but the buddy's blast. The tutorial has no link to tell.
void Choose(std::string_view code) {
  if (const auto link = BattleLink::Instance()) link->SetActionType(code, 0);
  User().IsUseBuddyBlast = false;
}

// Puts the name, the cost's label and the cost on the first line and the explanation on the
// second. Cost is a template parameter so that a number or an empty text will do.
template <class Cost>
std::string WithCost(std::string_view name, std::string_view costName, Cost cost, std::string_view explanation) {
  return fmt::format("<color=red>{}</color>  <color=orange>{}</color> {}\n{}", name, costName, cost, explanation);
}

}  // namespace

// In the tutorial, or with no link, the sender's callback is left as it was.
void StatusMenuPresenter::OnStart() {
  const auto link = BattleLink::Instance();
  if (isTutorial || !link) return;
  inputSender->callback =
      Guarded(link, [link](const std::string& text, bool isPrivate) { link->SendChatMessage(text, isPrivate); });
}

void StatusMenuPresenter::OnPushAttackButton() {
  Choose("A");
  StageUI::Instance()->ShowActionRange();
  HideExplanation();
}

void StatusMenuPresenter::OnPushRightSkillButton() {
  Choose("RS");
  StageUI::Instance()->ShowRightSkillRange();
  ExplainSkill(User().MyRightWeaponMaster);
}

void StatusMenuPresenter::OnPushLeftSkillButton() {
  Choose("LS");
  StageUI::Instance()->ShowLeftSkillRange();
  ExplainSkill(User().MyLeftWeaponMaster);
}

void StatusMenuPresenter::OnPushDeadlyButton() {
  Choose("D");
  StageUI::Instance()->ShowDeadlyRange();
  const auto& deadly = User().MyDeadlyMaster;
  if (!deadly) {
    HideExplanation();
  } else if (User().InitPlayer->jobId == JobLib::Oboro) {
    OpenExplanation(WithCost(deadly->name, kKiaiCost, PlayerModel::NEED_OBORO_ATTACK_EMOTION, deadly->explain));
  } else {
    ShowExplanation(fmt::format("<color=red>{}</color>\n{}", deadly->name, deadly->explain));
  }
}

void StatusMenuPresenter::OnPushSpecialDeadlyAttackButton() {
  Choose("SP_D");
  StageUI::Instance()->ShowSpecialDeadlyRange();
  const int job = User().InitPlayer->jobId;
  // With too little emotion this job matches no later case either, so the box is hidden, although
  // the action is already chosen and its range lit.
  if (job == JobLib::Oboro && User().emotion >= PlayerModel::NEED_OBORO_ATTACK_EMOTION) {
    OpenExplanation(WithCost(PlayerModel::OBORO_ATTACK_WATERBOUND, kKiaiCost, PlayerModel::NEED_OBORO_ATTACK_EMOTION,
                             PlayerModel::OBORO_ATTACK_WATERBOUND_DESCRIPTION));
  } else if (job == JobLib::Ketsujin) {
    ShowExplanation(WithCost(PlayerModel::KETSUJIN_KETSUJINSEKKOU, "消費血刃ゲージ：", PlayerModel::NEED_KETSUJINVALUE,
                             PlayerModel::KETSUJIN_KETSUJINSEKKOU_DESCRIPTION));
  } else if (job == JobLib::DragonAir) {
    // The label itself states the cost, so the number's place is left empty.
    ShowExplanation(WithCost(PlayerModel::DRAGONAIR_MOUENBAKUHATSU, "全猛炎マス消費", "",
                             PlayerModel::DRAGONAIR_MOUENBAKUHATSU_DESCRIPTION));
  } else {
    HideExplanation();
  }
}

void StatusMenuPresenter::OnPushBuddyBlastButton() {
  bool isNewChoice = false;
  if (const auto link = BattleLink::Instance(); link && User().CanUseBuddyBlast) {
    // Read before SetActionType, which is given the same code: afterwards a first press could not
    // be told from a second. The first press explains the blast; a second finds "B" already set
    // and hides the box.
    isNewChoice = link->actionType != "B";
    link->SetActionType("B", 0);
  }
  StageUI::Instance()->ShowBuddyBlastRange();

  const auto& buddy = User().MyBuddy;
  if (!isNewChoice || !buddy || !buddy->buddySkillBlast) return HideExplanation();
  const auto& blast = *buddy->buddySkillBlast;
  OpenExplanation(WithCost("共闘奥義", "消費AP：", blast.useAp, blast.contentExplain));
}

void StatusMenuPresenter::ExplainSkill(const Shared<Master::Weapon>& weapon) {
  if (!weapon) return HideExplanation();
  OpenExplanation(WithCost(weapon->name, kKiaiCost, weapon->useEp, weapon->explain));
}

void StatusMenuPresenter::ClearActionExplain() {
  actionExplainText->SetText("");
  HideExplanation();
}

// Closing only deactivates the box: isOpen stays set in the animator, and the text stays until it
// is replaced or ClearActionExplain empties it.
void StatusMenuPresenter::ActionExplainAnimation(bool isOpen) {
  if (isOpen) actionExplainAnimator->SetBool("isOpen", true);
  actionExplain->SetActive(isOpen);
}

void StatusMenuPresenter::OpenExplanation(std::string text) {
  actionExplainText->SetText(std::move(text));
  ActionExplainAnimation(true);
}

void StatusMenuPresenter::ShowExplanation(std::string text) {
  actionExplainText->SetText(std::move(text));
  actionExplain->SetActive(true);
}

void StatusMenuPresenter::HideExplanation() { actionExplain->SetActive(false); }
