/*
 * Loads the white and red digit sprites with their slashes, and does the arithmetic for showing
 * numbers and bars.
 */
#include "shell/bars/number_textures.h"

#include "engine/assets/resources.h"
#include "shell/bars/header_pictures.h"

void NumberTextures::LoadBuiltIn() {
  for (int digit = 0; digit < 10; ++digit) {
    whiteNumbers[digit] = Resources::LoadSprite(header_pictures::Digit(digit, header_pictures::Ink::White));
    redNumbers[digit] = Resources::LoadSprite(header_pictures::Digit(digit, header_pictures::Ink::Red));
  }
  whiteSlash = Resources::LoadSprite(header_pictures::Slash(header_pictures::Ink::White));
  redSlash = Resources::LoadSprite(header_pictures::Slash(header_pictures::Ink::Red));
}

namespace bars {

// Takes digits off the low end, so 305 gives 5, 0, 3. The loop tests after its body, which is what
// gives 0 its single digit.
std::vector<int> DigitsOf(int number) {
  if (number < 0) return {};
  std::vector<int> digits;
  do {
    digits.push_back(number % 10);
    number /= 10;
  } while (number > 0);
  return digits;
}

// The ratio is not clamped: 12 of 10 gives 1.2.
float RatioOf(int value, int maximum) {
  if (maximum == 0) return value > 0 ? 1.0f : 0.0f;
  return static_cast<float>(value) / static_cast<float>(maximum);
}

}  // namespace bars
