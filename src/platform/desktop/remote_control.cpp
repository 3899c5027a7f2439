/*
 * Drives the game's window from code: input is sent to it as Qt events, and scripts are run in the
 * web page in front. Input events are handled before the call returns, while questions to a page
 * are answered later, so AskPage turns the event loop until the answer comes. Screenshot builds on
 * this, asking the page to count its frames before the window is captured.
 */
#include "platform/desktop/remote_control.h"

#include <QtGui/qevent.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

#include "platform/desktop/desktop.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/keys.h"
#include "platform/desktop/qt_web_views.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::seconds kPageAnswersWithin{10};
constexpr std::chrono::milliseconds kLookEvery{1};
// Once a page has begun this many frames, the first of them has come through the browser's pipeline.
constexpr int kFramesInFlight = 5;
// With %1 as 5, the count falls by one in each frame callback, and the fifth brings it to 0 and
// asks for no more. Running it again starts the count afresh.
constexpr const char* kCountFrames = R"(
  window.vexaFramesLeft = %1;
  requestAnimationFrame(function count() { if (--window.vexaFramesLeft > 0) requestAnimationFrame(count); });)";

// The value is wrapped in a list and the brackets are cut off again: true is written as [true] and
// returned as true.
std::string ToJson(const QVariant& value) {
  // Qt writes only arrays and objects.
  const QByteArray list = QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
  return list.sliced(1, list.size() - 2).toStdString();
}

}  // namespace

void RemoteControl::Point(PointerInput::Phase phase, Vec2 position) {
  using enum PointerInput::Phase;
  const QPointF local = window_.View().ToSurface(position);
  const auto type = phase == Down ? QEvent::MouseButtonPress
                    : phase == Up ? QEvent::MouseButtonRelease
                                  : QEvent::MouseMove;
  // As Qt expects, a move names no button but has the left one held, making it a drag; a release
  // names the left one and has none held.
  QMouseEvent event(type, local, local, window_.mapToGlobal(local), phase == Move ? Qt::NoButton : Qt::LeftButton,
                    phase == Up ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window_.windowHandle(), &event);
}

void RemoteControl::Press(Key key) {
  // The key must have an entry in the table; the first with this meaning is pressed.
  const Qt::Key pressed = std::ranges::find(desktop::kKeyBindings, key, &desktop::KeyBinding::meaning)->pressed;
  for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, pressed, Qt::NoModifier, key == Key::Enter ? "\r" : "");
    QCoreApplication::sendEvent(window_.windowHandle(), &event);
  }
}

void RemoteControl::Type(const std::string& text) {
  QInputMethodEvent event;
  event.setCommitString(desktop::ToQt(text));
  QCoreApplication::sendEvent(window_.focusWidget() ? window_.focusWidget() : &window_, &event);
}

void RemoteControl::SetMinimised(bool isMinimised) {
  window_.setWindowState(isMinimised ? Qt::WindowMinimized : Qt::WindowActive);
}

std::optional<Rect> RemoteControl::PageArea() const {
  return window_.FrontPage() ? std::optional(window_.FrontPageArea()) : std::nullopt;
}

bool RemoteControl::IsPageCovered() const { return window_.ArePagesCovered(); }

bool RemoteControl::IsPageLoading() const { return webViews_.IsLoading(); }

// Gives nothing if there is no page, it finishes another load first, or ten seconds pass.
std::optional<std::string> RemoteControl::AskPage(const std::string& script) {
  const auto* view = qobject_cast<QWebEngineView*>(window_.FrontPage());
  if (!view || view->url().isEmpty()) return std::nullopt;
  // Shared, because an answer may still come after the wait has been given up.
  const auto answer = std::make_shared<std::optional<std::string>>();
  view->page()->runJavaScript(desktop::ToQt(script), [answer](const QVariant& value) { *answer = ToJson(value); });

  // A page that is left behind never answers.
  QObject watcher;
  bool isLeft = false;
  // The connection ends with the watcher, so isLeft is not written after the return.
  QObject::connect(view, &QWebEngineView::loadFinished, &watcher, [&] { isLeft = true; });
  const auto deadline = Clock::now() + kPageAnswersWithin;
  while (!*answer && !isLeft && Clock::now() < deadline) desktop_.HandleEventsUntil(Clock::now() + kLookEvery);
  return *answer;
}

void RemoteControl::AwaitPagePainted() {
  window_.DrawPagesOffscreen();
  AskPage(QString(kCountFrames).arg(kFramesInFlight).toStdString());
  const auto deadline = Clock::now() + kPageAnswersWithin;
  // No answer differs from "true", so it ends the wait too.
  while (AskPage("window.vexaFramesLeft > 0") == "true" && Clock::now() < deadline) {
    window_.DrawPagesOffscreen();
    desktop_.HandleEventsUntil(Clock::now() + kLookEvery);
  }
}

Bitmap RemoteControl::Screenshot(bool withBars) {
  AwaitPagePainted();
  return desktop::ToBitmap(window_.Screenshot(withBars));
}

// Scaled before rounding: 100.4 at a ratio of 1.5 is 150.6, giving 151.
glm::ivec2 RemoteControl::OnDesktop(Vec2 position) const {
  const QPointF point = window_.mapToGlobal(window_.View().ToSurface(position)) * window_.devicePixelRatio();
  return {qRound(point.x()), qRound(point.y())};
}

}  // namespace platform
