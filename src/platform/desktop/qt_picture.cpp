#include "platform/desktop/qt_picture.h"

#include <QThreadPool>
#include <atomic>
#include <cmath>
#include <memory>

#include "platform/desktop/kept_pool.h"
#include "platform/desktop/picture_work.h"

namespace platform::desktop {
namespace {

// A size that has not been shown for this long makes way when another is needed. A picture that grows or shrinks
// passes through many sizes, and a turn's effects show many pictures: kept longer, they hold tens of megabytes that
// nothing shows. One shown again at a size it gave up is made again aside, its nearest size standing in meanwhile.
constexpr std::chrono::seconds kKeptFor{2};
// A picture of a file that has not been shown for this long gives back all its pixels, as a screen left behind does,
// and when it is shown again it is read again, as when it was new. Until then it keeps the size it was last shown at.
constexpr std::chrono::seconds kUnshownFor{10};
// A small picture keeps its last size however long unshown: it holds little, and is soon shown again, as an icon.
constexpr qsizetype kLeastGivenBack = 256 * 1024;
// A picture that the game prepared keeps its pixels this long even unshown: a turn prepares all that its replay is to
// show, and its replay lasts well under a minute.
constexpr std::chrono::seconds kPreparedFor{60};
// How often a window gives back what its pictures do not use.
constexpr std::chrono::seconds kGivenBackEvery{1};
// Sizes that a picture was asked for and not rasterised at, in case they are asked for again.
constexpr std::size_t kSizesRemembered = 8;
// A picture is taken to have settled at a size once asked for it this often: one that only passes through a size on
// its way, as a cut-in that slides in, is not rasterised again for it.
constexpr int kTimesToSettle = 15;

bool HasNoTransparency(const QImage& pixels) {
  if (!pixels.hasAlphaChannel()) return true;
  if (pixels.format() != QImage::Format_ARGB32_Premultiplied) return false;
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (!std::all_of(row, row + pixels.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; })) return false;
  }
  return true;
}

// Few, so that they leave the painting to the cores that paint.
QThreadPool& Rasterisers() {
  constexpr int kMostRasterisers = 2;
  static QThreadPool* const pool = NewKeptPool(kMostRasterisers);
  return *pool;
}

std::atomic<int> madeAside = 0;
std::atomic<int> madeOnTheSpot = 0;
std::atomic<int> textsMadeOnTheSpot = 0;

// Those that a window has shown or prepared, which only the thread that paints the window touches.
std::vector<std::weak_ptr<const QtPicture>>& Listed() {
  static auto* const listed = new std::vector<std::weak_ptr<const QtPicture>>;
  return *listed;
}

double AreaOf(QSize size) { return static_cast<double>(size.width()) * size.height(); }

}  // namespace

QtPicture::Kept* QtPicture::Found(QSize size) const {
  const auto found = std::ranges::find(kept_, size, &Kept::size);
  if (found == kept_.end()) return nullptr;
  found->lastUsed = Clock::now();
  return &*found;
}

const QtPicture::Kept& QtPicture::Made(QSize size) const {
  const auto now = Clock::now();
  lastShown_ = now;
  if (const Kept* kept = Found(size)) return *kept;
  ForgetUnused(now);
  QImage pixels = Rasterise(size);
  ++madeOnTheSpot;
  if (IsText()) ++textsMadeOnTheSpot;
  const bool isOpaque = !pixels.isNull() && HasNoTransparency(pixels);
  kept_.push_back({size, std::move(pixels), now, isOpaque});
  return kept_.back();
}

QImage QtPicture::Pixels(QSize size) const { return Made(size).pixels; }

bool QtPicture::IsOpaque(QSize size) const { return Made(size).isOpaque; }

std::pair<QImage, bool> QtPicture::PixelsSoon(QSize size) const {
  const auto now = Clock::now();
  lastShown_ = now;
  List();
  static Clock::time_point nextGivingBack = now + kGivenBackEvery;
  if (now >= nextGivingBack) {
    nextGivingBack = now + kGivenBackEvery;
    GiveBackUnused(now);
  }
  TakeMadeAside();
  const Kept* kept = Found(size);
  if (!kept && kept_.empty()) {
    // Taken not to hide what lies below it, which spares looking at every pixel.
    if (QImage standIn = StandIn(); !standIn.isNull()) {
      kept_.push_back({standIn.size(), std::move(standIn), now, false});
      kept = Found(size);
    }
  }
  if (!kept && !kept_.empty() && !aside_.valid()) {
    if (Rasteriser rasterise = RasteriserAside()) {
      StartAside([size, rasterise = std::move(rasterise)] { return Kept{size, rasterise(size), {}, false}; }, false);
    }
  }
  // Stand-ins that are not made yet may wait behind others: the first pixels are then made at once, as unprepared.
  if (!kept) kept = aside_.valid() && !kept_.empty() ? &Nearest(size) : &Made(size);
  return {kept->pixels, kept->isOpaque};
}

int QtPicture::MadeAside() { return madeAside; }

int QtPicture::MadeOnTheSpot() { return madeOnTheSpot; }

