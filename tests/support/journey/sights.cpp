/*
 * Gathers what a page and the game show into one list, picks from it what a tap can reach, and
 * prints it for a person to read. Look has a script list the page's elements and leave them in the
 * page; a page's Sight keeps its index there, by which Reveal finds the element again. Such an
 * index therefore holds only until the next Look or until the page changes. Page positions come in
 * CSS pixels and pass through FromPage, so both kinds of Sight share the screen's coordinates.
 */
#include "support/journey/sights.h"

#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/scene/find.h"
#include "engine/scene/scene_object.h"
#include "engine/text/strings.h"
#include "engine/ui/inspect.h"
#include "platform/desktop/qt_web_views.h"
#include "platform/desktop/remote_control.h"

namespace journey {
namespace {

using engine::Json;
using platform::Rect;
using platform::Vec2;

// An element is listed if it is a control or has a text node of its own that is not blank. A
// wrapper whose words all lie in its children is left out, so they are not listed twice. The array
// stays on `window` because Reveal needs the elements themselves later.
constexpr const char* kListElements = R"js((() => {
  const controls = 'a[href], button, input, select, textarea, label, summary, [data-send], [onclick]';
  const hasOwnText = (element) => [...element.childNodes].some((node) => node.nodeType === 3 && node.data.trim());
  const isShown = (element) => element.getClientRects().length > 0 && getComputedStyle(element).visibility === 'visible';
  window.vexaSights = [...document.querySelectorAll('body, body *')]
    .filter((element) => (element.matches(controls) || hasOwnText(element)) && isShown(element));
  return window.vexaSights.map((element) => {
    const { x, y, width, height } = element.getBoundingClientRect();
    const text = element.innerText || element.value || element.placeholder || element.querySelector('img')?.alt || '';
    return {
      text: String(text).trim(),
      path: element.id ? `#${element.id}` : `<${element.localName}>`,
      box: [x, y, width, height],
      isControl: element.matches(controls),
      isUsable: !element.closest(':disabled'),
      em: parseFloat(getComputedStyle(element).fontSize),
    };
  });
})())js";

// The doubled braces are for fmt::format, which fills the single pair with the index. The first
// client rectangle is measured because the box around a link broken over two lines may have its
// middle outside the link. Outside the viewport elementFromPoint gives null, which no element
// contains, so that too leads to scrolling. The scrolling is instant so that the last call of
// `middle` measures the final place.
constexpr const char* kRevealElement = R"js((() => {{
  const element = window.vexaSights[{}];
  const middle = () => {{
    const box = element.getClientRects()[0];
    return [box.x + box.width / 2, box.y + box.height / 2];
  }};
  if (!element.contains(document.elementFromPoint(...middle()))) {{
    element.scrollIntoView({{ block: 'center', inline: 'center', behavior: 'instant' }});
  }}
  return middle();
}})())js";

Vec2 FromPage(Rect page, float cssX, float cssY) {
  // CSS y runs down from the page's top and screen y runs up. With a top at 1000 and a scale of 2,
  // a CSS y of 30 becomes 940.
  return Vec2(page.x, page.Max().y) + Vec2(cssX, -cssY) * platform::desktop::kScreenPixelsPerCssPixel;
}

void LookAtGame(std::vector<Sight>& sights, const platform::RemoteControl& remote) {
  // An uncovered page hides the widgets whose middle lies under it. A covered one counts as none
  // here, so that what lies over it is listed.
  const std::optional<Rect> page = remote.IsPageCovered() ? std::nullopt : remote.PageArea();
  for (const engine::SeenWidget& widget : engine::InspectScreen()) {
    if (page && page->Contains(widget.area.Center())) continue;
    const bool isControl = widget.kind == engine::SeenWidget::Kind::Control;
    // A plain text counts as usable whatever the widget says, or FindTappable would drop it.
    sights.push_back({widget.text, widget.object->Path(), widget.area, isControl, widget.usable || !isControl,
                      !widget.reachable, std::nullopt, widget.em});
  }
}

void LookAtPage(std::vector<Sight>& sights, platform::RemoteControl& remote) {
  const std::optional<Rect> page = remote.PageArea();
  if (!page || remote.IsPageLoading()) return;
  int index = 0;
  for (const Json& element : Json::parse(remote.AskPage(kListElements).value_or("[]"))) {
    const auto [x, y, width, height] = element.at("box").get<std::array<float, 4>>();
    // After the flip of y the element's bottom edge, y + height, gives the lower corner. The index
    // must advance for each element, since it repeats the order of the script's array.
    sights.push_back({element.at("text"), element.at("path"),
                      Rect::Between(FromPage(*page, x, y + height), FromPage(*page, x + width, y)),
                      element.at("isControl"), element.at("isUsable"), remote.IsPageCovered(), index++,
                      element.at("em").get<float>() * platform::desktop::kScreenPixelsPerCssPixel});
  }
}

