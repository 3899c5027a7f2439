/*
 * Runs three checks on the start reply: for an update, for maintenance and for the account's
 * status. True means that the check itself does not hold up the start. For the account, the notice
 * comes from a table and the verdict from IsBanned, so the two are decided separately.
 */
#include "foundation/startup/start_checks.h"

#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "foundation/config/settings.h"
#include "foundation/core/game_utility.h"
#include "foundation/core/preference_keys.h"
#include "foundation/startup/external_links.h"
#include "platform/preferences.h"

namespace {

constexpr float kSecondsBeforeStore = 2;

struct AccountNotice {
  std::string_view status;
  const char* title;
  const char* message;
  bool canBeClosed = false;
};

constexpr AccountNotice kAccountNotices[] = {
    {UserDataHandler::PLAYER_STATUS_DEVICE_CHANGED, "アカウント引き継ぎ済み",
     "アカウントの引き継ぎが完了しています。\n新たにゲームを開始してください。", true},
    {UserDataHandler::PLAYER_STATUS_TEMP_BANNED, "アカウント停止中",
     "不正行為を確認したため、\nアカウントの利用を一時的に停止しています。"},
    {UserDataHandler::PLAYER_STATUS_PERM_BANNED, "アカウント停止中",
     "不正行為を確認したため、\nアカウントの利用を停止しました。"},
    {UserDataHandler::DISABLE_DEVICE_ID, "端末が見つかりません", "端末が見つかりません"},
};

}  // namespace

bool UpdateHandler::CheckUpdate(const Response::StartGameResponse& reply) {
  // A banned account is held up without an offer to update; explaining the ban is left to
  // CheckUserData.
  if (UserDataHandler::IsBanned(reply.player_status)) return false;
  const bool isForced = reply.is_update == FORCED_UPDATE;
  if (!isForced && reply.is_update != REGULAR_UPDATE) return true;

  inputBlocker->SetActive(true);
  (isForced ? goForcedUpdate : goRegularUpdate)->SetActive(true);
  // The delay leaves two seconds to read the message before the browser takes over.
  if (isForced) Run(GameUtility::DelayActionSec([this] { GoToStoreUpdate(); }, kSecondsBeforeStore));
  return false;
}

void UpdateHandler::GoToStoreUpdate() { ExternalLinks::GoToBrowser(Settings::Instance()->GetGooglePlayAddress()); }

void UpdateHandler::PutOffUpdate() {
  goRegularUpdate->SetActive(false);
  inputBlocker->SetActive(false);
}

bool MaintenanceHandler::CheckMaintenance(const Response::StartGameResponse& reply) {
  if (!reply.is_maintenance) return true;
  txtMaintenanceEndTime->SetText(txtMaintenanceEndTime->GetText() + reply.maintenance_endtime);
  buttonMaintenanceAdminStart->Object().SetActive(reply.is_adminUser);
  Object().SetActive(true);
  return false;
}

bool UserDataHandler::CheckUserData(std::string_view status) {
  if (status.empty() || status == PLAYER_STATUS_NORMAL) {
    // No status means a new user and is stored as 1, a normal status as 0; other statuses leave
    // the stored value alone.
    Prefs().SetInt(prefs::kIsNewUser, status.empty() ? 1 : 0);
  } else {
    Explain(status);
  }
  return !IsBanned(status);
}

void UserDataHandler::Explain(std::string_view status) {
  const auto* notice = std::ranges::find(kAccountNotices, status, &AccountNotice::status);
  // A status outside the table shows nothing, and CheckUserData still judges it by IsBanned.
  if (notice == std::end(kAccountNotices)) return;
  title->SetText(notice->title);
  message->SetText(notice->message);
  closeBtn->Object().SetActive(notice->canBeClosed);
  Object().SetActive(true);
}
