/*
 * Stores one match as JSON under a single preference key, so a new match replaces the old one, and
 * hands it back only after its matchmaking has ended.
 */
#include "realtime/link/match_rejoin.h"

#include "engine/runtime.h"
#include "foundation/core/game_utility.h"
#include "foundation/records/record_table.h"
#include "platform/preferences.h"

VEXA_RECORD(MatchRejoin::CurrentMatchInfo, matchEndTime, deviceId, roomHashKey)

namespace MatchRejoin {

void SetCurrentMatch(std::string deviceId, std::string roomHashKey, int matchEndTime) {
  const CurrentMatchInfo info{matchEndTime, std::move(deviceId), std::move(roomHashKey)};
  Prefs().SetString(playerprefkey, JsonUtility::Serialize(info, true));
}

void EndMatch() { Prefs().DeleteKey(playerprefkey); }

Shared<CurrentMatchInfo> GetCurrentMatch() {
  if (!Prefs().HasKey(playerprefkey)) return nullptr;
  const auto info = JsonUtility::Deserialize<CurrentMatchInfo>(Prefs().GetString(playerprefkey));
  // With matchEndTime 100, the result is null at time 100 and the match from 101 on.
  return info && info->matchEndTime < GameUtility::UnixTime() ? info : nullptr;
}

}  // namespace MatchRejoin
