#include "shell/pages/page_host.h"

#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "platform/device.h"
#include "shell/pages/page_address.h"
#include "shell/pages/web_view_wrapper.h"
#include "shell/push/notification_manager.h"

namespace {

bool MayOpen(std::string_view address) {
  if (PageAddress::IsSafeToOpen(address)) return true;
  if (!address.empty()) Log::Warning("Refused to open {}", PageAddress::Masked(address));
  return false;
}

}  // namespace

void PageHost::LoadURL(std::string_view path) {
  const auto view = View();
  if (!view) return;
  self_.StopAllSequences();
  Log::Info("LoadURL: {}", PageAddress::Masked(path));
  if (const auto stalePopUp = FindObject("ErrorPopUpController")) stalePopUp->Destroy();
  view->Open(PageAddress::OnHost(domain_, path));
}

void PageHost::LoadExternalURLInGame(std::string_view address) {
  if (!MayOpen(address)) return;
  if (const auto view = View()) view->Open(address);
}

void PageHost::LoadOnExternalBrowser(std::string_view address) {
  if (MayOpen(address)) Platform().device.OpenInBrowser(std::string(address));
}

void PageHost::JavaScript(const std::string& script) {
  Log::Info("JavaScript: {}", PageAddress::Masked(script));
  if (webview_) webview_->EvaluatingJavaScript(script);
}

void PageHost::Show() {
  if (const auto view = View()) view->Show();
}

void PageHost::Close() {
  if (webview_) webview_->Close();
}

void PageHost::OnBackKey() {
  if (webview_) webview_->OnBackKey();
}

bool PageHost::NoteFirstMessage() {
  if (isFinishedStarting) return false;
  NotificationManager::Instance()->RegisterToken();
  isFinishedStarting = true;
  return true;
}
