/*
 * Runs the main page view: it starts either with a stored path or with a login, and passes the
 * pages' commands on. The login needs the user agent, which the view gives later as a command, so
 * OnStart subscribes before it asks, and LogIn waits until Auth has the agent. Redirect raises the
 * logging-in flag, and the first command that is not the view's own answer lowers it.
 */
#include "shell/pages/webview.h"

#include "engine/assets/resources.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "foundation/config/settings.h"
#include "foundation/core/fade_manager.h"
#include "foundation/net/auth.h"
#include "foundation/net/error_pop_up_controller.h"
#include "platform/device.h"
#include "shell/bars/header_footer_manager.h"
#include "shell/pages/intent.h"
#include "shell/pages/page_address.h"
#include "shell/pages/page_command.h"
#include "shell/pages/page_margins.h"
#include "shell/pages/system_overlay.h"
#include "shell/pages/web_view_wrapper.h"

namespace {

constexpr std::string_view kLoginPath = "/nologin/login/auth/";

void FadeIn() {
  using Norvet::Common::FadeManager;
  // A fader that throws is logged and left at that, so the rest of the start still runs.
  try {
    FadeManager::Instance()->SetProgress("");
    FadeManager::Instance()->FadeStart(FadeManager::FadeStat::FadeIn);
  } catch (const std::exception& error) {
    Log::Error("Error on Webview Fader {}", error.what());
  }
}

}  // namespace

void Webview::OnStart() {
  Resources::UnloadUnused();
  FadeIn();
  domain_ = Settings::Instance()->GetDomain();
  webview_ = Norvet::WebView::Instance();
  webview_->Initialize();
  webview_->callback.Add(this, &Webview::onRecieved);
  Resize();
  GetUserAgent();
  if (LoadPage().empty()) {
    Redirect("");
  } else {
    // Taking the path out leaves LoadPage() empty, so the next start logs in unless a new path has
    // been set.
    LoadURL(std::exchange(LoadPage(), {}));
  }
  Log::Error("Webview: Ready");
}

void Webview::OnUpdate() {
  // While a system panel is showing, the back key belongs to that panel, and the page's exit
  // dialog must not open as well.
  if (isFinishedStarting && Input::KeyPressed(Key::Back) && !SystemOverlay::IsAnyShowing()) OnBackKey();
}

void Webview::OnApplicationPause(bool paused) {
  Log::Info(paused ? "Home button pressed" : "Returned to App from Home");
  if (!paused && headMan->mustReloadOnForeground) JavaScript("location.reload();");
}

void Webview::Resize() {
  if (!webview_) return;
  webview_->SetMargins(PageMargins::BetweenBars(ScreenSize(), headMan->GetHeaderHeight(), headMan->GetFooterHeight()));
}

void Webview::GetUserAgent() {
  if (webview_) webview_->GetUserAgent();
}

void Webview::Redirect(std::string redirect_url) {
  Log::Info("Redirect: {}", PageAddress::Masked(redirect_url));
  isLoggingIn_ = true;
  Run(LogIn(std::move(redirect_url)));
}

Sequence Webview::LogIn(std::string redirect_url) {
  const auto auth = Auth::Instance();
  co_await Until([auth] { return !auth->GetUserAgent().empty(); });
  const std::string query = auth->GetUrlQuery(redirect_url);
  // Tested after the wait, so it tells the state of the network at the moment of loading. When
  // offline, the pop-up takes the place of the page load.
  if (!Platform().device.IsNetworkReachable()) {
    Log::Error("Failed redirecting to {} because network not reachable", PageAddress::Masked(redirect_url));
    ShowOffline(*errorPopup);
    co_return;
  }
  try {
    // A query of "a=1" gives "/nologin/login/auth/?a=1".
    LoadURL(fmt::format("{}?{}", kLoginPath, query));
  } catch (const std::exception& error) {
    Log::Error("couldnt load url because {} {}", error.what(), StackTraceOf(error));
  }
}

void Webview::ShowOffline(ErrorPopUpController& popUp) {
  popUp.ShowAndMyPage("通信エラーが発生しました\nマイページに戻ります");
}

void Webview::onRecieved(const std::string& name, const std::string& argumentText) {
  const PageCommand command{name, argumentText};
  // The view's own answers, such as the user agent, can arrive while the login page is still
  // loading, so they do not show that a page has spoken.
  if (!command.IsAnswerOfTheView()) isLoggingIn_ = false;
  if (command.IsClosing()) Close();
  _intent->Command(name, argumentText);
  // What follows runs for the first message alone; later ones end here, after the command has been
  // passed on.
  if (!NoteFirstMessage()) return;
  GetUserAgent();
  webview_->SetCustomBackgroundColor(0, 0, 0);
}
