#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A dotted version number. A missing component counts below any present one: 3.24 is below 3.24.0.
struct AppVersion {
  // Nothing unless the text has two to four non-negative integers.
  static std::optional<AppVersion> Parse(std::string_view text);

  std::string ToString() const;
  auto operator<=>(const AppVersion&) const = default;

  std::vector<int> components;
};
