/*
 * Shows the game's quads in a window, with web pages as child widgets and a cover over each page
 * that repaints the quads belonging in front of it. Present stores a frame and Compose splits and
 * repaints it; Arrange places pages and covers; both kinds of change end in settling the focus.
 * The span over_ points into frame_, so Compose must follow each change of the frame. An unwatched
 * window has no canvas and is painted only on request.
 */
#include "platform/desktop/game_window.h"

#include <QApplication>
#include <QInputMethod>
#include <QPainter>
#include <QScreen>

#include "platform/desktop/canvas.h"
#include "platform/desktop/qt_picture.h"
#include "platform/desktop/raster_painter.h"

namespace platform::desktop {
namespace {

constexpr QSize kDesignPixels(kDesignSize.x, kDesignSize.y);
// Pages cannot be zoomed out further than this size needs.
constexpr QSize kSmallestWindow(113, 200);
constexpr qreal kShareOfDesktop = 0.9;

// Caps the usable share of the desktop at the design size, then fits the design's shape into it.
// Were the design 750 by 1500, a desktop of 1920 by 1080 would leave 750 by 972, and the window
// would be 486 by 972.
QSize FittingSize(const QScreen& screen) {
  const QSize room = (screen.availableSize() * kShareOfDesktop).boundedTo(kDesignPixels);
  return kDesignPixels.scaled(room, Qt::KeepAspectRatio);
}

QImage PaintOverBlack(std::span<const Quad> quads, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::black);
  PaintRaster(image, quads, Viewport(size));
  return image;
}

}  // namespace

GameWindow::GameWindow(std::optional<QSize> size, bool isWatched) : isWatched_(isWatched) {
  setWindowTitle("VEXA");
  setPalette(QPalette(Qt::black));
  setFocusPolicy(Qt::ClickFocus);
  setMinimumSize(kSmallestWindow);
  resize(size.value_or(isWatched ? FittingSize(*screen()) : kDesignPixels));
  if (isWatched) {
    const QuadSource quads = [this] { return std::span<const Quad>(frame_.quads); };
    canvas_ = NewFrameCanvas(*this, quads);
  }
  qApp->installEventFilter(this);
  show();
  activateWindow();
  setFocus();
}

GameWindow::~GameWindow() { delete canvas_; }

void GameWindow::Present(const DrawList& frame) {
  // Pixels made on another thread since show once the frame is prepared again.
  const int madeAside = QtPicture::MadeAside();
  // The count was read before composing, so a picture finished in the meantime makes the next call
  // differ and is not missed.
  if (frame == frame_ && madeAside == madeAside_) return;
  madeAside_ = madeAside;
  frame_ = frame;
  Compose();
}

Bitmap GameWindow::Paint(const DrawList& frame) { return ToBitmap(PaintOverBlack(frame.quads, kDesignPixels)); }

// Painted afresh from the quads, so it works without a canvas. A veiled page is left out, as its
// cover would show the whole frame there anyway.
QImage GameWindow::Screenshot(bool withBars) {
  QImage image = PaintOverBlack(frame_.quads, size());
  for (const Page& page : pages_) {
    if (!page.isShown || page.isVeiled) continue;
    // A grab comes in device pixels, so it is scaled to the widget's size, and the ratio must then
    // be reset: left at 2, a page 300 wide would be drawn 150 wide.
    QImage pixels = page.widget->grab().toImage().scaled(page.widget->size()).convertToFormat(image.format());
    pixels.setDevicePixelRatio(1);
    // The quads in front go onto the page's pixels only. Painted over the whole image, translucent
    // ones would be blended twice.
    PaintRaster(pixels, over_, View().Within(page.widget->pos(), 1));
    QPainter(&image).drawImage(page.widget->pos(), pixels);
  }
  return withBars ? image : image.copy(View().ToSurface(kWholeScreen));
}

void GameWindow::DrawPagesOffscreen() {
  for (const Page& page : pages_) {
    // The picture is thrown away; grabbing is what makes the page paint.
    if (page.isShown) page.widget->grab();
  }
}

