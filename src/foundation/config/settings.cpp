#include "foundation/config/settings.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "foundation/config/app_version.h"
#include "foundation/core/preference_keys.h"
#include "foundation/core/scene_names.h"
#include "platform/preferences.h"

namespace {

constexpr int kNotStored = -1;

bool HasNewerBundles(int serverVersion) {
  const int clientVersion = Prefs().GetInt(prefs::kClientBundleVersion, prefs::kNoBundleVersion);
  Log::Info("CheckGtoToTop: current bundle version = {}, server bundle version = {}", clientVersion, serverVersion);
  // After a failed save, going back would only fail again.
  if (clientVersion >= serverVersion || Prefs().GetInt(prefs::kBundleSaveError) != 0) return false;
  Log::Info("Current AssetBundle version {} Server AssetBundle version {}", clientVersion, serverVersion);
  return true;
}

bool NeedsNewerApp(std::string_view requiredText) {
  if (requiredText.empty()) return false;
  const auto current = AppVersion::Parse(ProductSettings::Current().version);
  const auto required = AppVersion::Parse(requiredText);
  if (!current || !required) {
    Log::Warning("The required version \"{}\" cannot be compared and is ignored", requiredText);
    return false;
  }
  if (*current >= *required) return false;
  Log::Info("Current Application version {} Server Application version {}", current->ToString(), required->ToString());
  return true;
}

}  // namespace

Settings::Settings() { UseHostsAndBundles(Product()); }

void Settings::OnWake() {
  if (!isRelease()) {
    const int stored = Prefs().GetInt(SAVE_BUILDTYPE, kNotStored);
    if (stored != kNotStored) Buildtype = static_cast<BuildType>(stored);
  }
  if (RegisterForTheRun()) {
    Init();
    // A run that did not begin with the title has no update list yet.
    if (!UpdateManager) UpdateManager = Object().Add<::UpdateManager>();
  }
  isSetBuildType = true;
}

void Settings::CheckGoToTop(int asset_version, std::string_view must_update_version) {
  if (HasNewerBundles(asset_version)) Scenes().Load(scenes::kTitle);
  if (NeedsNewerApp(must_update_version)) Scenes().Load(scenes::kTitle);
}

std::string Settings::GetURL(std::string_view path) const { return fmt::format("http://{}{}", domain_, path); }

std::string Settings::SocketAddress(std::string_view port) const {
  return fmt::format("{}:{}/socket.io/?EIO=4&transport=websocket&nsp=game", socket_, port);
}

std::string Settings::ProductName() const { return isRelease() ? Product().productName : "VEXA"; }

std::string Settings::BundleId() const {
  switch (Buildtype) {
    case BuildType::local:
    case BuildType::debug:
    case BuildType::staging:
    case BuildType::staging2:
    case BuildType::debugTutorial: return Product().stagingPackageId;
    case BuildType::purchaseTest:
    case BuildType::release: return platform == Platform::ios ? Product().iosPackageId : Product().androidPackageId;
  }
  return "bundle_id";
}

void Settings::Init() {
  switch (Buildtype) {
    case BuildType::local: return SetLocal();
    case BuildType::debug:
    case BuildType::purchaseTest: return SetDebug();
    case BuildType::release: return SetRelease();
    case BuildType::staging: return SetStaging();
    case BuildType::staging2: return SetStaging2();
    case BuildType::debugTutorial: return SetDebugTutorial();
  }
}

void Settings::SetLocal() { UseHosts(ProductSettings::Current().local); }
void Settings::SetDebug() { UseHostsAndBundles(ProductSettings::Current().debug); }
void Settings::SetRelease() { UseHostsAndBundles(ProductSettings::Current().release); }
void Settings::SetStaging() { UseHostsAndBundles(ProductSettings::Current().staging); }
void Settings::SetDebugTutorial() { UseHosts(ProductSettings::Current().staging); }

void Settings::SetBuildTypePlayerPrefs(int type) { Prefs().SetInt(SAVE_BUILDTYPE, type); }

void Settings::UseHosts(const Environment& environment) {
  domain_ = environment.server;
  socket_ = "ws://" + environment.Host();
  socketPort_ = std::to_string(environment.gamePort);
  chatSocketPort_ = std::to_string(environment.chatPort);
}

void Settings::UseHostsAndBundles(const Environment& environment) {
  UseHosts(environment);
  abDownloadURL_ = environment.bundleUrl;
}

Ref<Settings> BuildSettings(SceneObject& scene) {
  const auto settings = scene.AddChild("Settings").Add<Settings>();
  settings->UpdateManager = scene.AddChild("UpdateManager").Add<UpdateManager>();
  return settings;
}
