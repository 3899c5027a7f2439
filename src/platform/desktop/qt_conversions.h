#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <string_view>

#include "platform/images.h"
#include "platform/window.h"

// Between the game's values and Qt's. The game's y points up and Qt's down.
namespace platform::desktop {

QString ToQt(std::string_view text);
QColor ToQt(Color color);
QPointF ToQt(Vec2 screenPoint);
QRectF ToQt(const Rect& screenRect);
Vec2 ToScreen(QPointF point);

// A null image when the pixels do not fit the stated size.
QImage ToImage(const Bitmap& bitmap);
Bitmap ToBitmap(const QImage& image);

}  // namespace platform::desktop
