#pragma once

#include <string_view>

// The scenes that the shops are and lead to.
namespace gear::scenes {

inline constexpr std::string_view kPartsBuy = "PartsBuy";
inline constexpr std::string_view kPartsShop = "PartsShop";
inline constexpr std::string_view kItemShop = "ItemShop";
inline constexpr std::string_view kEquipment = "Equipment";
inline constexpr std::string_view kStrengthen = "Strengthen";

}  // namespace gear::scenes
