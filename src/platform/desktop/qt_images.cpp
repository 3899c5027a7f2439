#include "platform/desktop/qt_images.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <future>
#include <latch>
#include <mutex>

#include "platform/desktop/kept_pool.h"
#include "platform/desktop/qt_conversions.h"
#include "platform/desktop/qt_picture.h"

namespace platform::desktop {
namespace {

constexpr int kLargestSide = 8192;
constexpr int kQuickPngQuality = 80;  // Qt's scale for a light compression; nothing is lost at any value.

bool IsSane(QSize size) { return !size.isEmpty() && size.width() <= kLargestSide && size.height() <= kLargestSide; }

bool IsMarkup(std::string_view bytes) {
  const auto first = bytes.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
  return first != bytes.npos && bytes[first] == '<';
}

QImage ReadPixels(std::string_view bytes) {
  QBuffer buffer;
  buffer.setData(bytes.data(), static_cast<int>(bytes.size()));
  QImageReader reader(&buffer);
  const bool isKnown = reader.format() == "png" || reader.format() == "jpeg";
  return isKnown && IsSane(reader.size()) ? reader.read() : QImage();
}

// A few threads, so that a screen full of new pictures does not start a thread for each.
QThreadPool& Readers() {
  constexpr int kMostReaders = 4;
  static QThreadPool* const pool = NewKeptPool(std::clamp(QThread::idealThreadCount() - 1, 1, kMostReaders));
  return *pool;
}

// Threads of their own, so that the strips of a drawing do not wait behind pictures being read.
QThreadPool& StripRenderers() {
  constexpr int kMostStripRenderers = 3;
  static QThreadPool* const pool = NewKeptPool(kMostStripRenderers);
  return *pool;
}

// Pixels, given as such or as a file that is read when they are first needed. A file's pixels may be given back and
// read again, so its bytes are kept: a tenth or so of its pixels.
class PixelPicture final : public QtPicture {
 public:
  explicit PixelPicture(std::string file) : file_(std::make_shared<const std::string>(std::move(file))) {}
  explicit PixelPicture(const QImage& pixels)
      : source_(pixels.convertToFormat(kFormat)), natural_(source_.size()), isRead_(true) {}

  QSizeF NaturalSize() const override {
    if (!isRead_) Source();
    return natural_;
  }
  bool IsScalable() const override { return false; }

  // One that keeps pixels of a size is read again only to make another, aside.
  void StartReading() const override {
    if (!file_ || !source_.isNull() || (isRead_ && natural_.isEmpty()) || HasPixels()) return;
    BeginReading();
  }

 private:
  static QImage ReadSource(const std::string& file) { return ReadPixels(file).convertToFormat(kFormat); }

  // Decoding a large picture takes tens of milliseconds. The task shares the bytes, so that it may outlive the picture.
  void BeginReading() const {
    if (reading_.valid()) return;
    auto task = std::make_shared<std::packaged_task<QImage()>>([file = file_] { return ReadSource(*file); });
    reading_ = task->get_future().share();
    Readers().start([task] { (*task)(); });
  }

  bool IsReadingDone() const {
    return reading_.valid() && reading_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }
  // The reading begun, or else one made here.
  void TakeReading() const {
    source_ = reading_.valid() ? reading_.get() : ReadSource(*file_);
    reading_ = {};
    natural_ = source_.size();
    isRead_ = true;
  }

  const QImage& Source() const {
    sourceUsed_ = Clock::now();
    if (!source_.isNull() || !file_ || (isRead_ && natural_.isEmpty())) return source_;
    // Unless it was read ahead, as prepared, the frame that shows it reads it.
    if (isRead_ && !(isReadAhead_ && IsReadingDone())) NoteReadAgainOnTheSpot();
    isReadAhead_ = false;
    TakeReading();
    return source_;
  }

  static QImage Scaled(const QImage& source, QSize size) {
    return source.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  QImage Rasterise(QSize size) const override { return Scaled(Source(), size); }
  // One that gave back what it was read as is read again for it, and keeps the reading for the sizes that follow, as
  // a picture that grows asks for one after another.
  Rasteriser RasteriserAside() const override {
    if (source_.isNull() && isRead_) {
      sourceUsed_ = Clock::now();
      BeginReading();
      isReadAhead_ = true;
      return [reading = reading_](QSize size) { return Scaled(reading.get(), size); };
    }
    return [source = Source()](QSize size) { return Scaled(source, size); };
  }
  // Once read, which a frame that shows it for the first time begins for all its new pictures at once.
  QImage StandIn() const override { return Source(); }

  void BeginPreparing() const override {
    StartReading();
    isReadAhead_ = reading_.valid();
  }
  bool CanBeReadAgain() const override { return file_ != nullptr; }
  void GiveBackSource(Clock::time_point unusedSince) const override {
    if (!CanBeReadAgain()) return;
    if (IsReadingDone()) TakeReading();
    if (!reading_.valid() && sourceUsed_ < unusedSince) source_ = {};
  }

  std::shared_ptr<const std::string> file_;  // None for pixels given as such.
  mutable std::shared_future<QImage> reading_;
  mutable QImage source_;
  mutable QSize natural_;
  mutable bool isRead_ = false;
  mutable bool isReadAhead_ = false;
  mutable Clock::time_point sourceUsed_;
};

// An SVG drawing, parsed when it is first needed, or on another thread once prepared.
class VectorPicture final : public QtPicture {
 public:
  explicit VectorPicture(std::string file) : file_(std::move(file)) {}

