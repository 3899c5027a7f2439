#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "platform/web_view.h"

namespace Norvet {

// The scene's one web view, made on first use. Until it is initialised its operations do nothing.
class WebView : public Component {
 public:
  static Ref<WebView> Instance();
  static void Release();

  // A page's command name and argument text, if its origin may ask for that.
  Event<const std::string&, const std::string&> callback;

  // Makes the view and shows it. A second call changes nothing.
  void Initialize();
  void InitializeOldWebview() { Initialize(); }

  // Loads the address and shows the view.
  void Open(std::string_view address);
  void Show();
  // The page stays loaded.
  void Close();
  void SetMargins(platform::Margins margins);
  void SetCustomBackgroundColor(float red, float green, float blue);
  void EvaluatingJavaScript(const std::string& script);

  // These two are answered by the commands "AlertDialog" and "UserAgent".
  void OnBackKey();
  void GetUserAgent();

 private:
  void OnUpdate() override;
  void OnDestroy() override { webview_.reset(); }
  void Receive(const platform::PageMessage& message) const;

  static inline Ref<WebView> instance;
  std::unique_ptr<platform::WebView> webview_;
};

}  // namespace Norvet