// Matches whole steps of the path: "Confirm/Yes" ends in "Yes" but not in "es".
bool PathEndsIn(std::string_view path, std::string_view end) {
  return path == end || path.ends_with("/" + std::string(end));
}

void DescribeObject(std::string& lines, const engine::SceneObject& object, int depth) {
  std::vector<std::string> components;
  for (const auto& component : object.ComponentList()) {
    // typeid needs the object itself to give its actual class; of the pointer it would name the
    // pointer's type.
    const engine::Component& itself = *component;
    components.push_back(engine::Replace(engine::TypeName(typeid(itself)), "engine::", ""));
  }
  lines += fmt::format("{:{}}{}{}  {}\n", "", 2 * depth, object.name, object.IsActiveSelf() ? "" : " (hidden)",
                       engine::Join(components, ", "));
  for (const auto& child : object.ChildList()) DescribeObject(lines, *child, depth + 1);
}

void DescribeMatches(std::string& lines, const engine::SceneObject& object, std::string_view path) {
  // The search stops at a match, since DescribeObject prints everything below it. An empty path
  // matches at the top and so prints the whole tree.
  if (path.empty() || PathEndsIn(object.Path(), path)) return DescribeObject(lines, object, 0);
  for (const auto& child : object.ChildList()) DescribeMatches(lines, *child, path);
}

}  // namespace

std::vector<Sight> Look(platform::RemoteControl& remote) {
  std::vector<Sight> sights;
  LookAtPage(sights, remote);
  LookAtGame(sights, remote);
  return sights;
}

std::optional<Sight> FindTappable(const std::vector<Sight>& sights, std::string_view target, int nth) {
  const auto isNamed = [&](const Sight& sight) { return sight.text == target || PathEndsIn(sight.path, target); };
  // Covered sights are asked too. If a button "OK" is covered, "OK" finds nothing rather than
  // falling back on a text such as "OK to go".
  const bool anyIsNamed = std::ranges::any_of(sights, isNamed);
  std::vector<Sight> found;
  std::ranges::copy_if(sights, std::back_inserter(found), [&](const Sight& sight) {
    return !sight.isCovered && (anyIsNamed ? isNamed(sight) : engine::Contains(sight.text, target));
  });
  // Plain texts must go before unusable controls do. Otherwise a disabled button would be dropped
  // first and its label returned as something to tap.
  if (std::ranges::any_of(found, &Sight::isControl)) std::erase_if(found, std::not_fn(&Sight::isControl));
  std::erase_if(found, std::not_fn(&Sight::isUsable));
  return nth < std::ssize(found) ? std::optional(found.at(nth)) : std::nullopt;
}

std::optional<Vec2> Reveal(platform::RemoteControl& remote, int pageElement) {
  // A page that gives no answer is read as null, which is no array and so ends in nothing.
  const Json middle = Json::parse(remote.AskPage(fmt::format(kRevealElement, pageElement)).value_or("null"));
  if (!middle.is_array()) return std::nullopt;
  return FromPage(remote.PageArea().value(), middle.at(0), middle.at(1));
}

std::string Describe(const std::vector<Sight>& sights) {
  std::string lines;
  for (const Sight& sight : sights) {
    // A control's label is told with the control.
    const auto isItsControl = [&](const Sight& other) {
      // The same words elsewhere on the screen are still told: the text's middle must lie within
      // the control.
      return other.isControl && other.text == sight.text && other.area.Contains(sight.area.Center());
    };
    if (!sight.isControl && (sight.text.empty() || std::ranges::any_of(sights, isItsControl))) continue;
    // Line breaks are written as \n to keep each sight on one line.
    lines += fmt::format("{:7} {:4.0f} {:4.0f}  \"{}\"  {}{}{}{}\n", sight.isControl ? "control" : "text",
                         sight.area.Center().x, sight.area.Center().y, engine::Replace(sight.text, "\n", "\\n"),
                         sight.pageElement ? "page " : "", sight.path, sight.isUsable ? "" : " (disabled)",
                         sight.isCovered ? " (covered)" : "");
  }
  return lines;
}

std::string DescribeObjects(std::string_view path) {
  std::string lines;
  for (const auto& object : engine::TopObjects()) DescribeMatches(lines, *object, path);
  return lines;
}

}  // namespace journey