  QSizeF NaturalSize() const override { return Parsed().NaturalSize(); }

  // Pixels of twice its size then stand in for the first size asked, which a drawing of many shapes takes tens of
  // milliseconds to rasterise.
  void BeginPreparing() const override {
    if (drawing_ || parsing_.valid()) return;
    auto parsed = std::make_shared<std::promise<std::shared_ptr<Drawing>>>();
    parsing_ = parsed->get_future();
    StartStandIn([file = file_, parsed] {
      auto drawing = std::make_shared<Drawing>(file);
      parsed->set_value(drawing);
      const QSize size = StandInSize(drawing->NaturalSize());
      return size.isEmpty() ? QImage() : drawing->Rendered(size);
    });
  }

 private:
  // Rendered by one thread at a time. A large drawing is rendered in strips of rows at once, each by a renderer of
  // its own: one with many shapes takes tens of milliseconds, and a renderer leaves out what lies beyond its strip.
  class Drawing {
   public:
    // On any thread; the renderer then belongs to the program's main thread, as it would when made there.
    explicit Drawing(const std::string& file) : file_(QByteArray::fromStdString(file)), renderer_(file_) {
      if (QCoreApplication* const program = QCoreApplication::instance()) renderer_.moveToThread(program->thread());
    }

    QSizeF NaturalSize() {
      const std::lock_guard lock(mutex_);
      return renderer_.isValid() ? renderer_.defaultSize() : QSize();
    }
    QImage Rendered(QSize size) {
      QImage image = Blank(size);
      uchar* const pixels = image.bits();  // Its own, before the strips share it.
      const int strips =
          std::clamp(size.width() * size.height() / kLeastStripArea, 1, std::min(kMostStrips, size.height()));
      std::latch done(strips - 1);
      for (int strip = 1; strip < strips; ++strip) {
        StripRenderers().start([&, strip] {
          QSvgRenderer renderer(file_);
          RenderStrip(renderer, image, pixels, strip, strips);
          done.count_down();
        });
      }
      {
        const std::lock_guard lock(mutex_);
        RenderStrip(renderer_, image, pixels, 0, strips);
      }
      done.wait();
      return image;
    }

   private:
    static constexpr int kLeastStripArea = 25'000;
    static constexpr int kMostStrips = 4;

    static void RenderStrip(QSvgRenderer& renderer, const QImage& image, uchar* pixels, int strip, int strips) {
      const int top = image.height() * strip / strips, bottom = image.height() * (strip + 1) / strips;
      QImage rows(pixels + top * image.bytesPerLine(), image.width(), bottom - top, image.bytesPerLine(),
                  image.format());
      QPainter painter(&rows);
      painter.translate(0, -top);
      renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    }

    const QByteArray file_;
    std::mutex mutex_;
    QSvgRenderer renderer_;
  };

  static QSize StandInSize(QSizeF natural) {
    constexpr qreal kStandInScale = 2;
    constexpr qreal kLargestStandInSide = 1024;
    if (natural.isEmpty()) return {};
    const qreal scale = std::min(kStandInScale, kLargestStandInSide / std::max(natural.width(), natural.height()));
    return (natural * scale).toSize().expandedTo(QSize(1, 1));
  }

  // One prepared that is not parsed yet may wait behind others: it is then parsed here, as if unprepared.
  Drawing& Parsed() const {
    if (parsing_.valid() && parsing_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      auto prepared = parsing_.get();
      if (!drawing_) drawing_ = std::move(prepared);
    }
    if (!drawing_) drawing_ = std::make_shared<Drawing>(std::exchange(file_, {}));
    return *drawing_;
  }

  QImage Rasterise(QSize size) const override { return Parsed().Rendered(size); }
  Rasteriser RasteriserAside() const override {
    Parsed();
    return [drawing = drawing_](QSize size) { return drawing->Rendered(size); };
  }

  mutable std::string file_;
  mutable std::future<std::shared_ptr<Drawing>> parsing_;
  mutable std::shared_ptr<Drawing> drawing_;
};

std::shared_ptr<const QtPicture> PictureOf(std::string bytes) {
  if (IsMarkup(bytes)) return std::make_shared<VectorPicture>(std::move(bytes));
  return std::make_shared<PixelPicture>(std::move(bytes));
}

}  // namespace

std::shared_ptr<const Picture> QtImages::FromFile(std::string bytes) { return PictureOf(std::move(bytes)); }

void QtImages::Prepare(const Picture& picture) {
  if (!prepares_) return;
  if (const auto* known = dynamic_cast<const QtPicture*>(&picture)) known->Prepare();
}

std::shared_ptr<const Picture> QtImages::FromBitmap(Bitmap bitmap) {
  return std::make_shared<PixelPicture>(ToImage(bitmap));
}

std::optional<Bitmap> QtImages::Decode(std::string_view bytes) {
  if (!IsMarkup(bytes)) {
    // Not by way of a picture, whose premultiplied alpha would round the colours.
    const QImage pixels = ReadPixels(bytes);
    return pixels.isNull() ? std::nullopt : std::optional(ToBitmap(pixels));
  }
  const VectorPicture drawing{std::string(bytes)};
  const QSize size = drawing.NaturalSize().toSize();
  return IsSane(size) ? std::optional(ToBitmap(drawing.Pixels(size))) : std::nullopt;
}

std::string QtImages::EncodePng(const Bitmap& bitmap) {
  QBuffer buffer;
  ToImage(bitmap).save(&buffer, "png", kQuickPngQuality);
  return buffer.data().toStdString();
}

}  // namespace platform::desktop
