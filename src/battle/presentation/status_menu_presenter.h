#pragma once

#include <string>
#include <string_view>

#include "foundation/core/base_menu_presenter.h"
#include "foundation/records/master.h"

class InputTextSender;
class PlayerInfoPresenter;

// The bottom of the battle screen. It holds the user's own panel, and turns a choice into the pending action, its range
// and its explanation.
class StatusMenuPresenter : public BaseMenuPresenter<StatusMenuPresenter> {
 public:
  Ref<PlayerInfoPresenter> PlayerInfo;
  bool isTutorial = false;
  Ref<InputTextSender> inputSender;
  Ref<SceneObject> actionExplain;
  Ref<Animator> actionExplainAnimator;
  Ref<Text> actionExplainText;

  void Open() { Object().SetActive(true); }

  void OnPushAttackButton();
  void OnPushRightSkillButton();
  void OnPushLeftSkillButton();
  void OnPushDeadlyButton();
  void OnPushSpecialDeadlyAttackButton();
  void OnPushBuddyBlastButton();

  void ClearActionExplain();
  void ActionExplainAnimation(bool isOpen);

 private:
  void OnWake() override { Object().SetActive(false); }
  void OnStart() override;

  void ExplainSkill(const Shared<Master::Weapon>& weapon);
  void OpenExplanation(std::string text);
  // Leaves the animator alone.
  void ShowExplanation(std::string text);
  void HideExplanation();
};
