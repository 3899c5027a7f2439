#pragma once

#include <optional>
#include <string>
#include <string_view>

// How the shops read prices and weigh them against the player's money.
namespace gear {

inline constexpr int kMostUnitsPerPurchase = 99;

// A price as the item records write it: a whole number in decimal. Anything else is no price at all, never a free one.
std::optional<int> ReadPrice(std::string_view text);

// The money as the display settings give it, which may carry a fraction, against a whole price.
inline bool IsShort(float money, int price) { return money < static_cast<float>(price); }

// The largest quantity that the buy pop-up offers: the units that the money covers, and one more where it falls short
// of a whole unit, from 1 to 99. A unit that costs nothing allows the most.
int MaxQuantity(float money, int pricePerUnit);

}  // namespace gear
