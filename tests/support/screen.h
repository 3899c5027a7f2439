#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {
class SceneObject;
}

// Reading the running game's screen as a player does.
namespace support {

// Where a finger goes for `target`: the middle of a widget with exactly that text, else of one whose path ends so
// ("Confirm/Yes"), else of a text that holds it. Uncovered widgets come first, then the foremost. Failing all those,
// the middle of any active rectangle with such a path.
std::optional<engine::Vec2> FindOnScreen(std::string_view target);

// Back to front, without their tags.
std::vector<std::string> VisibleTexts();
// Whether a visible text holds `piece`.
bool Sees(std::string_view piece);
// Whether a control with that label or path is showing, uncovered, and would answer a tap.
bool CanTap(std::string_view target);
// Whether any control is showing, uncovered, and would answer a tap.
bool CanTapAnything();

// Where a finger goes for that control: the middle of its widget. One that is not on the screen throws.
engine::Vec2 ScreenPointOf(const engine::SceneObject& control);

// How many copies of the template of that name are active in the scene.
int CopiesShowing(std::string_view name);

// One line for each visible text and control.
std::string DescribeScreen();

}  // namespace support
