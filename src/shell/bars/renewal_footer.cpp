/*
 * Sets the gacha button and the two badges from the current header record, and turns button
 * presses into page loads. Page presses go through Open, except LoadStrenghten; Open uses the
 * webview or, where there is none, leaves for the main scene with the path. The menu and the chat
 * are scripts run in the page already loaded, so without a webview they do nothing.
 */
#include "shell/bars/renewal_footer.h"

#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/records/web_api_result.h"
#include "shell/bars/chat_area.h"
#include "shell/bars/header_footer_manager.h"
#include "shell/pages/webview.h"

namespace {

constexpr int kGachaOpen = 1;
constexpr int kGachaNew = 2;

}  // namespace

void RenewalFooter::SetFooter() {
  const NetworkData::HeaderInfo& record = *HeaderFooterManager::HeaderInfo();
  SetGachaInfo(record.gacha_slot_status, record.gacha_slot_url);
  SetTeamChat(record.new_team_message);
}

// Status 1 enables the button without a badge, 2 enables it with one, and any other value disables
// it and hides the badge. The url is kept for LoadGachaSlotPage.
void RenewalFooter::SetGachaInfo(int isGachaOn, std::string url) {
  gachaStatus = isGachaOn;
  gachaUrl = std::move(url);
  // at() throws if the scene lists fewer than four buttons.
  footer.at(kGachaButton)->SetInteractable(isGachaOn == kGachaOpen || isGachaOn == kGachaNew);
  isNewGacha->Object().SetActive(isGachaOn == kGachaNew);
}

void RenewalFooter::SetTeamChat(bool isTeamChatNew) { isNewTeamChat->Object().SetActive(isTeamChatNew); }

void RenewalFooter::Open(std::string_view path) {
  if (_webview) return _webview->LoadURL(path);
  ShellLink::ReturnToMain(std::string(path));
}

void RenewalFooter::LoadMyPage() {
  Log::Info(_webview ? "RenewalFooter Mypage webview not null" : "RenewalFooter Mypage webview null");
  Open("/my/my");
}
void RenewalFooter::LoadAvatarPage() { Open("/avatar/avatar"); }
void RenewalFooter::LoadGroupBattlePage() { Open("/group-battle/"); }
void RenewalFooter::LoadGuildPage() { Open("/team/team-top"); }
void RenewalFooter::LoadGachaSlotPage() { Open(gachaUrl); }
// Leaves for the main scene even when there is a webview.
void RenewalFooter::LoadStrenghten() { ShellLink::ReturnToMain("/item-tune/"); }

void RenewalFooter::LoadMenu() {
  if (_webview) _webview->JavaScript("switchMenuDisplay();");
}

void RenewalFooter::LoadChat() {
  if (!_webview) return;
  _webview->JavaScript(bars::ChatOpenScript(_header->GetFooterHeight(), _header->GetHeaderHeight()));
}
