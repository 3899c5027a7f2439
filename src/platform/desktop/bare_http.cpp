/*
 * Carries one HTTP request over sockets of its own and parses the reply by hand, driven by Qt's
 * signals and a timer. Open connects, Write sends the request once the connection is ready, and
 * Take gathers bytes, first for the head and then for the body. Finish either goes back to Open
 * for a redirect or stores the response, and Fail stores one with an error. A stored response is
 * what marks the transfer as done. Nothing moves unless the event loop of the creating thread
 * runs.
 */
#include "platform/desktop/bare_http.h"

#include <QMap>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/desktop/qt_conversions.h"
#include "platform/form.h"

namespace platform {
namespace {

constexpr int kMostRedirects = 50;  // As many as Qt's client follows.
constexpr quint16 kHttpPort = 80;
constexpr quint16 kHttpsPort = 443;
constexpr int kNoContent = 204;
constexpr int kNotModified = 304;

bool IsRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The status line and the fields of a reply, the names in lower case.
struct ReplyHead {
  int status = 0;
  QString reason;
  QMap<QByteArray, QByteArray> fields;

  // Leaves the status at 0 for text that does not begin with an HTTP status line, which TakeHead
  // treats as a failure. "HTTP/1.1 404 Not Found" gives 404 and the reason "Not Found". A field
  // that comes twice keeps its last value.
  static ReplyHead Parse(const QByteArray& text) {
    QList<QByteArray> lines = text.split('\n');
    ReplyHead head;
    const QList<QByteArray> status = lines.takeFirst().trimmed().split(' ');
    if (status.size() < 2 || !status[0].startsWith("HTTP/")) return head;
    head.status = status[1].toInt();
    head.reason = QString::fromUtf8(status.mid(2).join(' '));
    for (const QByteArray& line : lines) {
      const qsizetype colon = line.indexOf(':');
      if (colon > 0) head.fields.insert(line.first(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    return head;
  }
};

// How the end of a reply's body is known.
enum class Framing { Length, Chunks, Close };

class BareTransfer final : public HttpTransfer {
 public:
  explicit BareTransfer(const HttpRequest& request) : request_(request) {
    silence_.setSingleShot(true);
    // Capped before the conversion, so the interval is at most 86,400,000 ms and fits an int. The
    // timer is started anew on connecting, writing and reading, so it limits silence and not the
    // length of the whole transfer.
    silence_.setInterval(static_cast<int>(std::min(request.timeoutSeconds, kLongestTimeoutSeconds) * 1000));
    QObject::connect(&silence_, &QTimer::timeout, &listener_, [this] { Fail("Request timeout"); });
    Open(QUrl(desktop::ToQt(request.url)));
  }

  ~BareTransfer() override { Stop(); }

  bool IsDone() const override { return response_.has_value(); }

  float Progress() const override {
    // Before the end, only a reply with a known length shows progress; the other framings stay at
    // 0 until they are done.
    if (response_) return response_->error.empty() ? 1 : 0;
    if (!head_ || framing_ != Framing::Length || length_ == 0) return 0;
    return std::min(1.f, static_cast<float>(body_.size()) / static_cast<float>(length_));
  }

  const HttpResponse& Response() const override {
    static const HttpResponse kNone;
    return response_ ? *response_ : kNone;
  }

 private:
  void Open(const QUrl& url) {
    if (!IsWebAddress(url)) {
      // Reported from the event loop rather than from within the constructor. After a redirect to
      // such an address, head_ is still that of the redirect, so the failure carries its status.
      QTimer::singleShot(0, &listener_, [this] { Fail(kNotAWebAddress); });
      return;
    }
    url_ = url;
    head_.reset();
    buffer_.clear();
    body_.clear();
    const bool secure = url.scheme() == "https";
    auto* socket = secure ? new QSslSocket : new QTcpSocket;
    socket_.reset(socket);
    QObject::connect(socket, &QTcpSocket::readyRead, &listener_, [this] { Take(); });
    QObject::connect(socket, &QTcpSocket::bytesWritten, &listener_, [this] { silence_.start(); });
    QObject::connect(socket, &QTcpSocket::disconnected, &listener_, [this] { End(); });
    QObject::connect(socket, &QTcpSocket::errorOccurred, &listener_, [this](QAbstractSocket::SocketError error) {
      // A server that closes the connection is reported as an error, though this can be the proper
      // end of a reply, so End decides which it was.
      error == QAbstractSocket::RemoteHostClosedError ? End() : Fail(socket_->errorString().toStdString());
    });
    if (secure) {
      auto* tls = static_cast<QSslSocket*>(socket);
      QObject::connect(tls, &QSslSocket::encrypted, &listener_, [this] { Write(); });
      tls->connectToHostEncrypted(url.host(), static_cast<quint16>(url.port(kHttpsPort)));
    } else {
      QObject::connect(socket, &QTcpSocket::connected, &listener_, [this] { Write(); });
      socket->connectToHost(url.host(), static_cast<quint16>(url.port(kHttpPort)));
    }
    silence_.start();
  }

  // The connection is the request's alone, so the server may close it to end the reply.
  void Write() {
    const bool post = request_.form.has_value();
    QByteArray target = url_.path(QUrl::FullyEncoded).toUtf8();
    if (target.isEmpty()) target = "/";
    if (url_.hasQuery()) target += "?" + url_.query(QUrl::FullyEncoded).toUtf8();
    QByteArray text = (post ? "POST " : "GET ") + target + " HTTP/1.1\r\n";
    // The authority keeps a port given in the address, while the user name and password are left
    // out.
    text += "Host: " + url_.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toUtf8() + "\r\n";
    for (const auto& [name, value] : request_.headers) {
      text += WithoutControlCharacters(name) + ": " + WithoutControlCharacters(value) + "\r\n";
    }
    const QByteArray body = post ? QByteArray::fromStdString(FormBody(*request_.form)) : QByteArray();
    if (post) {
      text += "Content-Type: application/x-www-form-urlencoded\r\n";
      text += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    }
    text += "Connection: close\r\n\r\n";
    socket_->write(text + body);
    silence_.start();
  }

  void Take() {
    if (IsDone()) return;
    buffer_ += socket_->readAll();
    silence_.start();
    if (!head_ && !TakeHead()) return;
    if (TakeBody() && !IsDone()) Finish();
  }

  bool TakeHead() {
    for (;;) {
      const qsizetype end = buffer_.indexOf("\r\n\r\n");
      if (end < 0) return false;
      const ReplyHead head = ReplyHead::Parse(buffer_.first(end));
      buffer_.remove(0, end + 4);
      if (head.status == 0) {
        Fail("Not an HTTP reply");
        return false;
      }
      // Interim replies such as 100 Continue are dropped, and the loop looks for the final head
      // behind them. Bytes after the blank line stay in buffer_ as the start of the body.
      if (head.status >= 200) {
        head_ = head;
        break;
      }
    }
    // Tested before the content-length field, because a 304 may name the length of a body that it
    // does not send; waiting for it would end in a failure.
    const bool empty = head_->status == kNoContent || head_->status == kNotModified;
    if (head_->fields.value("transfer-encoding").toLower().contains("chunked")) {
      framing_ = Framing::Chunks;
    } else if (empty) {
      framing_ = Framing::Length;
      length_ = 0;
    } else if (head_->fields.contains("content-length")) {
      framing_ = Framing::Length;
      bool read = false;
      length_ = head_->fields.value("content-length").toLongLong(&read);
      // A length that cannot be read would pass a cut or empty body for the whole.
      if (!read || length_ < 0) {
        Fail("Not an HTTP reply");
        return false;
      }
    } else {
      framing_ = Framing::Close;
    }
    return true;
  }

  // Whether the body is whole.
  bool TakeBody() {
    if (framing_ == Framing::Chunks) return TakeChunks();
    // With a length of 10, 6 bytes and then 7 make 13, which are cut to 10 and count as whole. A
    // body framed by the close is never whole here; only End can tell.
    body_ += std::exchange(buffer_, {});
    if (framing_ == Framing::Close) return false;
    body_.truncate(length_);
    return body_.size() == length_;
  }

  // Moves whole chunks from buffer_ to body_ and leaves a partial one for the next call. False
  // means either that more bytes are needed or that the transfer has failed. Sizes are
  // hexadecimal, and anything after a semicolon is ignored: "1a;x" is 26 bytes.
  bool TakeChunks() {
    for (;;) {
      const qsizetype lineEnd = buffer_.indexOf("\r\n");
      if (lineEnd < 0) return false;
      bool read = false;
      const qint64 size = buffer_.first(lineEnd).split(';').front().trimmed().toLongLong(&read, 16);
      if (!read || size < 0) {
        Fail("Not an HTTP reply");
        return false;
      }
      if (size == 0) return true;  // Trailing fields, if any, are not needed.
      // Measured against what has come, so that no size, however large, overflows.
      const qsizetype start = lineEnd + 2;
      // For "5\r\nhello\r\n" start is 3. With 9 bytes received, 5 > 9 - 3 - 2, so it waits for the
      // last one; with all 10 it goes on.
      if (size > buffer_.size() - start - 2) return false;
      if (buffer_.sliced(start + size, 2) != "\r\n") {
        Fail("Not an HTTP reply");
        return false;
      }
      body_ += buffer_.sliced(start, size);
      buffer_.remove(0, start + size + 2);
    }
  }

  void End() {
    if (IsDone()) return;
    Take();
    if (IsDone()) return;
    if (head_ && framing_ == Framing::Close) {
      Finish();
    } else {
      Fail("Connection closed");
    }
  }

  void Finish() {
    const ReplyHead& head = *head_;
    // Only a GET is followed. A redirect that answers a form, or names no location, is handed over
    // as the response itself.
    if (!request_.form && IsRedirect(head.status) && head.fields.contains("location")) {
      const QUrl next = url_.resolved(QUrl::fromEncoded(head.fields.value("location")));
      const bool lessSafe = url_.scheme() == "https" && next.scheme() != "https";
      // The fifty-first redirect is refused, as is a step from https to anything else.
      if (redirects_ == kMostRedirects || lessSafe) return Fail("Redirect refused");
      ++redirects_;
      Stop();
      previous_ = std::move(socket_);  // It may not be deleted while it tells of the reply.
      return Open(next);
    }
    // A status of 400 or more sets the error but keeps the body, so the caller can still read what
    // the server said. Fail keeps no body.
    const std::string error = head.status >= 400 ? StatusError(head.status, head.reason) : "";
    response_ = HttpResponse{head.status, body_.toStdString(), error};
    Stop();
  }

  void Fail(std::string error) {
    // The first outcome stands; a later timeout or socket error does not replace it.
    if (IsDone()) return;
    response_ = HttpResponse{.status = head_ ? head_->status : 0, .error = std::move(error)};
    Stop();
  }

  void Stop() {
    silence_.stop();
    if (!socket_) return;
    // The listener is cut off first, because abort can emit signals that would otherwise call back
    // into this transfer.
    socket_->disconnect(&listener_);
    socket_->abort();
  }

  HttpRequest request_;
  QUrl url_;
  std::unique_ptr<QTcpSocket> socket_;
  std::unique_ptr<QTcpSocket> previous_;
  QTimer silence_;
  // The receiver of every connection, as the transfer is no QObject. Declared after the sockets
  // and the timer, it is destroyed before them.
  QObject listener_;
  QByteArray buffer_;  // Received and not yet taken.
  std::optional<ReplyHead> head_;
  Framing framing_ = Framing::Close;
  qint64 length_ = 0;
  QByteArray body_;
  int redirects_ = 0;
  std::optional<HttpResponse> response_;
};

}  // namespace

QByteArray WithoutControlCharacters(std::string text) {
  // Compared as unsigned, so the bytes of non-ASCII UTF-8 characters are kept; as negative chars
  // they would count as below a space.
  std::erase_if(text, [](unsigned char c) { return c < ' ' || c == 0x7f; });
  return QByteArray::fromStdString(text);
}

bool IsWebAddress(const QUrl& url) { return url.isValid() && (url.scheme() == "http" || url.scheme() == "https"); }

std::string StatusError(int status, const QString& reason) {
  // Trimming leaves just the number when the server gave no reason.
  return QString("%1 %2").arg(status).arg(reason).trimmed().toStdString();
}

std::unique_ptr<HttpTransfer> SendBare(const HttpRequest& request) { return std::make_unique<BareTransfer>(request); }

}  // namespace platform
