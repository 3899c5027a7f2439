#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform::desktop {

// Words on the screen, and where they are.
struct Caption {
  std::string text;
  Rect area;
};

// Asks whether to leave the game. It lies over everything and takes all input until it is answered.
class ExitDialog {
 public:
  ExitDialog();

  void AppendQuads(std::vector<Quad>& quads) const;
  static std::vector<Caption> Captions();
  // Whether to leave, once `input` has settled that.
  std::optional<bool> Handle(const InputEvent& input);

 private:
  std::vector<Quad> quads_;
  std::optional<bool> pressed_;  // The answer whose button is held down.
};

}  // namespace platform::desktop
