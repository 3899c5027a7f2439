#pragma once

#include "platform/web_view.h"

class QWebEngineProfile;

namespace platform::desktop {

class GameWindow;

inline constexpr float kScreenPixelsPerCssPixel = 2;

// Web views on Qt WebEngine, which is started only when the first is made. They must not outlive this.
class QtWebViews final : public WebViews {
 public:
  explicit QtWebViews(GameWindow& window);
  ~QtWebViews() override;

  std::unique_ptr<WebView> Create() override;
  void ClearCache() override;

  // Whether any view is loading a page.
  bool IsLoading() const { return loading_ > 0; }

 private:
  GameWindow& window_;
  std::unique_ptr<QWebEngineProfile> profile_;
  int loading_ = 0;
};

}  // namespace platform::desktop
