#pragma once

#include <string>

namespace bars {

// Opens the page's chat in the room that the bars leave: the screen's height less theirs, in pixels.
std::string ChatOpenScript(float footerHeight, float headerHeight);

}  // namespace bars
