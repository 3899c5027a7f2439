/*
 * Builds a script call for the page: a screen of 2000 with bars of 200 and 150 passes 1650.
 */
#include "shell/bars/chat_area.h"

#include "engine/runtime.h"
#include "engine/text/numbers.h"

namespace bars {

std::string ChatOpenScript(float footerHeight, float headerHeight) {
  const float room = engine::ScreenSize().y - footerHeight - headerHeight;
  return "chatOpenAction(" + engine::FloatText(room) + ");";
}

}  // namespace bars
