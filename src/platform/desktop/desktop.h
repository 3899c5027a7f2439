#pragma once

#include <chrono>
#include <memory>

class QApplication;
class QObject;

namespace platform {

// The process's connection to the desktop. There is one, made before any DesktopPlatform and dropped after the last.
class Desktop {
 public:
  enum class Display {
    Real,
    Offscreen,  // Nothing is shown or heard, and no display is needed.
  };

  // Throws when there is no display.
  explicit Desktop(Display display);
  ~Desktop();

  bool IsOffscreen() const { return display_ == Display::Offscreen; }

  // Lets input, painting, the network and the pages go on: once through what is due, or until `deadline`, asleep
  // whenever there is nothing to do.
  void HandleEvents();
  void HandleEventsUntil(std::chrono::steady_clock::time_point deadline);

  // When the player last pressed, moved or typed anything, in the game, a page or a dialog; else when this was made.
  std::chrono::steady_clock::time_point LastInput() const { return lastInput_; }

 private:
  Display display_;
  std::chrono::steady_clock::time_point lastInput_ = std::chrono::steady_clock::now();
  int argumentCount_ = 1;
  char programName_[5] = "vexa";
  char* arguments_[2] = {programName_, nullptr};
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<QObject> inputWatch_;
};

}  // namespace platform
