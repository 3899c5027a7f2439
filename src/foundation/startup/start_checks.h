#pragma once

#include <string_view>

#include "engine/prelude.h"
#include "foundation/records/title_replies.h"

// The title's three checks of the start reply. Each shows its own panel, and answers whether the game may start.

// Whether the app is new enough.
class UpdateHandler : public Component {
 public:
  static constexpr std::string_view REGULAR_UPDATE = "0";
  static constexpr std::string_view FORCED_UPDATE = "1";

  Ref<SceneObject> goRegularUpdate;
  Ref<SceneObject> goForcedUpdate;
  Ref<SceneObject> inputBlocker;

  // An update that is only offered keeps the game from starting too.
  bool CheckUpdate(const Response::StartGameResponse& reply);
  void GoToStoreUpdate();
  void PutOffUpdate();
};

// Whether the server is open. Its object is the panel.
class MaintenanceHandler : public Component {
 public:
  Ref<Text> txtMaintenanceEndTime;  // Holds the caption, to which the time is added.
  Ref<Button> buttonMaintenanceAdminStart;

  bool CheckMaintenance(const Response::StartGameResponse& reply);
};

// Whether the account may play. Its object is the panel.
class UserDataHandler : public Component {
 public:
  static constexpr std::string_view PLAYER_STATUS_NORMAL = "normal";
  static constexpr std::string_view PLAYER_STATUS_DEVICE_CHANGED = "device_changed";
  static constexpr std::string_view PLAYER_STATUS_TEMP_BANNED = "temp_banned";
  static constexpr std::string_view PLAYER_STATUS_PERM_BANNED = "perm_banned";
  static constexpr std::string_view DISABLE_DEVICE_ID = "disabled_smartphone_device_id";

  static bool IsBanned(std::string_view status) {
    return status == PLAYER_STATUS_TEMP_BANNED || status == PLAYER_STATUS_PERM_BANNED;
  }

  Ref<Text> title;
  Ref<Text> message;
  Ref<Button> closeBtn;

  // It also notes whether the player is new.
  bool CheckUserData(std::string_view status);
  void Hide() { Object().SetActive(false); }

 private:
  void Explain(std::string_view status);
};
