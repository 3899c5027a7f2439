#pragma once

#include <QWidget>
#include <functional>
#include <span>

#include "platform/draw_list.h"

// Widgets that show quads, each on its own part of the window that is its parent. They leave input to the window.
namespace platform::desktop {

using QuadSource = std::function<std::span<const Quad>()>;

bool IsGlAvailable();

// Over black.
QWidget* NewGlCanvas(QWidget& window, QuadSource quads);
// Over `background`, through which other widgets may show.
QWidget* NewRasterCanvas(QWidget& window, QuadSource quads, QColor background);

}  // namespace platform::desktop
