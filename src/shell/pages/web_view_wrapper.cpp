/*
 * Wraps the platform's web view in a single scene object. Instance() makes the object,
 * Initialize() gives it a view, and the other operations pass through to that view if there is
 * one. What comes back is collected by polling: OnUpdate logs the page loads and sends each
 * message through Receive, which hands on to `callback` the commands that can be parsed and whose
 * origin is allowed. Addresses and message texts are masked before they are logged.
 */
#include "shell/pages/web_view_wrapper.h"

#include "engine/net/url.h"
#include "engine/runtime.h"
#include "foundation/config/settings.h"
#include "foundation/core/preference_keys.h"
#include "platform/preferences.h"
#include "shell/pages/page_address.h"
#include "shell/pages/page_command.h"

namespace Norvet {
namespace {

using PageAddress::Masked;

void ForgetFilesIfAsked() {
  if (Prefs().GetInt(prefs::kClearCache) != 1) return;
  Platform().webViews.ClearCache();
  // Resetting the flag makes one request clear the cache once, not at each new view.
  Prefs().SetInt(prefs::kClearCache, 0);
}

void Report(const platform::PageLoad& load) {
  using enum platform::PageLoad::Kind;
  switch (load.kind) {
    case Started: return Log::Info("ページの読み込みを開始しました: {}", Masked(load.text));
    case Finished: return Log::Info("ページの読み込みが完了しました: {}", Masked(load.text));
    case Failed: return Log::Warning("エラーが発生しました: {}", Masked(load.text));
  }
}

}  // namespace

Ref<WebView> WebView::Instance() {
  if (!instance) instance = SceneObject::Create("WebViewObject").Add<WebView>();
  return instance;
}

void WebView::Release() {
  if (instance) instance->Object().Destroy();
  // Lets the next Instance() build a new wrapper. Holders of the old one have to take the new one
  // and subscribe again, as its event starts without them.
  instance = nullptr;
}

void WebView::Initialize() {
  // An object that is no longer the shared instance gets no view, and a view that exists is kept
  // with its page.
  if (instance.Get() != this || webview_) return;
  webview_ = Platform().webViews.Create();
  ForgetFilesIfAsked();
  Show();
}

void WebView::Open(std::string_view address) {
  if (!webview_) return;
  Log::Info("Default URL {}", Masked(address));
  const std::string encoded = EncodeAddress(address);
  Log::Info("Encoded URL {}", Masked(encoded));
  webview_->Load(encoded);
  Show();
}

void WebView::Show() {
  if (webview_) webview_->SetVisible(true);
}

void WebView::Close() {
  if (webview_) webview_->SetVisible(false);
}

void WebView::SetMargins(platform::Margins margins) {
  if (webview_) webview_->SetMargins(margins);
}

void WebView::SetCustomBackgroundColor(float red, float green, float blue) {
  if (webview_) webview_->SetBackground({red, green, blue, 1});
}

void WebView::EvaluatingJavaScript(const std::string& script) {
  if (webview_) webview_->Evaluate(script);
}

void WebView::OnBackKey() {
  if (webview_) webview_->ShowExitDialog();
}

void WebView::GetUserAgent() {
  if (webview_) webview_->RequestUserAgent();
}

void WebView::OnUpdate() {
  if (!webview_) return;
  for (const auto& load : webview_->TakeLoads()) Report(load);
  for (const auto& message : webview_->TakeMessages()) Contained([&] { Receive(message); });
}

void WebView::Receive(const platform::PageMessage& message) const {
  const auto command = PageCommand::Parse(message.text);
  if (!command) return Log::Error("Not a page command: {}", Masked(message.text));
  // The domain is read for each message, so the check follows the setting as it is when the
  // message arrives. A dropped command is logged by name and origin, without its arguments.
  if (!command->IsAllowedFrom(message.origin, Settings::Instance()->GetDomain())) {
    return Log::Warning("Dropped the page command \"{}\" from {}", command->name, message.origin);
  }
  callback.Invoke(command->name, command->argumentText);
}

}  // namespace Norvet
