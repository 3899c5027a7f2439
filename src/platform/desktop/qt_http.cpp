/*
 * Sends requests through one shared network manager, or hands them to SendBare when they name no
 * user agent. A QtTransfer starts its request as it is made; Qt's signals then update its progress
 * and finally fill in its response, which the caller polls for. A form travels as a OneTimeBody,
 * which the transfer keeps for as long as the reply may read it. Destroying a transfer that is
 * still running aborts it.
 */
#include "platform/desktop/qt_http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <algorithm>

#include "platform/desktop/bare_http.h"
#include "platform/desktop/qt_conversions.h"
#include "platform/form.h"

namespace platform {
namespace {

QNetworkRequest ToQt(const QUrl& url, const HttpRequest& request, std::chrono::seconds idleConnectionsKept) {
  QNetworkRequest result(url);
  result.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                      static_cast<int>(idleConnectionsKept.count()));
  // Qt starts this count, in milliseconds, anew whenever bytes move, so a slow but steady transfer
  // may last longer.
  result.setTransferTimeout(static_cast<int>(std::min(request.timeoutSeconds, kLongestTimeoutSeconds) * 1000));
  for (const auto& [name, value] : request.headers) {
    result.setRawHeader(WithoutControlCharacters(name), WithoutControlCharacters(value));
  }
  return result;
}

// Qt's client sends its own agent unless it is given one that is not empty.
bool HasUserAgent(const HttpRequest& request) {
  return std::ranges::any_of(request.headers, [](const auto& header) {
    return QString::fromStdString(header.first).compare("User-Agent", Qt::CaseInsensitive) == 0 &&
           !WithoutControlCharacters(header.second).isEmpty();
  });
}

std::string ErrorOf(const QNetworkReply& reply, int status) {
  // Goes first because Qt reports an error of its own for such statuses as well.
  if (status >= 400) return StatusError(status, reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  // Nothing but the time-out cancels a reply that is still listened to.
  if (reply.error() == QNetworkReply::OperationCanceledError) return "Request timeout";
  return reply.error() == QNetworkReply::NoError ? "" : reply.errorString().toStdString();
}

// A request's body that can be read once. Given one that it can rewind, Qt silently repeats a POST whose connection
// was lost, and the server may have acted on the first: a purchase would be made twice.
class OneTimeBody final : public QIODevice {
 public:
  explicit OneTimeBody(std::string bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

  bool isSequential() const override { return true; }
  qint64 bytesAvailable() const override { return std::ssize(bytes_) - taken_; }
  // Succeeds only before the first byte is taken; from then on the body cannot be sent again.
  bool reset() override { return taken_ == 0; }

 private:
  qint64 readData(char* into, qint64 limit) override {
    // Tells Qt that the body has ended, where 0 would mean that nothing is there yet. Ten bytes
    // read four at a time give 4, 4, 2, then -1.
    if (bytesAvailable() == 0) return -1;
    const auto count = static_cast<qint64>(bytes_.copy(into, limit, taken_));
    taken_ += count;
    return count;
  }
  qint64 writeData(const char*, qint64) override { return -1; }

  std::string bytes_;
  qint64 taken_ = 0;
};

class QtTransfer final : public HttpTransfer {
 public:
  QtTransfer(std::shared_ptr<QNetworkAccessManager> manager, const HttpRequest& request,
             std::chrono::seconds idleConnectionsKept)
      : manager_(std::move(manager)) {
    const QUrl url(desktop::ToQt(request.url));
    if (!IsWebAddress(url)) {
      // The failure arrives with the next events, as other results do, and is dropped if the
      // transfer, and listener_ with it, is gone by then.
      QTimer::singleShot(0, &listener_, [this] { response_ = HttpResponse{.error = kNotAWebAddress}; });
      return;
    }
    const QNetworkRequest head = ToQt(url, request, idleConnectionsKept);
    reply_.reset(request.form ? Post(head, *request.form) : manager_->get(head));
    QObject::connect(reply_.get(), &QNetworkReply::finished, &listener_, [this] { Finish(); });
    QObject::connect(reply_.get(), &QNetworkReply::downloadProgress, &listener_, [this](qint64 received, qint64 total) {
      // Qt gives a total of -1 when the length is unknown; the progress then stays where it was.
      if (total > 0) progress_ = std::min(1.f, static_cast<float>(received) / static_cast<float>(total));
    });
  }

  ~QtTransfer() override {
    if (!reply_) return;
    // Aborting emits finished, which would otherwise call Finish on a transfer that is being
    // destroyed.
    reply_->disconnect(&listener_);
    reply_->abort();
  }

  bool IsDone() const override { return response_.has_value(); }
  // A failed transfer keeps the share it had reached.
  float Progress() const override { return response_ && response_->error.empty() ? 1 : progress_; }

  const HttpResponse& Response() const override {
    static const HttpResponse kNone;
    return response_ ? *response_ : kNone;
  }

 private:
  QNetworkReply* Post(QNetworkRequest head, const Fields& form) {
    body_.emplace(FormBody(form));
    head.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    // Qt cannot ask a sequential body for its size, and needs it stated when it may not buffer the
    // body.
    head.setHeader(QNetworkRequest::ContentLengthHeader, body_->bytesAvailable());
    // A buffered copy could be rewound, which would undo what OneTimeBody is for.
    head.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    return manager_->post(head, &*body_);
  }

  void Finish() {
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an answer from the server the status is 0, and the error text comes from Qt.
    response_ = {status, reply_->isOpen() ? reply_->readAll().toStdString() : "", ErrorOf(*reply_, status)};
  }

  // Members are destroyed from the last to the first: the reply must go before the body that it
  // reads and before the manager, which would otherwise delete it too.
  std::shared_ptr<QNetworkAccessManager> manager_;
  std::optional<OneTimeBody> body_;
  std::unique_ptr<QNetworkReply> reply_;
  QObject listener_;
  float progress_ = 0;
  std::optional<HttpResponse> response_;
};

}  // namespace

QtHttp::QtHttp(std::chrono::seconds idleConnectionsKept)
    : manager_(std::make_shared<QNetworkAccessManager>()), idleConnectionsKept_(idleConnectionsKept) {}

std::unique_ptr<HttpTransfer> QtHttp::Send(HttpRequest request) {
  if (!HasUserAgent(request)) return SendBare(request);
  return std::make_unique<QtTransfer>(manager_, request, idleConnectionsKept_);
}

}  // namespace platform
