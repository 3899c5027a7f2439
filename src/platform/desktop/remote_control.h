#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

class Desktop;

namespace desktop {
class GameWindow;
class QtWebViews;
}  // namespace desktop

// Hands and eyes on the window, for a program that plays the game. Its input enters where the desktop's does, and so
// goes to the game or a page just as a player's would. Positions are in screen pixels, y up.
class RemoteControl {
 public:
  RemoteControl(Desktop& desktop, desktop::GameWindow& window, const desktop::QtWebViews& webViews)
      : desktop_(desktop), window_(window), webViews_(webViews) {}

  void Point(PointerInput::Phase phase, Vec2 position);
  void Press(Key key);
  // As an input method would.
  void Type(const std::string& text);
  void SetMinimised(bool isMinimised);

  // Where the foremost page is shown, if one is.
  std::optional<Rect> PageArea() const;
  bool IsPageCovered() const;
  bool IsPageLoading() const;
  // The value of a script in that page, as JSON. Nothing when there is no page, or it does not answer.
  std::optional<std::string> AskPage(const std::string& script);
  void AwaitPagePainted();

  // What a player would see, pages included; the whole window when `withBars`.
  Bitmap Screenshot(bool withBars = false);
  // Where a point of the screen lies on the desktop, in the display's pixels (y down).
  glm::ivec2 OnDesktop(Vec2 position) const;

 private:
  Desktop& desktop_;
  desktop::GameWindow& window_;
  const desktop::QtWebViews& webViews_;
};

}  // namespace platform
