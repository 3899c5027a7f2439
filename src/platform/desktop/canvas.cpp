#include "platform/desktop/canvas.h"

#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QPainter>

#include "platform/desktop/gl_painter.h"
#include "platform/desktop/raster_painter.h"

namespace platform::desktop {
namespace {

Viewport ViewportOf(const QWidget& canvas) {
  return Viewport(canvas.parentWidget()->size()).Within(canvas.pos(), canvas.devicePixelRatio());
}

QSize PixelSizeOf(const QWidget& canvas) { return canvas.size() * canvas.devicePixelRatio(); }

class GlCanvas final : public QOpenGLWidget {
 public:
  GlCanvas(QWidget& window, QuadSource quads) : QOpenGLWidget(&window), quads_(std::move(quads)) {}
  ~GlCanvas() override { DropPainter(); }

 private:
  void initializeGL() override {
    painter_.emplace();
    contextLoss_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { DropPainter(); });
  }

  void paintGL() override { painter_->Paint(quads_(), ViewportOf(*this), PixelSizeOf(*this)); }

  void DropPainter() {
    disconnect(contextLoss_);
    makeCurrent();
    painter_.reset();
    doneCurrent();
  }

  QuadSource quads_;
  std::optional<GlPainter> painter_;
  QMetaObject::Connection contextLoss_;
};

class RasterCanvas final : public QWidget {
 public:
  RasterCanvas(QWidget& window, QuadSource quads, QColor background)
      : QWidget(&window), quads_(std::move(quads)), background_(background) {}

 private:
  void paintEvent(QPaintEvent*) override {
    QImage image(PixelSizeOf(*this), QImage::Format_ARGB32_Premultiplied);
    image.fill(background_);
    PaintRaster(image, quads_(), ViewportOf(*this));
    image.setDevicePixelRatio(devicePixelRatio());
    QPainter(this).drawImage(0, 0, image);
  }

  QuadSource quads_;
  QColor background_;
};

}  // namespace

bool IsGlAvailable() {
  static const bool available = [] {
    QOpenGLContext context;
    return context.create() && context.format().majorVersion() >= 2;
  }();
  return available;
}

QWidget* NewGlCanvas(QWidget& window, QuadSource quads) { return new GlCanvas(window, std::move(quads)); }

QWidget* NewRasterCanvas(QWidget& window, QuadSource quads, QColor background) {
  return new RasterCanvas(window, std::move(quads), background);
}

}  // namespace platform::desktop
