#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <span>

#include "platform/desktop/viewport.h"
#include "platform/window.h"

namespace platform::desktop {

class FrameCanvas;

// The one window. From the back: a canvas with the whole frame, the pages, and over each page a see-through canvas
// that repeats the quads which lie above it.
class GameWindow final : public QWidget, public Window {
 public:
  // One that nobody watches paints only when asked for pixels.
  GameWindow(std::optional<QSize> size, bool isWatched);
  ~GameWindow() override;

  Vec2 ScreenSize() const override { return kDesignSize; }
  std::vector<InputEvent> TakeInput() override { return std::exchange(input_, {}); }
  void Present(const DrawList& frame) override;
  Bitmap Paint(const DrawList& frame) override;
  void SetTextEntry(std::optional<Rect> caret) override;

  bool IsWatched() const { return isWatched_; }
  Viewport View() const { return Viewport(size()); }

  // A web view's widget, which the window keeps in its place. `fit` is told the window's scale.
  void AddPage(QWidget& page, std::function<void(qreal)> fit);
  void PlacePage(QWidget& page, Rect area, bool isShown);
  // Until its browser has drawn a page, a page is veiled: the game's own picture shows where it lies, not the browser's
  // empty black.
  void UnveilPage(QWidget& page);
  void RemovePage(QWidget& page);
  // The shown page that lies foremost, if any, and where.
  QWidget* FrontPage() const;
  Rect FrontPageArea() const;
  bool ArePagesCovered() const { return !over_.empty(); }

  // What a player would see, pages included; the bars around the screen only when asked for.
  QImage Screenshot(bool withBars = false);
  // Has each shown page draw what its browser last handed it. With no window on a screen nothing else does, and the
  // browser holds back its next frames until then.
  void DrawPagesOffscreen();

 private:
  struct Page {
    QWidget* widget;
    QWidget* cover;
    std::function<void(qreal)> fit;
    Rect area;
    bool isShown = false;
    bool isVeiled = true;
  };

  const Page& PageOf(const QWidget& widget) const;
  // Unwatched, the game's picture is wanted only in a screenshot, and a veil would take taps meant for the page.
  bool IsCoverShown(const Page& page) const {
    return page.isShown && ((page.isVeiled && isWatched_) || ArePagesCovered());
  }

  void Compose();
  void Arrange();
  void SettleFocus();
  const Page* Front() const;

  // Input, in game_window_input.cpp.
  void Receive(InputEvent input);
  void ReceivePointer(PointerInput::Phase phase, const QMouseEvent& event);
  void ReceiveText(QString text);
  bool eventFilter(QObject* receiver, QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  void resizeEvent(QResizeEvent*) override { Arrange(); }

  bool isWatched_;
  FrameCanvas* canvas_ = nullptr;
  std::vector<Page> pages_;
  DrawList frame_;
  int madeAside_ = 0;
  std::span<const Quad> over_;  // The frame's quads that lie over the pages.

  std::vector<InputEvent> input_;
  std::optional<Rect> caret_;
  bool isPressed_ = false;
  bool isComposing_ = false;
  bool isInBackground_ = false;
};

}  // namespace platform::desktop
