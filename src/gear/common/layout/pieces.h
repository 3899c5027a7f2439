#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/theme/theme.h"

// Small things that the gear layouts are made of.
namespace gear {

// One of the four battle values.
struct StatLook {
  const char* key;
  const char* name;
};
inline constexpr std::array<StatLook, 4> kStats{
    {{"Attack", "攻撃"}, {"Defense", "防御"}, {"Speed", "早さ"}, {"Emotion", "気合い"}}};

// A well that begins with the value's sign and name, on a line of the given height at its top.
Ui StatWell(Ui parent, const StatLook& stat, Vec2 size, float lineHeight);

// A word on a small coloured plate.
Widget<Image> Tag(Ui parent, std::string name, std::string text, Color color, Vec2 size);

// A heading between two gold rules.
Ui RuledHeading(Ui parent, std::string text, float width);

// Every job that has an icon, and its icon.
std::vector<int> JobsWithIcons();
Sprite JobIcon(int jobId);

}  // namespace gear
