#pragma once

#include <string>
#include <string_view>

#include "foundation/config/product_settings.h"
#include "foundation/core/managed_update.h"
#include "foundation/core/singleton_component.h"

// The configuration of the whole run: its build type, and the endpoints that follow from it.
class Settings : public Norvet::Common::SingletonComponent<Settings> {
 public:
  using BuildType = ::BuildType;
  enum class Platform { android, ios };

  static constexpr std::string_view SAVE_BUILDTYPE = "BuildType";

  Settings();

  Ref<::UpdateManager> UpdateManager;
  bool isSetBuildType = false;
  Platform platform = Platform::android;
  BuildType Buildtype = ProductSettings::Current().buildType;

  // Goes back to the title when the server announces newer bundles or asks for a newer app.
  static void CheckGoToTop(int asset_version, std::string_view must_update_version);

  // The links, keys and tokens of the build type.
  const Environment& Product() const { return ProductSettings::Current().For(Buildtype); }

  // `path` starts with "/".
  std::string GetURL(std::string_view path) const;
  std::string GetSocketAddress() const { return SocketAddress(socketPort_); }
  std::string GetChatSocketAddress() const { return SocketAddress(chatSocketPort_); }
  const std::string& GetDomain() const { return domain_; }
  const std::string& GetAppVersion() const { return ProductSettings::Current().version; }
  const std::string& GetAssetBundleServer() const { return abDownloadURL_; }
  const std::string& GetAppStoreAddress() const { return Product().appStoreUrl; }
  const std::string& GetGooglePlayAddress() const { return Product().googlePlayUrl; }
  std::string ProductName() const;
  std::string BundleId() const;
  float GetiOSVersion() const { return -1; }
  bool UseOldWebview() const { return false; }

  bool isLocal() const { return Buildtype == BuildType::local; }
  bool isDebug() const { return Buildtype == BuildType::debug; }
  bool isStaging() const { return Buildtype == BuildType::staging || Buildtype == BuildType::staging2; }
  bool isRelease() const { return Buildtype == BuildType::release; }

  // Takes the endpoints of `Buildtype`.
  void Init();
  // These switch the endpoints at once, and leave `Buildtype` as it is.
  void SetLocal();
  void SetDebug();
  void SetRelease();
  void SetStaging();
  void SetStaging2() { SetStaging(); }
  void SetDebugTutorial();
  void SetSocketPort(std::string port) { socketPort_ = std::move(port); }

  // The build type for the next start of the app; a release build ignores it.
  void SetBuildTypePlayerPrefs(int type);

 private:
  void OnWake() override;
  void UseHosts(const Environment& environment);
  void UseHostsAndBundles(const Environment& environment);
  std::string SocketAddress(std::string_view port) const;

  std::string domain_;
  std::string socket_;
  std::string socketPort_;
  std::string chatSocketPort_;
  std::string abDownloadURL_;
};

// The title scene's "Settings" and "UpdateManager". Build them before whatever uses them as it wakes.
Ref<Settings> BuildSettings(SceneObject& scene);
