/*
 * Maps Qt's key codes to the game's own keys in one constant table. Several codes may share a
 * meaning, as Return and Enter do; a code without a row has no meaning here.
 */
#pragma once

#include <QtCore/qnamespace.h>

#include <array>

#include "platform/window.h"

namespace platform::desktop {

struct KeyBinding {
  Qt::Key pressed;
  Key meaning;
};

inline constexpr auto kKeyBindings = std::to_array<KeyBinding>({
    {Qt::Key_Escape, Key::Back},
    {Qt::Key_Back, Key::Back},
    {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},
    {Qt::Key_Backspace, Key::Backspace},
    {Qt::Key_Delete, Key::Delete},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Home, Key::Home},
    {Qt::Key_End, Key::End},
    {Qt::Key_F11, Key::DebugMenu},
    {Qt::Key_F12, Key::DebugPanel},
});

}  // namespace platform::desktop
