/*
 * Compares a newly read level with the one kept in the preferences and sends an analytics event
 * when 20 or 40 has been crossed.
 */
#include "shell/bars/level_milestones.h"

#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "foundation/config/settings.h"
#include "platform/analytics.h"
#include "platform/preferences.h"

namespace bars {
namespace {

constexpr std::string_view kPlayerLevel = "PlayerLevel";
constexpr std::string_view kLevel20 = "Level20";
constexpr std::string_view kLevel40 = "Level40";

void SendMilestone(std::string_view preference, const std::string& token) {
  // The mark is written after the event; callers test whether its key exists, not its value.
  Platform().analytics.Send({.token = token});
  Log::Info("Created level event {}", token);
  Prefs().SetString(preference, "true");
}

}  // namespace

void ReportLevelMilestones(int level) {
  if (Prefs().HasKey(kPlayerLevel)) {
    const int previous = Prefs().GetInt(kPlayerLevel);
    const auto& product = Settings::Instance()->Product();
    // From 19 to 20 sends Level20, while a jump from 15 to 45 sends Level40 alone.
    if (level >= 20 && level <= 39 && previous <= 19 && !Prefs().HasKey(kLevel20)) {
      SendMilestone(kLevel20, product.level20Token);
    } else if (level >= 40 && previous <= 39 && !Prefs().HasKey(kLevel40)) {
      SendMilestone(kLevel40, product.level40Token);
    }
  }
  // Stored last, since the comparison above needs the old value.
  Prefs().SetInt(kPlayerLevel, level);
}

}  // namespace bars
