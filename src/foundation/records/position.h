#pragma once

#include <compare>

// A cell of the battle grid, or an offset from one.
struct Position {
  int x = 0;
  int y = 0;

  constexpr Position operator+(Position other) const { return {x + other.x, y + other.y}; }
  auto operator<=>(const Position&) const = default;
};

// A pair of integers in the older master records.
struct Coordinate {
  int x = 0;
  int y = 0;

  bool operator==(const Coordinate&) const = default;
};
