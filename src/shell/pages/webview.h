#pragma once

#include <string>

#include "foundation/core/shell_link.h"
#include "shell/pages/page_host.h"

class ErrorPopUpController;
class HeaderFooterManager;
class Intent;

// Shows the server's pages between the header and the footer, logs in, and hands the pages' commands to Intent.
class Webview : public Component, public PageHost {
 public:
  Webview() : PageHost(static_cast<Component&>(*this)) {}

  // The path that the next visit to "Main" opens instead of logging in.
  static std::string& LoadPage() { return ShellLink::LoadPage(); }

  Ref<Intent> _intent;
  Ref<HeaderFooterManager> headMan;
  Ref<ErrorPopUpController> errorPopup;
  bool isWebviewReady = false;  // A page has said so.

  // Opens the login page as soon as the user agent is known. Any LoadURL before that calls it off.
  void Redirect(std::string redirect_url);
  // Fits the view between the bars as they are now.
  void Resize();
  // Answered later by the command "UserAgent".
  void GetUserAgent();
  // From a login redirect until a page speaks: a page opened meanwhile would stop the login and find no session.
  bool IsLoggingIn() const { return isLoggingIn_; }
  // Says that the network is gone, and offers to start the scene again.
  static void ShowOffline(ErrorPopUpController& popUp);

  void onRecieved(const std::string& name, const std::string& argumentText);

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnApplicationPause(bool paused) override;
  Sequence LogIn(std::string redirect_url);

  bool isLoggingIn_ = false;
};

// Holds the page host for the scene; it is the host that watches the key.
class BackKey : public Component {
 public:
  Ref<Webview> webview;
};
