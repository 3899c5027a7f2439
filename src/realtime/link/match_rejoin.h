#pragma once

#include <string>
#include <string_view>

#include "foundation/records/absent.h"

// Remembers the match in progress across runs of the app.
namespace MatchRejoin {

inline constexpr std::string_view playerprefkey = "currentMatchInfo_ppkey";

struct CurrentMatchInfo {
  int matchEndTime = 0;  // When its matchmaking ends, as GameUtility::UnixTime counts.
  std::string deviceId;
  std::string roomHashKey;
};

void SetCurrentMatch(std::string deviceId, std::string roomHashKey, int matchEndTime);
void EndMatch();
// Absent unless a match is stored and its matchmaking is over.
Shared<CurrentMatchInfo> GetCurrentMatch();

}  // namespace MatchRejoin
