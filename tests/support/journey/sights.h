#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace platform {
class RemoteControl;
}

namespace journey {

// A text or a control before the player's eyes: the game's own or a page's.
struct Sight {
  std::string text;
  std::string path;     // Of the scene object; of a page's element, "#id" or its tag.
  platform::Rect area;  // In screen pixels, y up. A page's element may have to be scrolled to.
  bool isControl = false;
  bool isUsable = true;
  bool isCovered = false;
  std::optional<int> pageElement;
  float em = 0;  // Of a text: the size of its letters, in screen pixels.
};

// Back to front. A page that is loading shows nothing yet.
std::vector<Sight> Look(platform::RemoteControl& remote);

// What `target` names, if it can be tapped now. A whole text or the end of a path counts before a piece of a text, and
// a control before a plain text; `nth` chooses among equals.
std::optional<Sight> FindTappable(const std::vector<Sight>& sights, std::string_view target, int nth = 0);

// Scrolls a page's element into view and gives its middle; nothing if the page has gone meanwhile.
std::optional<platform::Vec2> Reveal(platform::RemoteControl& remote, int pageElement);

// One line to each.
std::string Describe(const std::vector<Sight>& sights);
// The scene's objects and their components, one to a line: all, or those at and below the paths that end in `path`.
std::string DescribeObjects(std::string_view path);

}  // namespace journey
