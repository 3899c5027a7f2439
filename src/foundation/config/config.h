#pragma once

#include <string>
#include <string_view>

#include "engine/prelude.h"
#include "foundation/config/product_settings.h"

// The older configuration component, which knows only the staging servers. The game itself asks Settings.
class Config : public Component {
 public:
  bool _isDebug = true;
  std::string _version = "1.2.0";
  std::string domain = ProductSettings::Current().staging.server;
  std::string masterServer = domain;

  std::string GetURL(std::string_view url) const { return Scheme() + domain + std::string(url); }
  std::string GetMasterServer() const { return Scheme() + masterServer; }
  const std::string& GetDomain() const { return domain; }
  const std::string& GetAppVersion() const { return _version; }

 private:
  std::string Scheme() const { return _isDebug ? "http://" : "https://"; }

  void OnStart() override {
    Log::Info("Config: Start");
    domain = ProductSettings::Current().staging.server;
    Log::Info("Config: Ready");
  }
};
