/*
 * Searches the settings' lists from front to back at every call, so a change to a list shows at
 * once, and of several entries with the same name or id the first one counts.
 */
#include "foundation/config/vexa_settings.h"

#include <algorithm>

std::vector<std::string> VexaSettings::GetStampNameList() const {
  std::vector<std::string> names;
  names.reserve(Stamps.size());
  for (const Sprite& stamp : Stamps) names.push_back(stamp.name);
  return names;
}

bool VexaSettings::GetStampSprite(std::string_view name, Sprite& sprite) const {
  if (Stamps.empty()) Log::Error("Stamp not Set");
  // An unset sprite never matches, and a miss clears what the caller's sprite held before.
  const auto found = std::ranges::find_if(Stamps, [name](const Sprite& stamp) { return stamp && stamp.name == name; });
  sprite = found == Stamps.end() ? Sprite() : *found;
  return found != Stamps.end();
}

bool VexaSettings::IsWater(int panelId) const {
  return std::ranges::count(waterColours, panelId, &WaterColours::id) > 0;
}

Color VexaSettings::GetWaterColor(int panelId) const {
  const auto found = std::ranges::find(waterColours, panelId, &WaterColours::id);
  return found == waterColours.end() ? colors::kWhite : found->color;
}
