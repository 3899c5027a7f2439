/*
 * Parses shop prices and turns the player's money into a purchase limit.
 */
#include "gear/shops/shop_money.h"

#include <algorithm>
#include <cmath>

#include "engine/text/numbers.h"

namespace gear {

std::optional<int> ReadPrice(std::string_view text) { return engine::TryParseInt(text); }

int MaxQuantity(float money, int pricePerUnit) {
  if (pricePerUnit <= 0) return kMostUnitsPerPurchase;
  // Money 250 at price 100 gives 2.5, rounded up to 3.
  const double units = std::ceil(static_cast<double>(money) / pricePerUnit);
  return static_cast<int>(std::clamp(units, 1.0, static_cast<double>(kMostUnitsPerPurchase)));
}

}  // namespace gear