int QtPicture::TextsMadeOnTheSpot() { return textsMadeOnTheSpot; }

int PicturesMadeOnTheSpot() { return QtPicture::MadeOnTheSpot(); }

int TextsMadeOnTheSpot() { return QtPicture::TextsMadeOnTheSpot(); }

const QtPicture::Kept& QtPicture::Nearest(QSize size) const {
  const auto farness = [size](const Kept& kept) { return std::abs(std::log(AreaOf(kept.size) / AreaOf(size))); };
  Kept& nearest = *std::ranges::min_element(kept_, {}, farness);
  nearest.lastUsed = Clock::now();
  return nearest;
}

// The task owns what it makes until the picture takes it, so that it may outlive the picture.
void QtPicture::StartAside(std::function<Kept()> make, bool isStandIn) const {
  auto task = std::make_shared<std::packaged_task<Kept()>>([make = std::move(make), isStandIn] {
    Kept made = make();
    // Pixels that stand in for others are taken not to hide what lies below them, as those read are.
    made.isOpaque = !isStandIn && !made.pixels.isNull() && HasNoTransparency(made.pixels);
    ++madeAside;
    return made;
  });
  aside_ = task->get_future();
  Rasterisers().start([task] { (*task)(); });
}

void QtPicture::StartStandIn(std::function<QImage()> make) const {
  if (aside_.valid() || !kept_.empty()) return;
  StartAside(
      [make = std::move(make)] {
        QImage pixels = make();
        return Kept{pixels.size(), std::move(pixels), {}, false};
      },
      true);
}

void QtPicture::TakeMadeAside() const {
  if (!aside_.valid() || aside_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  Kept made = aside_.get();
  if (made.size.isEmpty()) return;  // A drawing that turned out damaged.
  made.lastUsed = Clock::now();
  ForgetUnused(made.lastUsed);
  kept_.push_back(std::move(made));
}

void QtPicture::ForgetUnused(Clock::time_point now) const {
  std::erase_if(kept_, [now](const Kept& kept) { return now - kept.lastUsed > kKeptFor; });
}

void QtPicture::Prepare() const {
  lastPrepared_ = Clock::now();
  List();
  BeginPreparing();
}

void QtPicture::List() const {
  if (std::exchange(isListed_, true)) return;
  // A picture that is not shared, as one made to be decoded at once, is never listed.
  if (auto self = weak_from_this(); !self.expired()) Listed().push_back(std::move(self));
}

void QtPicture::GiveBackUnused(Clock::time_point now) {
  std::erase_if(Listed(), [now](const std::weak_ptr<const QtPicture>& listed) {
    const auto picture = listed.lock();
    if (picture) picture->GiveBack(now);
    return !picture;
  });
}

void QtPicture::GiveBack(Clock::time_point now) const {
  TakeMadeAside();
  if (aside_.valid()) return;  // Pixels that are being made are shown next.
  const bool isUnshown = now - lastShown_ > kUnshownFor && now - lastPrepared_ > kPreparedFor;
  qsizetype bytes = 0;
  for (const Kept& kept : kept_) bytes += kept.pixels.sizeInBytes();
  if (isUnshown && CanBeReadAgain() && bytes >= kLeastGivenBack) {
    kept_.clear();
    GiveBackSource(now);
    return;
  }
  if (kept_.empty()) return;
  const auto latest = std::ranges::max_element(kept_, {}, &Kept::lastUsed)->lastUsed;
  std::erase_if(kept_, [&](const Kept& kept) { return kept.lastUsed != latest && now - kept.lastUsed > kKeptFor; });
  GiveBackSource(now - kKeptFor);
}

void QtPicture::NoteReadAgainOnTheSpot() { ++madeOnTheSpot; }

bool QtPicture::IsOneColour(const QImage& pixels) {
  if (pixels.isNull()) return false;
  const QRgb first = pixels.pixel(0, 0);
  for (int y = 0; y < pixels.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
    if (!std::all_of(row, row + pixels.width(), [&](QRgb pixel) { return pixel == first; })) return false;
  }
  return true;
}

QSize QtPicture::SettledSize(QSize exact, QSize stepped) const {
  // Every size of pixels scaled is of one colour when one is. A drawing is left alone: its edges may blend.
  if (!isOneColour_ && !kept_.empty() && !IsScalable()) isOneColour_ = IsOneColour(kept_.front().pixels);
  if (isOneColour_.value_or(false)) return stepped;
  if (std::ranges::find(kept_, exact, &Kept::size) != kept_.end()) return exact;
  const auto asked = std::ranges::find(askedExact_, exact, &Asked::size);
  if (asked == askedExact_.end()) {
    askedExact_.insert(askedExact_.begin(), {exact, 1});
    if (askedExact_.size() > kSizesRemembered) askedExact_.pop_back();
    return stepped;
  }
  return ++asked->times >= kTimesToSettle ? exact : stepped;
}

QImage QtPicture::Blank(QSize size) {
  QImage image(size, kFormat);
  image.fill(Qt::transparent);
  return image;
}

}  // namespace platform::desktop
