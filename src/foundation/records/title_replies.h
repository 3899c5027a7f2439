#pragma once

#include <string>

#include "foundation/records/web_api_result.h"

namespace Response {

// One notice of the title screen.
struct Notice {
  std::string notice_id;
  std::string title;
  std::string published;
};

// The reply to the title's start request.
struct StartGameResponse : NetworkData::WebAPIResult {
  bool is_adminUser = false;
  bool is_maintenance = false;
  std::string maintenance_endtime;
  std::string player_status;  // Empty for a new user; else "normal", "device_changed", a ban or a disabled id.
  std::string is_update;      // "0" offers an update, "1" forces it.
  int serial_master_assetbundle = 0;
  bool is_first_purchase = false;
  Records<Notice> notices;
  int asset_version = 0;
  int start_image_id = 0;
};

// Whether entering a hand-over code is locked after too many failures.
struct ContinueLockResponse : NetworkData::WebAPIResult {
  bool is_limited = false;
};

// The reply to confirming a hand-over code, and to the hand-over itself.
struct ContinueGameResponse : NetworkData::WebAPIResult {
  std::string error;
  int attempts = 0;  // Failed entries so far.
};

}  // namespace Response
