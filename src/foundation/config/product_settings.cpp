#include "foundation/config/product_settings.h"

#include <nlohmann/json.hpp>

#include "foundation/config/app_version.h"
#include "foundation/core/enum_common.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/record_table.h"
#include "platform/files.h"

VEXA_RECORD(Environment, server, gamePort, chatPort, bundleUrl, titleImageUrl, avatarServer, productName, appStoreUrl,
            googlePlayUrl, stagingPackageId, iosPackageId, androidPackageId, storePublicKey, versionCodeSeed,
            versionCodeFactor, pushAppId, pushSenderNumber, purchaseToken, firstPurchaseToken, level20Token,
            level40Token, testClickToken, testProductId, testRoomHash, adminUser, adminPassword)

namespace {

using engine::Json;

// A file with every key that is allowed, each holding its default.
Json DefaultFile() {
  const ProductSettings defaults;
  const Json environment = Json::parse(JsonUtility::Serialize(Environment()));
  Json file = {{"buildType", EnumCommon::ToString(defaults.buildType)}, {"version", defaults.version}};
  for (const char* section : {"all", "local", "debug", "staging", "release"}) file[section] = environment;
  return file;
}

// A misspelt key would quietly leave a build on the dev server, so it is refused.
void CheckShape(const Json& given, const Json& allowed) {
  for (const auto& [key, value] : given.items()) {
    if (!allowed.contains(key)) throw std::runtime_error(fmt::format("\"{}\" is no setting", key));
    if (value.type() != allowed[key].type()) {
      throw std::runtime_error(
          fmt::format("The setting \"{}\" needs a value of type {}", key, allowed[key].type_name()));
    }
    if (value.is_object()) CheckShape(value, allowed[key]);
  }
}

Json ReadSettingsFile(const std::filesystem::path& path) {
  const auto text = platform::ReadFile(path);
  if (!text) throw std::runtime_error(fmt::format("Cannot read the settings file {}", path.string()));
  // The parser's own message would quote the text, which holds secrets.
  Json file = Json::parse(*text, nullptr, false);
  if (!file.is_object()) throw std::runtime_error(fmt::format("The settings file {} is no JSON object", path.string()));
  CheckShape(file, DefaultFile());
  return file;
}

Environment ReadEnvironment(const Json& file, const char* section, const SettingsOverrides& overrides) {
  Json values = file.value("all", Json::object());
  values.update(file.value(section, Json::object()));
  Environment environment = *JsonUtility::ParseNodeJS<Environment>(values);

  environment.server = overrides.server.value_or(environment.server);
  environment.gamePort = overrides.gamePort.value_or(environment.gamePort);
  environment.chatPort = overrides.chatPort.value_or(environment.chatPort);
  environment.bundleUrl = overrides.bundleUrl.value_or(environment.bundleUrl);

  const std::string origin = "http://" + environment.server;
  if (environment.bundleUrl.empty()) environment.bundleUrl = origin + "/bundles/";
  if (environment.titleImageUrl.empty()) environment.titleImageUrl = origin + "/img/topTitle/";
  if (environment.avatarServer.empty()) environment.avatarServer = environment.server;
  if (environment.appStoreUrl.empty()) environment.appStoreUrl = origin + "/store/ios/vexa";
  if (environment.googlePlayUrl.empty()) environment.googlePlayUrl = origin + "/store/android/vexa";
  return environment;
}

BuildType ParseBuildType(const std::string& name) {
  BuildType type{};
  if (!EnumCommon::TryParse(name, type) || type < BuildType::local || type > BuildType::debugTutorial) {
    throw std::runtime_error(fmt::format("\"{}\" is no build type", name));
  }
  return type;
}

}  // namespace

std::string Environment::Host() const {
  const auto last = server.find_last_of(":]");  // The colons of an IPv6 address lie inside brackets.
  return last != std::string::npos && server[last] == ':' ? server.substr(0, last) : server;
}

ProductSettings ProductSettings::Load(const SettingsOverrides& overrides) {
  const Json file = overrides.file ? ReadSettingsFile(*overrides.file) : Json::object();
  ProductSettings settings;
  const std::string buildType = file.value("buildType", EnumCommon::ToString(settings.buildType));
  settings.buildType = ParseBuildType(overrides.buildType.value_or(buildType));
  settings.version = file.value("version", settings.version);
  if (!AppVersion::Parse(settings.version)) {
    throw std::runtime_error(fmt::format("\"{}\" is no version number", settings.version));
  }
  settings.local = ReadEnvironment(file, "local", overrides);
  settings.debug = ReadEnvironment(file, "debug", overrides);
  settings.staging = ReadEnvironment(file, "staging", overrides);
  settings.release = ReadEnvironment(file, "release", overrides);
  settings.release.adminUser = settings.release.adminPassword = "";
  return settings;
}

ProductSettings& ProductSettings::Current() {
  static ProductSettings current = Load();
  return current;
}

const Environment& ProductSettings::For(BuildType type) const {
  switch (type) {
    case BuildType::local: return local;
    case BuildType::debug:
    case BuildType::purchaseTest: return debug;
    case BuildType::release: return release;
    default: return staging;
  }
}
