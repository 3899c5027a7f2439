#pragma once

#include "engine/base/math.h"
#include "platform/web_view.h"

// Where the web view lies on a screen of any shape. Sizes are in screen pixels.
namespace PageMargins {

inline constexpr float WEBVIEW_SIDE_BUFFER = 75;
inline constexpr float WEBVIEW_HEADER_BUFFER = 100;
inline constexpr float WEBVIEW_FOOTER_BUFFER = 150;

// Inside the letterboxed design area, between the header and the footer.
platform::Margins BetweenBars(engine::Vec2 screen, float headerHeight, float footerHeight);

// Inside a rectangle whose anchors are fractions of the screen, less the buffers.
platform::Margins InPanel(engine::Vec2 screen, engine::Vec2 anchorMin, engine::Vec2 anchorMax);

}  // namespace PageMargins
