#include "shell/pages/page_margins.h"

#include "engine/text/numbers.h"
#include "platform/window.h"

namespace PageMargins {
namespace {

using engine::TruncateToInt;
using engine::Vec2;
using platform::kDesignSize;

bool IsWiderThanDesign(Vec2 screen) { return kDesignSize.y / kDesignSize.x > screen.y / screen.x; }

// How much of the screen's width, or of its height, the design area covers when it fills the other.
float WidthShare(Vec2 screen) { return kDesignSize.x / ((kDesignSize.y / screen.y) * screen.x); }
float HeightShare(Vec2 screen) { return kDesignSize.y / ((kDesignSize.x / screen.x) * screen.y); }

float SideBar(Vec2 screen) { return (1 - WidthShare(screen)) * 0.5f * screen.x; }

platform::Margins Truncated(float left, float top, float right, float bottom) {
  return {TruncateToInt(left), TruncateToInt(top), TruncateToInt(right), TruncateToInt(bottom)};
}

}  // namespace

platform::Margins BetweenBars(Vec2 screen, float headerHeight, float footerHeight) {
  if (IsWiderThanDesign(screen)) return Truncated(SideBar(screen), headerHeight, SideBar(screen), footerHeight);
  const float bar = (1 - HeightShare(screen)) * 0.5f * screen.y;
  return Truncated(0, headerHeight + bar, 0, footerHeight + bar);
}

platform::Margins InPanel(Vec2 screen, Vec2 anchorMin, Vec2 anchorMax) {
  if (IsWiderThanDesign(screen)) {
    return Truncated(SideBar(screen) * (1 - anchorMin.x) + WEBVIEW_SIDE_BUFFER, (1 - anchorMax.y) * screen.y,
                     SideBar(screen) * anchorMax.x + WEBVIEW_SIDE_BUFFER, anchorMin.y * screen.y);
  }
  const float height = (2 - HeightShare(screen)) * screen.y;
  return Truncated(anchorMin.x * screen.x, height * (1 - anchorMax.y) + WEBVIEW_HEADER_BUFFER,
                   (1 - anchorMax.x) * screen.x, height * anchorMin.y + WEBVIEW_FOOTER_BUFFER);
}

}  // namespace PageMargins
