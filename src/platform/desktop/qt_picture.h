#pragma once

#include <QImage>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "platform/images.h"

namespace platform::desktop {

// A picture that gives pixels at whatever size it is shown, and keeps those that are in use.
class QtPicture : public Picture, public std::enable_shared_from_this<QtPicture> {
 public:
  using Clock = std::chrono::steady_clock;

  // In screen pixels at scale 1. Empty for a damaged picture.
  virtual QSizeF NaturalSize() const = 0;
  // Whether more pixels than the natural size show more detail.
  virtual bool IsScalable() const { return true; }
  // Whether it is a text's, which the game lays out as it goes, rather than a file's.
  virtual bool IsText() const { return false; }
  // Begins on another thread whatever slow reading the picture needs before it can be shown, so that a frame that
  // shows several new pictures reads them side by side.
  virtual void StartReading() const {}
  // Begins on other threads all that the picture needs before it can be shown at any size without a frame waiting
  // for it: reading it, and for a drawing, pixels to stand in for the size first asked (see `PixelsSoon`). A window's
  // game prepares what it is about to show, as a turn's cut-ins: the picture then keeps its pixels a while even
  // unshown, as if it were shown.
  void Prepare() const;

  // The whole picture stretched over `size`, with premultiplied alpha.
  QImage Pixels(QSize size) const;
  // Whether those pixels, once made, hide whatever lies below them.
  bool IsOpaque(QSize size) const;
  // Those pixels, and whether they hide what lies below them, once they are made. Until then, where the picture has
  // pixels of another size, those nearest in size, while pixels of `size` are made on another thread: a picture that
  // changes its size, or one that was prepared, then costs the frame nothing. A picture's first pixels are made at
  // once, unless it has pixels to stand in for them.
  std::pair<QImage, bool> PixelsSoon(QSize size) const;
  // How many times pixels were made on another thread, all told: they show when the frame is next prepared.
  static int MadeAside();
  // How many times pixels were made on the thread that asked for them, all told: in a window, a frame waited for them.
  static int MadeOnTheSpot();
  // Of those, how many were texts'.
  static int TextsMadeOnTheSpot();
  // `exact` once the picture has been asked for at that size a while, else `stepped`: a picture that settles at a size
  // is rasterised for it, and one that grows or shrinks is not rasterised again in every frame. Pixels of one colour
  // never settle: they are spread over where they are shown from any of their sizes, so pixels of that size, as a
  // dim's of a few pixels stretched over the screen, would hold megabytes for nothing.
  QSize SettledSize(QSize exact, QSize stepped) const;
  // Whether every pixel is alike.
  static bool IsOneColour(const QImage& pixels);

  // Gives back what the pictures that a window has shown or prepared keep and have not used for a while: each gives
  // up its sizes not shown lately but the latest, and a picture of a file, once it has pixels of a size, the pixels
  // that it was read as. One of a file that has not been shown for longer gives up all its pixels, unless they are
  // few, and is read again when next prepared or shown. A window does this now and then as it paints.
  static void GiveBackUnused(Clock::time_point now);

 protected:
  static constexpr QImage::Format kFormat = QImage::Format_ARGB32_Premultiplied;

  // Rasterises on any thread, owning what it needs, so that it may outlive the picture.
  using Rasteriser = std::function<QImage(QSize)>;

  static QImage Blank(QSize size);
  // Whether it keeps pixels of any size.
  bool HasPixels() const { return !kept_.empty(); }
  // Counts pixels that a frame waits for, which a picture gave back and must read again now.
  static void NoteReadAgainOnTheSpot();
  // Makes on another thread pixels of whatever size `make` chooses, which stand in for any size asked for until
  // those are made. It owns what it needs, as a rasteriser does.
  void StartStandIn(std::function<QImage()> make) const;

 private:
  struct Kept {
    QSize size;
    QImage pixels;
    Clock::time_point lastUsed;
    bool isOpaque;
  };
  const Kept& Made(QSize size) const;
  Kept* Found(QSize size) const;
  const Kept& Nearest(QSize size) const;
  void StartAside(std::function<Kept()> make, bool isStandIn) const;
  // Sizes that have not been shown for a while make way for another.
  void ForgetUnused(Clock::time_point now) const;
  void GiveBack(Clock::time_point now) const;
  // Lists the picture among those whose pixels are given back when unused.
  void List() const;
  // Takes what another thread has made, if it is done.
  void TakeMadeAside() const;

  virtual QImage Rasterise(QSize size) const = 0;
  // None for a picture that is only rasterised on the thread that paints.
  virtual Rasteriser RasteriserAside() const { return {}; }
  // Pixels of any size that may be shown scaled until those of the size asked for are made aside: none by default.
  virtual QImage StandIn() const { return {}; }
  virtual void BeginPreparing() const { StartReading(); }
  // Whether all its pixels can be given back, to be read again when they are next needed.
  virtual bool CanBeReadAgain() const { return false; }
  // Gives back what it was read as, unless that has been used since `unusedSince`: its sizes are then made from a
  // new reading, aside.
  virtual void GiveBackSource(Clock::time_point /*unusedSince*/) const {}

  mutable std::vector<Kept> kept_;
  mutable std::future<Kept> aside_;  // While pixels are made on another thread, and until they are taken.
  struct Asked {
    QSize size;
    int times;
  };
  mutable std::vector<Asked> askedExact_;  // The latest first.
  mutable Clock::time_point lastShown_;
  mutable Clock::time_point lastPrepared_;
  mutable bool isListed_ = false;
  mutable std::optional<bool> isOneColour_;  // Known once it has pixels, for pixels that are not drawn.
};

}  // namespace platform::desktop