void GameWindow::SetTextEntry(std::optional<Rect> caret) {
  if (caret == caret_) return;
  if (!caret) {
    QGuiApplication::inputMethod()->reset();
    isComposing_ = false;
  }
  // Set before SettleFocus, which reads it to decide whether the game takes the keyboard.
  caret_ = caret;
  setAttribute(Qt::WA_InputMethodEnabled, caret.has_value());
  SettleFocus();
  QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImCursorRectangle);
}

void GameWindow::AddPage(QWidget& page, std::function<void(qreal)> fit) {
  page.setParent(this);
  // What a page leaves unhandled must not reach the game behind it.
  page.setAttribute(Qt::WA_NoMousePropagation);
  // Runs at each paint, so it follows the current frame and veil. The whole frame hides a veiled
  // page; otherwise only the quads in front are drawn.
  const QuadSource quads = [this, &page] {
    if (!isWatched_) return std::span<const Quad>();
    return PageOf(page).isVeiled ? std::span<const Quad>(frame_.quads) : over_;
  };
  pages_.push_back({&page, NewRasterCanvas(*this, quads, Qt::transparent), std::move(fit), kWholeScreen});
  Arrange();
}

void GameWindow::PlacePage(QWidget& page, Rect area, bool isShown) {
  Page& placed = *std::ranges::find(pages_, &page, &Page::widget);
  placed.area = area;
  // A page with an empty area counts as hidden, so Front passes over it.
  placed.isShown = isShown && !area.IsEmpty();
  Arrange();
  SettleFocus();
}

void GameWindow::UnveilPage(QWidget& page) {
  Page& placed = *std::ranges::find(pages_, &page, &Page::widget);
  if (!std::exchange(placed.isVeiled, false)) return;
  Arrange();
  SettleFocus();
}

const GameWindow::Page& GameWindow::PageOf(const QWidget& widget) const {
  return *std::ranges::find(pages_, &widget, &Page::widget);
}

// Deletes the cover, whose source looks the page up in the list, before the entry goes. The page
// widget itself is not deleted.
void GameWindow::RemovePage(QWidget& page) {
  const auto found = std::ranges::find(pages_, &page, &Page::widget);
  delete found->cover;
  pages_.erase(found);
  SettleFocus();
}

// The page added last lies in front, hence the search from the back. The pointer holds only until
// the list changes.
const GameWindow::Page* GameWindow::Front() const {
  const auto found = std::find_if(pages_.rbegin(), pages_.rend(), [](const Page& page) { return page.isShown; });
  return found == pages_.rend() ? nullptr : &*found;
}

QWidget* GameWindow::FrontPage() const { return Front() ? Front()->widget : nullptr; }

Rect GameWindow::FrontPageArea() const { return Front() ? Front()->area : Rect{}; }

void GameWindow::Compose() {
  // With 5 quads under the pages out of 8, the last 3 are in front. A count beyond the end is
  // capped, since subspan must not start past it, and leaves none.
  over_ = std::span(frame_.quads).subspan(std::min(frame_.quadsUnderWebView, frame_.quads.size()));
  for (const Page& page : pages_) page.cover->setVisible(IsCoverShown(page));
  SettleFocus();
  if (!isWatched_) return;
  canvas_->Refresh();
  for (const Page& page : pages_) page.cover->update();
}

void GameWindow::Arrange() {
  if (canvas_) canvas_->Widget().setGeometry(rect());
  for (const Page& page : pages_) {
    const QRect place = View().ToSurface(page.area);
    page.widget->setGeometry(place);
    page.widget->setVisible(page.isShown);
    page.cover->setGeometry(place);
    page.cover->setVisible(IsCoverShown(page));
    page.fit(View().Scale());
  }
}

// A page keeps the keyboard only while it can be used and the game is not asking for text.
void GameWindow::SettleFocus() {
  // This only takes the keyboard back for the game and does not hand it to a page.
  if (focusWidget() != this && (caret_ || ArePagesCovered() || !Front())) setFocus();
}

}  // namespace platform::desktop
