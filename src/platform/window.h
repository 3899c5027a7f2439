#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/draw_list.h"

namespace platform {

// The screen that the game sees, whatever the window's size: the window scales it to fit.
inline constexpr Vec2 kDesignSize{750, 1334};

// DebugMenu stands for the three-finger tap of a phone.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, DebugPanel, DebugMenu };

// The finger, in screen pixels (y up).
struct PointerInput {
  enum class Phase { Down, Move, Up } phase;
  Vec2 position;
};
// The mouse wheel, in screen pixels to scroll.
struct WheelInput {
  Vec2 position;
  Vec2 delta;
};
struct KeyInput {
  Key key;
};
// Typed or pasted text, and what the input method is still composing.
struct TextInput {
  std::string committed;
  std::string composing;
};
enum class AppInput { Background, Foreground, CloseRequested };

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, AppInput>;

// Where the game is seen and touched.
class Window {
 public:
  virtual ~Window() = default;

  virtual Vec2 ScreenSize() const = 0;
  // What has happened since the last call, oldest first.
  virtual std::vector<InputEvent> TakeInput() = 0;
  // Shows a frame. One that equals the last costs nothing.
  virtual void Present(const DrawList& frame) = 0;
  // Paints a frame into pixels instead, at the screen's size.
  virtual Bitmap Paint(const DrawList& frame) = 0;
  // Opens the input method beside the caret's rectangle, or closes it.
  virtual void SetTextEntry(std::optional<Rect> caret) = 0;
};

}  // namespace platform
