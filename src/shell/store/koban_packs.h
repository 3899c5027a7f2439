#pragma once

#include <array>
#include <string_view>

// The store's consumable products. Each id is the number of koban, and "koban".
inline constexpr std::array<std::string_view, 7> kKobanPacks = {"100koban",  "300koban",  "550koban", "1000koban",
                                                                "2900koban", "5000koban", "9600koban"};
