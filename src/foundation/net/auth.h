#pragma once

#include <string>
#include <string_view>

#include "foundation/core/singleton_component.h"

// Who is playing. There is no password: the device is the account. The title's copy is kept for the whole run, since
// pages of later scenes send the agent that it learnt; each return to the title brings a copy that steps aside.
class Auth : public Norvet::Common::SingletonComponent<Auth> {
 public:
  bool isReady = false;  // The device id has been stored.

  // The only credential: never log it.
  std::string GetDeviceId() const;
  // The check value of the login query, by the routine that the settings share with the server.
  static int GetVersionCode(std::string_view deviceId);

  // Empty when the system's description holds no number.
  std::string GetVersionOS() const;
  std::string GetVersionApp() const;
  std::string GetDeviceModel() const;
  std::string GetAdvertisementId() const;
  bool IsLATEnabled() const;

  // The browser's, as a page has reported it; empty until then.
  const std::string& GetUserAgent() const { return userAgent_; }
  void SetUserAgent(std::string userAgent);

  // The query of the login page, without its "?".
  std::string GetUrlQuery(std::string_view redirect_url) const;

 private:
  void OnWake() override { RegisterFirstCopy(); }
  void OnStart() override;

  std::string userAgent_;
};
