#pragma once

#include <array>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// The digit pictures of the older headers, white and red, with their slashes.
class NumberTextures : public Component {
 public:
  std::array<Sprite, 10> whiteNumbers;  // By digit.
  std::array<Sprite, 10> redNumbers;
  Sprite whiteSlash;
  Sprite redSlash;

  const Sprite& GetWhiteNumber(int number) const { return whiteNumbers.at(number); }
  const Sprite& GetRedNumber(int number) const { return redNumbers.at(number); }
  const Sprite& GetWhiteSlash() const { return whiteSlash; }
  const Sprite& GetRedSlash() const { return redSlash; }

  // Loads them from the built-in pictures.
  void LoadBuiltIn();
};

namespace bars {

// The decimal digits, least significant first: one 0 for 0, none for a negative number.
std::vector<int> DigitsOf(int number);

// value / maximum, where a maximum of 0 reads as empty for nothing and full for anything.
float RatioOf(int value, int maximum);

}  // namespace bars
