#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"

namespace Norvet {
class WebView;
}

// What the two page hosts, Webview and SimpleWebview, do alike with the scene's web view.
class PageHost {
 public:
  bool isFinishedStarting = false;  // The first page message has arrived.

  // Opens a path on the API host. Like the rest, it does nothing before the host has started.
  void LoadURL(std::string_view path);
  // Whole addresses. An empty one is ignored, and one that is not safe to open is logged.
  void LoadExternalURLInGame(std::string_view address);
  static void LoadOnExternalBrowser(std::string_view address);

  void JavaScript(const std::string& script);
  void Show();
  void Close();
  // Shows the exit dialog.
  void OnBackKey();

 protected:
  explicit PageHost(Component& self) : self_(self) {}
  ~PageHost() = default;

  // The wrapper to work on; none before the start.
  virtual Ref<Norvet::WebView> View() { return webview_; }
  // Starts the push token poll and answers true, the first time only.
  bool NoteFirstMessage();

  Ref<Norvet::WebView> webview_;
  std::string domain_;

 private:
  Component& self_;
};
