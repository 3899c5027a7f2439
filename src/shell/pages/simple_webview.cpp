/*
 * Takes the shared web view into a panel and fits it to the panel's anchors. View() obtains the
 * wrapper and subscribes to it, and yields nothing until OnStart has run. A path left in
 * LoadPage() before the start is opened by OnStart, and a page's closing command ends in Close().
 */
#include "shell/pages/simple_webview.h"

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "foundation/config/settings.h"
#include "shell/pages/page_command.h"
#include "shell/pages/page_margins.h"
#include "shell/pages/web_view_wrapper.h"

std::string& SimpleWebview::LoadPage() {
  static RunState<std::string> page;
  return *page;
}

void SimpleWebview::OnStart() {
  Resources::UnloadUnused();
  domain_ = Settings::Instance()->GetDomain();
  hasStarted_ = true;
  // The exchange empties the stored path, so a later visit does not open it again.
  LoadURL(std::exchange(LoadPage(), {}));
  isWebViewUp_ = true;
  Log::Info("Webview: Ready");
}

void SimpleWebview::OnUpdate() {
  if (isWebViewUp_ && webview_) Fit();
}

// Clearing the caches releases the wrapper, so it may have to be taken more than once.
Ref<Norvet::WebView> SimpleWebview::View() {
  if (!hasStarted_) return nullptr;
  // The comparison keeps this object from subscribing twice to the same wrapper. A new one still
  // needs its view, its subscriber and its margins.
  if (const auto current = Norvet::WebView::Instance(); current.Get() != webview_.Get()) {
    webview_ = current;
    webview_->InitializeOldWebview();
    webview_->callback.Add(this, &SimpleWebview::onRecieved);
    Fit();
  }
  return webview_;
}

void SimpleWebview::Fit() {
  isWebViewUp_ = false;
  const AnchoredRect& area = webviewDisplay->Anchoring();
  webview_->SetMargins(PageMargins::InPanel(ScreenSize(), area.anchorMin, area.anchorMax));
}

void SimpleWebview::OpenNotice(const std::string& path) {
  LoadPage() = path;
  LoadURL(path);
}

void SimpleWebview::AboutBlank() {
  if (const auto view = View()) view->Open("about:blank");
}

void SimpleWebview::onRecieved(const std::string& name, const std::string& argumentText) {
  if (PageCommand{name, argumentText}.IsClosing()) Close();
  NoteFirstMessage();
}
