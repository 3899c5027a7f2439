#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

// What a page passed to `window.vexa.send(text)`, or an answer of the view itself.
struct PageMessage {
  std::string text;
  std::string origin;  // The sending page's "scheme://host[:port]"; empty for the view's own answers.
};

// How the loading of a page is going.
struct PageLoad {
  enum class Kind { Started, Finished, Failed } kind;
  std::string text;  // The address, or why it failed.
};

// Distances from the screen's edges, in screen pixels.
struct Margins {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Margins&) const = default;
};

// A browser over the game's canvas, hidden at first. Pages see two screen pixels as one CSS pixel at any window size.
class WebView {
 public:
  virtual ~WebView() = default;

  virtual void Load(const std::string& url) = 0;
  virtual void Evaluate(const std::string& script) = 0;
  virtual void SetVisible(bool visible) = 0;
  virtual void SetMargins(Margins margins) = 0;
  virtual void SetBackground(Color color) = 0;
  // Answered later by the message "UserAgent", also when no page is loaded.
  virtual void RequestUserAgent() = 0;
  // Asks whether to leave the game, through the views' `askToLeave`; a yes is answered by the message "AlertDialog".
  virtual void ShowExitDialog() = 0;
  virtual std::vector<PageMessage> TakeMessages() = 0;
  // An HTTP error status is no failure: the server has sent a page.
  virtual std::vector<PageLoad> TakeLoads() = 0;
};

// Makes web views. They share one set of cookies, which outlives them.
class WebViews {
 public:
  // Asks the player, in the game's own look, whether to leave the game, and calls `leave` on a yes. The game sets it,
  // so that the question is the same wherever it is asked; until then a view asks nothing.
  using LeaveQuestion = std::function<void(std::function<void()> leave)>;
  LeaveQuestion askToLeave;

  virtual ~WebViews() = default;

  virtual std::unique_ptr<WebView> Create() = 0;
  virtual void ClearCache() = 0;
};

}  // namespace platform
