#pragma once

#include <span>

#include "engine/base/math.h"
#include "platform/window.h"

namespace engine {

using platform::Key;

// The finger and the keys, to be polled; they read the same over widgets as anywhere else. A frame sees at most one
// press or release, at the place where it happened: what follows it waits for the next frame.
namespace Input {

bool PointerPressed();  // In this frame.
bool PointerReleased();
bool PointerHeld();      // True in the frame of the press, false in that of the release.
Vec2 PointerPosition();  // In screen pixels, y up.

bool KeyPressed(Key key);

// Everything that this frame delivers, oldest first.
std::span<const platform::InputEvent> Events();

}  // namespace Input
}  // namespace engine
