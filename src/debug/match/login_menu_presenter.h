#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/base_menu_presenter.h"
#include "foundation/net/web_request_parameters.h"

// Puts the device straight into a group battle without the pages: the staff API makes or finds a debug battle of the
// chosen kind, and the battle scene joins its room.
class LoginMenuPresenter : public BaseMenuPresenter<LoginMenuPresenter> {
 public:
  enum class MatchType : std::int32_t { PersonalAnyoneMatch, PersonalFriendMatch, InTeamPersonalMatch, TeamMatch };

  static constexpr int maxGameDuration = 3600;
  static constexpr std::string_view kJoinPath = "/admin/group-battle/api-debug-battle-join";
  static constexpr int kTries = 5;
  static constexpr float kLoadDelay = 0.5f;

  Ref<SceneObject> UIBlocker;
  Ref<Dropdown> deviceIdsDropdown;
  Ref<Button> personalAnyoneMatchBtn;
  Ref<Button> personalFriendMatchBtn;
  Ref<Button> inTeamPersonalMatchBtn;
  Ref<Button> teamMatchBtn;
  Ref<Button> goToMainSceneBtn;
  Ref<SceneObject> requestMatchFailed;
  Ref<InputField> gameDurationInputField;
  Ref<InputField> mapIdInputField;

  void StartDebugMatch(MatchType type);
  Sequence RequestDebugMatchAPI(MatchType type);
  void ValidateGameDuration();
  void GoToMainScene();
  void LoadLevel(std::string scene);

  // The fields in the order that they are sent.
  platform::Fields Form(MatchType type) const;

 private:
  void OnStart() override;
  void OnReply(const WebReply& reply);
  void Fail(std::string_view reason);
  static Sequence LoadAfterTheFade(std::string scene);
};
