/*
 * Paints quads, fetched from a callback, in one of three widgets. In the two frame canvases,
 * Refresh hands the present quads to a kept frame and asks Qt for an update only if that reports
 * damage; the paint event then does the painting, through GL or into a kept image. The plain
 * raster canvas keeps nothing and fetches and paints all quads in each paint event. All need a
 * parent widget, whose size goes into their viewport.
 */
#include "platform/desktop/canvas.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPaintEvent>
#include <QPainter>

#include "platform/desktop/gl_painter.h"
#include "platform/desktop/kept_frame.h"
#include "platform/desktop/process_memory.h"
#include "platform/desktop/raster_painter.h"

namespace platform::desktop {
namespace {

Viewport ViewportOf(const QWidget& canvas) {
  return Viewport(canvas.parentWidget()->size()).Within(canvas.pos(), canvas.devicePixelRatio());
}

QSize PixelSizeOf(const QWidget& canvas) { return canvas.size() * canvas.devicePixelRatio(); }

// The widget's own units, in which Qt is asked to update, covering whole pixels.
QRegion ToUnits(const QRegion& pixels, qreal ratio) {
  // Rounds outwards, so that no changed pixel is left out. At a ratio of 1.5, three pixels from x
  // 1 cover units 0.67 to 2.67 and become units 0 to 3.
  QRegion units;
  for (const QRectF part : pixels) units += QRectF(part.topLeft() / ratio, part.size() / ratio).toAlignedRect();
  return units;
}

class GlCanvas final : public QOpenGLWidget, public FrameCanvas {
 public:
  GlCanvas(QWidget& window, QuadSource quads) : QOpenGLWidget(&window), quads_(std::move(quads)) {
    // What was painted stays between frames.
    setUpdateBehavior(QOpenGLWidget::PartialUpdate);
  }
  ~GlCanvas() override { DropPainter(); }

  QWidget& Widget() override { return *this; }
  void Refresh() override {
    frame_.Take(PreparePatches(quads_(), ViewportOf(*this), Rasterising::Soon));
    if (!frame_.Damage().isEmpty()) update();
  }

 private:
  // Qt calls this again if the widget gets a new context, as it may on moving to another top-level
  // window, so the painter is made here and not in the constructor.
  void initializeGL() override {
    painter_.emplace();
    contextLoss_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, [this] { DropPainter(); });
    frame_.Forget(PixelSizeOf(*this));
  }
  void resizeGL(int, int) override {
    frame_.Take(PreparePatches(quads_(), ViewportOf(*this), Rasterising::Soon));
    // A resize gives the widget a new framebuffer, so the earlier pixels are gone despite the
    // partial updates.
    frame_.Forget(PixelSizeOf(*this));
  }
  void paintGL() override {
    painter_->Paint(frame_.Shown(), PixelSizeOf(*this), frame_.Damage());
    frame_.Painted();
    ReturnFreedMemoryAside();
  }

  // The painter's GL resources belong to the context, which must be current while they are freed.
  // The connection is cut first: when the destructor calls this, the base class destroys the
  // context only later, after the painter and the other members are gone.
  void DropPainter() {
    disconnect(contextLoss_);
    makeCurrent();
    painter_.reset();
    doneCurrent();
  }

  QuadSource quads_;
  KeptFrame frame_;
  std::optional<GlPainter> painter_;
  QMetaObject::Connection contextLoss_;
};

class KeptRasterCanvas final : public QWidget, public FrameCanvas {
 public:
  KeptRasterCanvas(QWidget& window, QuadSource quads) : QWidget(&window), quads_(std::move(quads)) {
    // Every pixel comes from the kept ones, so nothing behind need be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  QWidget& Widget() override { return *this; }
  void Refresh() override {
    // Checked on each refresh, because the size in pixels also depends on the device pixel ratio,
    // not just on the widget's size.
    if (frame_.Pixels().size() != PixelSizeOf(*this)) frame_.Resize(PixelSizeOf(*this), devicePixelRatio());
    frame_.Take(PreparePatches(quads_(), ViewportOf(*this), Rasterising::Soon));
    if (!frame_.Damage().isEmpty()) update(ToUnits(frame_.Damage(), devicePixelRatio()));
  }

 private:
  void resizeEvent(QResizeEvent*) override { Refresh(); }
  void paintEvent(QPaintEvent* event) override {
    frame_.Paint();
    QPainter painter(this);
    // Qt may ask for more than the last damage, such as a part that was uncovered; the kept image
    // serves that too.
    painter.setClipRegion(event->region());
    painter.drawImage(0, 0, frame_.Pixels());
    ReturnFreedMemoryAside();
  }

  QuadSource quads_;
  KeptRaster frame_;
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
    // Set only after the painting, which counts in pixels. An image 300 pixels wide then covers
    // 200 units at a ratio of 1.5, pixel for pixel.
    image.setDevicePixelRatio(devicePixelRatio());
    QPainter(this).drawImage(0, 0, image);
  }

  QuadSource quads_;
  QColor background_;
};

bool IsDrawnInSoftware(QOpenGLContext& context) {
  // Needs a current context. If GL gives no name, the empty string matches nothing and the context
  // counts as hardware.
  const auto* renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
  const QString name = renderer ? renderer : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "software"},
                             [&](const char* soft) { return name.contains(soft, Qt::CaseInsensitive); });
}

}  // namespace

bool HasHardwareGl() {
  // Worked out on the first call and kept, as it takes a context and a surface of its own. That
  // call belongs on the GUI thread with the application object already made, because Qt creates
  // offscreen surfaces there.
  static const bool available = [] {
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || context.format().majorVersion() < 2 || !context.makeCurrent(&surface)) return false;
    const bool isInSoftware = IsDrawnInSoftware(context);
    context.doneCurrent();
    return !isInSoftware;
  }();
  return available;
}

FrameCanvas* NewFrameCanvas(QWidget& window, QuadSource quads) {
  // Either canvas is a child of the window, which deletes it as its Qt parent.
  if (HasHardwareGl()) return new GlCanvas(window, std::move(quads));
  return new KeptRasterCanvas(window, std::move(quads));
}

QWidget* NewRasterCanvas(QWidget& window, QuadSource quads, QColor background) {
  return new RasterCanvas(window, std::move(quads), background);
}

}  // namespace platform::desktop
