/*
 * Turns a Qt socket's signals into a queue of events. The signals connected here all go through
 * `Report`, which queues them up to the first closing and drops whatever follows, and `TakeEvents`
 * hands the queue over and leaves it empty.
 */
#include "platform/desktop/qt_web_sockets.h"

#include <QWebSocket>
#include <utility>

#include "platform/desktop/qt_conversions.h"

namespace platform {
namespace {

using Kind = WebSocketEvent::Kind;

// 16 * 1,048,576 = 16,777,216 bytes, for one frame and for a whole message alike.
constexpr quint64 kMaxMessageBytes = 16 << 20;

class QtWebSocket final : public WebSocket {
 public:
  explicit QtWebSocket(const std::string& url) {
    socket_.setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    socket_.setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    QObject::connect(&socket_, &QWebSocket::connected, &listener_, [this] { Report(Kind::Opened, {}); });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, &listener_,
                     [this](const QString& text) { Report(Kind::Message, text); });
    // A failure may show as either signal, or as both.
    const auto closed = [this] { Report(Kind::Closed, socket_.errorString()); };
    QObject::connect(&socket_, &QWebSocket::disconnected, &listener_, closed);
    QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &listener_, closed);
    // Comes after the connections above, so that no signal is missed.
    socket_.open(QUrl(desktop::ToQt(url)));
  }

  void Send(const std::string& text) override {
    if (closed_) return;
    socket_.sendTextMessage(desktop::ToQt(text));
    // Writes what it can now, without waiting for the event loop.
    socket_.flush();
  }

  std::vector<WebSocketEvent> TakeEvents() override { return std::exchange(events_, {}); }

 private:
  void Report(Kind kind, const QString& text) {
    if (closed_) return;
    // The first Closed is still queued below; if an error and a disconnection both come, the
    // second stops above.
    closed_ = kind == Kind::Closed;
    events_.push_back({kind, text.toStdString()});
  }

  std::vector<WebSocketEvent> events_;
  bool closed_ = false;
  QWebSocket socket_;
  QObject listener_;  // Goes before the socket, so that nothing is heard of its closing.
};

}  // namespace

std::unique_ptr<WebSocket> QtWebSockets::Open(const std::string& url) { return std::make_unique<QtWebSocket>(url); }

}  // namespace platform
