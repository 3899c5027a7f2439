#pragma once

#include <string>

#include "foundation/startup/title_links.h"
#include "shell/pages/page_host.h"

// Shows a page inside a panel, as the title does its notices. It neither logs in nor carries out commands.
class SimpleWebview : public NoticeView, public PageHost {
 public:
  SimpleWebview() : PageHost(static_cast<Component&>(*this)) {}

  // The path to open at the start.
  static std::string& LoadPage();

  Ref<SceneObject> webviewDisplay;  // Its anchors, as fractions of the screen, place the view.

  void OpenNotice(const std::string& path) override;
  void AboutBlank() override;
  void Close() override { PageHost::Close(); }

  void onRecieved(const std::string& name, const std::string& argumentText);

 private:
  void OnStart() override;
  void OnUpdate() override;
  Ref<Norvet::WebView> View() override;
  void Fit();

  bool hasStarted_ = false;
  bool isWebViewUp_ = false;  // Asks for one more fitting.
};
