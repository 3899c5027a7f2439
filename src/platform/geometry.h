/*
 * Colours and rectangles as plain values, compared member by member. Rectangles are built from two
 * corners or from a corner and a size, and nothing forces the size to be positive: a negative one
 * means empty.
 */
#pragma once

#include <glm/glm.hpp>

namespace platform {

using Vec2 = glm::vec2;

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb, float alpha = 1) {
    // 0xFF8000 gives red 255/255 = 1, green 128/255, about 0.502, and blue 0.
    return {static_cast<float>(rgb >> 16 & 0xff) / 255, static_cast<float>(rgb >> 8 & 0xff) / 255,
            static_cast<float>(rgb & 0xff) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Tints channel by channel, alpha included; opaque white changes nothing.
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

// An upright rectangle given by its bottom-left corner: y is up.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
  // on a shared edge lies in just one neighbour.
  bool Contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  // Rectangles that lie apart give a negative size: spans 0 to 10 and 20 to 30 yield x = 20, width
  // = -10, which IsEmpty reports.
  Rect Intersection(const Rect& other) const {
    return Between(glm::max(Min(), other.Min()), glm::min(Max(), other.Max()));
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace platform
