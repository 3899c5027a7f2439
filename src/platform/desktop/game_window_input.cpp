#include <QtGui/qevent.h>
#include <QClipboard>
#include <QGuiApplication>
#include <QWindow>

#include "platform/desktop/game_window.h"
#include "platform/desktop/keys.h"

namespace platform::desktop {
namespace {

// One notch of a wheel is 120 of Qt's units.
constexpr float kScreenPixelsPerWheelUnit = 1;

std::optional<Key> MeaningOf(const QKeyEvent& event) {
  const auto found = std::ranges::find(kKeyBindings, event.key(), &KeyBinding::pressed);
  return found == kKeyBindings.end() ? std::nullopt : std::optional(found->meaning);
}

}  // namespace

void GameWindow::Receive(InputEvent input) { input_.push_back(std::move(input)); }

void GameWindow::ReceivePointer(PointerInput::Phase phase, const QMouseEvent& event) {
  const PointerInput pointer{phase, View().FromSurface(event.position())};
  // A press that the game has seen ends in the game.
  if (isPressed_) {
    input_.push_back(pointer);
    isPressed_ = phase != PointerInput::Phase::Up;
  } else if (phase == PointerInput::Phase::Down && kWholeScreen.Contains(pointer.position)) {
    input_.push_back(pointer);
    isPressed_ = true;
  }
}

void GameWindow::ReceiveText(QString text) {
  text.removeIf([](QChar letter) { return letter.category() == QChar::Other_Control; });
  if (!text.isEmpty()) Receive(TextInput{.committed = text.toStdString()});
}

// The phone's own keys reach the game even while a page has the keyboard.
bool GameWindow::eventFilter(QObject* receiver, QEvent* event) {
  if (event->type() != QEvent::KeyPress || receiver != windowHandle() || isComposing_) return false;
  const auto& press = static_cast<const QKeyEvent&>(*event);
  const std::optional<Key> key = MeaningOf(press);
  if (key != Key::Back && key != Key::DebugPanel && key != Key::DebugMenu) return false;
  if (!press.isAutoRepeat()) Receive(KeyInput{*key});
  return true;
}

void GameWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ReceivePointer(PointerInput::Phase::Down, *event);
}

void GameWindow::mouseMoveEvent(QMouseEvent* event) { ReceivePointer(PointerInput::Phase::Move, *event); }

void GameWindow::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) ReceivePointer(PointerInput::Phase::Up, *event);
}

// The delta is how far the content moves, y up: turning the wheel towards oneself lifts it.
void GameWindow::wheelEvent(QWheelEvent* event) {
  const Vec2 turned(event->angleDelta().x(), -event->angleDelta().y());
  Receive(WheelInput{View().FromSurface(event->position()), turned * kScreenPixelsPerWheelUnit});
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  if (focusWidget() != this) return;  // A page had no use for it.
  if (event->matches(QKeySequence::Paste)) return ReceiveText(QGuiApplication::clipboard()->text());
  if (const std::optional<Key> key = MeaningOf(*event)) return Receive(KeyInput{*key});
  if (!event->modifiers().testFlag(Qt::ControlModifier)) ReceiveText(event->text());
}

void GameWindow::inputMethodEvent(QInputMethodEvent* event) {
  isComposing_ = !event->preeditString().isEmpty();
  Receive(TextInput{event->commitString().toStdString(), event->preeditString().toStdString()});
}

QVariant GameWindow::inputMethodQuery(Qt::InputMethodQuery query) const {
  if (query == Qt::ImCursorRectangle && caret_) return View().ToSurface(*caret_);
  return QWidget::inputMethodQuery(query);
}

// Only a minimised window is in the background: coming back may reload the page, which a glance elsewhere should not.
void GameWindow::changeEvent(QEvent* event) {
  if (event->type() != QEvent::WindowStateChange || isMinimized() == isInBackground_) return;
  isInBackground_ = isMinimized();
  input_.push_back(isInBackground_ ? AppInput::Background : AppInput::Foreground);
}

void GameWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  input_.push_back(AppInput::CloseRequested);
}

}  // namespace platform::desktop
