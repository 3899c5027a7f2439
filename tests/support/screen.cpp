/*
 * Answers questions about the screen from the widgets that InspectScreen lists, asking anew at
 * each call so that nothing is remembered between frames. Compare grades how well a widget fits a
 * target, and both FindOnScreen and CanTap build on that grade. FindOnScreen takes the best fit
 * and falls back on the scene's objects, while CanTap demands a full label or path.
 */
#include "support/screen.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "engine/scene/find.h"
#include "engine/text/strings.h"
#include "engine/ui/inspect.h"

namespace support {
namespace {

using engine::SeenWidget;

// The order matters: a later value is a better fit, and the callers compare with `>` and `<`.
enum class Match { None, PartOfText, Path, Text };

Match Compare(const SeenWidget& widget, std::string_view target) {
  if (widget.text == target) return Match::Text;
  // The slash before both makes "Yes" fit "Confirm/Yes" but not "SayYes".
  if (("/" + widget.object->Path()).ends_with("/" + std::string(target))) return Match::Path;
  return engine::Contains(widget.text, target) ? Match::PartOfText : Match::None;
}

const char* StateOf(const SeenWidget& widget) {
  if (widget.kind == SeenWidget::Kind::Text) return "text";
  if (!widget.usable) return "disabled control";
  return widget.reachable ? "control" : "covered control";
}

}  // namespace

std::optional<engine::Vec2> FindOnScreen(std::string_view target) {
  std::optional<engine::Vec2> point;
  std::tuple<bool, bool, bool, Match> best;
  for (const SeenWidget& widget : engine::InspectScreen()) {
    const Match match = Compare(widget, target);
    // Compared from left to right, so a full name outweighs being uncovered: a covered "Yes" beats
    // an uncovered "Yes, please". Among full names an uncovered one wins, then a usable one, then
    // a text over a path.
    const std::tuple rank{match > Match::PartOfText, widget.reachable, widget.usable, match};
    // An equal rank replaces the earlier one, so the last of equals in the list wins.
    if (match == Match::None || rank < best) continue;
    best = rank;
    point = widget.area.Center();
  }
  if (point) return point;
  // Reached only when no widget fits, as for an object that shows neither a text nor a control.
  const auto object = engine::FindObject(target);
  if (!object || !object->HasRect()) return std::nullopt;
  return engine::Vec2(object->ToWorld({object->LocalRect().Center(), 0}));
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const SeenWidget& widget : engine::InspectScreen()) {
    if (widget.kind == SeenWidget::Kind::Text && !widget.text.empty()) texts.push_back(widget.text);
  }
  return texts;
}

bool Sees(std::string_view piece) {
  return std::ranges::any_of(VisibleTexts(),
                             [piece](const std::string& text) { return engine::Contains(text, piece); });
}

bool CanTap(std::string_view target) {
  return std::ranges::any_of(engine::InspectScreen(), [target](const SeenWidget& widget) {
    // A piece of a text is not enough here, though FindOnScreen would accept it.
    return widget.usable && widget.reachable && Compare(widget, target) > Match::PartOfText;
  });
}

bool CanTapAnything() {
  return std::ranges::any_of(engine::InspectScreen(), [](const SeenWidget& widget) {
    return widget.kind != SeenWidget::Kind::Text && widget.usable && widget.reachable;
  });
}

engine::Vec2 ScreenPointOf(const engine::SceneObject& control) {
  for (const SeenWidget& widget : engine::InspectScreen()) {
    // Compares the object itself, since several may share a name.
    if (widget.object.Get() == &control) return widget.area.Center();
  }
  throw std::runtime_error(fmt::format("{} is not on the screen", control.name));
}

int CopiesShowing(std::string_view name) {
  int count = 0;
  // The whole name must agree: for "Banner" only "Banner(Clone)" counts.
  const auto copy = std::string(name) + "(Clone)";
  engine::VisitActiveObjects([&](engine::SceneObject& object) { count += object.name == copy; });
  return count;
}

std::string DescribeScreen() {
  std::string lines;
  for (const SeenWidget& widget : engine::InspectScreen()) {
    const engine::Vec2 center = widget.area.Center();
    lines += fmt::format("{} \"{}\" at {:.0f} {:.0f}  {}\n", StateOf(widget), engine::Replace(widget.text, "\n", "\\n"),
                         center.x, center.y, widget.object->Path());
  }
  return lines;
}

}  // namespace support
