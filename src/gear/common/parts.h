#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/items.h"

// What all gear screens know about parts.
namespace gear {

using WebItems = std::vector<Shared<NetworkData::WebItem>>;

// Parts kinds, as the shops' records write them.
inline constexpr std::string_view kWeaponKind = "3";
inline constexpr std::string_view kCardKind = "2010";
inline constexpr std::string_view kSkinColorKind = "10000";

inline bool HasJob(std::string_view partsKind) { return partsKind == kWeaponKind || partsKind == kCardKind; }

// A card's cost counts against a limit of its own.
inline int CostOf(const NetworkData::WebItem& item) {
  return item.parts_kind == kCardKind ? item.cost_card : item.cost;
}

}  // namespace gear
