#pragma once

#include <string>

// Where the older headers' built-in pictures lie.
namespace header_pictures {

enum class Ink { White, Red };

inline constexpr const char* kLevelBase = "Images/Header/LvBase";
inline constexpr const char* kLevelNeedle = "Images/Header/LvGauge";

// "Images/Header/Number/Num07", and "Num07_red".
inline std::string Digit(int digit, Ink ink) {
  return "Images/Header/Number/Num0" + std::to_string(digit) + (ink == Ink::Red ? "_red" : "");
}
inline std::string Slash(Ink ink) {
  return std::string("Images/Header/Number/NumSlash") + (ink == Ink::Red ? "_red" : "");
}

}  // namespace header_pictures
