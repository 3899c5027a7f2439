#pragma once

#include <boost/describe/enum.hpp>
#include <filesystem>
#include <optional>
#include <string>

// The numbers, from 0, are stored in the preference "BuildType".
BOOST_DEFINE_FIXED_ENUM_CLASS(BuildType, int, local, debug, purchaseTest, release, staging, staging2, debugTutorial)

// The hosts, links, keys and tokens of one environment. The defaults suit the dev server.
struct Environment {
  std::string server = "127.0.0.1:8080";  // "HOST[:PORT]" of the API and the pages; the sockets use its host.
  int gamePort = 3000;
  int chatPort = 3001;
  // These follow `server` unless they are set.
  std::string bundleUrl;
  std::string titleImageUrl;
  std::string avatarServer;
  std::string appStoreUrl;
  std::string googlePlayUrl;

  std::string productName = "VEXA";
  std::string stagingPackageId = "example.vexa.staging";
  std::string iosPackageId = "example.vexa.ios";
  std::string androidPackageId = "example.vexa";

  std::string storePublicKey;
  // The check value of the login query, which the server computes the same way.
  int versionCodeSeed = 17;
  int versionCodeFactor = 31;
  std::string pushAppId = "00000000-0000-4000-8000-000000000000";
  std::string pushSenderNumber = "000000000000";
  // Analytics events.
  std::string purchaseToken = "buyany";
  std::string firstPurchaseToken = "buy1st";
  std::string level20Token = "levl20";
  std::string level40Token = "levl40";

  // For the tools of non-release builds. The admin account is never logged.
  std::string testClickToken = "click1";
  std::string testProductId = "koban_100";
  std::string testRoomHash = "testroomtestroom";
  std::string adminUser;
  std::string adminPassword;

  // `server` without its port.
  std::string Host() const;
};

// What the command line sets for every environment, over the settings file.
struct SettingsOverrides {
  std::optional<std::filesystem::path> file;
  std::optional<std::string> buildType;
  std::optional<std::string> server;
  std::optional<int> gamePort;
  std::optional<int> chatPort;
  std::optional<std::string> bundleUrl;
};

// Everything that differs between builds of the product. docs/settings.md describes the file.
struct ProductSettings {
  // Throws std::runtime_error with one line for the user.
  static ProductSettings Load(const SettingsOverrides& overrides = {});

  // The settings of this run. The application assigns them before the first scene; until then, the defaults.
  static ProductSettings& Current();

  // Several build types share one environment.
  const Environment& For(BuildType type) const;

  BuildType buildType = BuildType::release;
  std::string version = "3.24.0";
  Environment local;
  Environment debug;
  Environment staging;
  Environment release;
};
