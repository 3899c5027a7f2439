#include "platform/desktop/qt_web_views.h"

#include <functional>
#include <memory>

#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEngineNewWindowRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "platform/desktop/error_page.h"
#include "platform/desktop/game_window.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// The web engine frees some of its own objects through a base type of another size. That is its affair, not ours, and
// the sanitizer would otherwise end every program that opens a page. The two names are those that its runtime calls.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }
// What the web engine and the font library keep until the process ends is theirs too.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n"; }
#endif
#endif

namespace platform::desktop {
namespace {

// A message travels as a prompt with this question. The browser, not the page, says which origin a prompt comes from,
// and the page waits until it has been taken, so that none is lost to a navigation that follows.
constexpr const char* kMessagePrompt = "vexa.send";
// And this one says that the document has been drawn once, which its load, waiting for every picture, may not yet.
constexpr const char* kPaintedPrompt = "vexa.painted";
constexpr const char* kBridgeScript = R"((() => {
  const ask = window.prompt.bind(window);
  const send = (text) => void ask('%1', String(text));
  Object.defineProperty(window, 'vexa', { value: Object.freeze({ send }) });
  const painted = () => requestAnimationFrame(() => requestAnimationFrame(() => void ask('%2', '')));
  if (window === window.top) document.addEventListener('DOMContentLoaded', painted, { once: true });
})())";

QWebEngineScript Bridge() {
  QWebEngineScript script;
  script.setSourceCode(QString(kBridgeScript).arg(kMessagePrompt, kPaintedPrompt));
  script.setInjectionPoint(QWebEngineScript::DocumentCreation);
  script.setWorldId(QWebEngineScript::MainWorld);
  script.setRunsOnSubFrames(true);
  return script;
}

// Never empty, which would pass for the view's own answer.
std::string OriginOf(const QUrl& url) {
  if (url.host().isEmpty()) return "null";
  const auto rest = QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment;
  return url.toEncoded(rest).toStdString();
}

// The network's code for a load that gave way to another, which is no failure to show.
constexpr int kAborted = -3;
// As long as a request may go unanswered, and how such a page is reported.
constexpr std::chrono::seconds kLongestSilence{30};
constexpr const char* kTimedOut = "net::ERR_TIMED_OUT";

// Whether the player is to be told that the page could not be reached. A server that answers with an error status has
// sent a page of its own.
bool IsUnreached(const QWebEngineLoadingInfo& info) {
  return info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() < 0 &&
         info.errorCode() != kAborted && QStringList{"http", "https"}.contains(info.url().scheme());
}

PageLoad LoadOf(const QWebEngineLoadingInfo& info) {
  using enum PageLoad::Kind;
  if (info.status() == QWebEngineLoadingInfo::LoadFailedStatus && info.errorCode() < 0) {
    return {Failed, info.errorString().toStdString()};  // The network's codes are negative, HTTP's positive.
  }
  return {info.status() == QWebEngineLoadingInfo::LoadStartedStatus ? Started : Finished,
          info.url().toEncoded().toStdString()};
}

// A page that hands its messages to the game.
class GamePage final : public QWebEnginePage {
 public:
  GamePage(QWebEngineProfile& profile, std::vector<PageMessage>& messages, bool isWatched,
           std::function<void()> onPainted)
      : QWebEnginePage(&profile), messages_(messages), isWatched_(isWatched), onPainted_(std::move(onPainted)) {
    settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    settings()->setAttribute(QWebEngineSettings::FocusOnNavigationEnabled, false);
    settings()->setUnknownUrlSchemePolicy(QWebEngineSettings::DisallowUnknownUrlSchemes);
    // The game shows a page of its own in the player's language instead.
    settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    connect(this, &QWebEnginePage::newWindowRequested,
            [this](const QWebEngineNewWindowRequest& request) { load(request.requestedUrl()); });
  }

 private:
  bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
    return QStringList{"http", "https", "about", "data"}.contains(url.scheme());
  }

  bool javaScriptPrompt(const QUrl& origin, const QString& question, const QString& text, QString* answer) override {
    if (question == kPaintedPrompt) {
      onPainted_();
      return true;
    }
    if (question != kMessagePrompt) {
      return isWatched_ && QWebEnginePage::javaScriptPrompt(origin, question, text, answer);
    }
    messages_.push_back({text.toStdString(), OriginOf(origin)});
    return true;
  }

  // A box that nobody can see would wait for ever.
  void javaScriptAlert(const QUrl& origin, const QString& text) override {
    if (isWatched_) QWebEnginePage::javaScriptAlert(origin, text);
  }
  bool javaScriptConfirm(const QUrl& origin, const QString& question) override {
    return !isWatched_ || QWebEnginePage::javaScriptConfirm(origin, question);
  }

  std::vector<PageMessage>& messages_;
  bool isWatched_;
  std::function<void()> onPainted_;
};

class QtWebView final : public WebView {
 public:
  QtWebView(GameWindow& window, QWebEngineProfile& profile, int& viewsLoading,
            const WebViews::LeaveQuestion& askToLeave)
      : window_(window),
        askToLeave_(askToLeave),
        viewsLoading_(viewsLoading),
        page_(profile, messages_, window.IsWatched(), [this] { window_.UnveilPage(view_); }) {
    page_.setBackgroundColor(Qt::black);
    view_.setPage(&page_);
    view_.setContextMenuPolicy(Qt::NoContextMenu);
    view_.setAcceptDrops(false);
    window_.AddPage(view_, [this](qreal scale) {
      zoom_ = scale * kScreenPixelsPerCssPixel;
      ApplyZoom();
    });
    QObject::connect(&page_, &QWebEnginePage::loadStarted, &view_, [this] {
      SetLoading(true);
      hasProgressed_ = false;
      silence_.start();
    });
    // The browser drops the zoom as soon as a navigation starts, and would show the old page shrunk until the new one
    // is drawn; the first progress comes before that.
    QObject::connect(&page_, &QWebEnginePage::loadProgress, &view_, [this](int percent) {
      ApplyZoom();
      if (percent > 0) hasProgressed_ = true;
    });
    QObject::connect(&page_, &QWebEnginePage::loadFinished, &view_, [this] {
      SetLoading(false);
      silence_.stop();
      ApplyZoom();
      window_.UnveilPage(view_);
    });
    QObject::connect(&page_, &QWebEnginePage::loadingChanged, &view_,
                     [this](const QWebEngineLoadingInfo& info) { OnLoading(info); });
    silence_.setSingleShot(true);
    silence_.setInterval(kLongestSilence);
    QObject::connect(&silence_, &QTimer::timeout, &view_, [this] { GiveUpIfUnanswered(); });
    // The browser forgets the zoom when it moves to another site.
    QObject::connect(&page_, &QWebEnginePage::urlChanged, &view_, [this] { ApplyZoom(); });
  }

  ~QtWebView() override {
    page_.disconnect(&view_);
    SetLoading(false);
    window_.RemovePage(view_);
  }

  void Load(const std::string& url) override {
    ++loadsAsked_;
    isGivingUp_ = false;  // What comes now is the game's own load.
    SetLoading(true);
    page_.load(QUrl(ToQt(url)));
  }

  void Evaluate(const std::string& script) override { page_.runJavaScript(ToQt(script)); }

  void SetVisible(bool visible) override {
    isVisible_ = visible;
    window_.PlacePage(view_, area_, isVisible_);
  }

  void SetMargins(Margins margins) override {
    area_ = Rect::Between({margins.left, margins.bottom}, kDesignSize - Vec2(margins.right, margins.top));
    window_.PlacePage(view_, area_, isVisible_);
  }

  void SetBackground(Color color) override { page_.setBackgroundColor(ToQt(color.WithAlpha(1))); }

  void RequestUserAgent() override {
    messages_.push_back({"UserAgent:value=" + QUrl::toPercentEncoding(page_.profile()->httpUserAgent()).toStdString()});
  }

  // The question may be answered after the view has gone.
  void ShowExitDialog() override {
    if (!askToLeave_) return;
    askToLeave_([this, isAlive = std::weak_ptr<int>(alive_)] {
      if (!isAlive.expired()) messages_.push_back({"AlertDialog:decision=OK"});
    });
  }

  std::vector<PageMessage> TakeMessages() override { return std::exchange(messages_, {}); }
  std::vector<PageLoad> TakeLoads() override { return std::exchange(loads_, {}); }

 private:
  void ApplyZoom() { page_.setZoomFactor(zoom_); }

  void OnLoading(const QWebEngineLoadingInfo& info) {
    // The page that says a load failed is the view's own, like the engine's that it stands for.
    if (info.url() == errorPage_) {
      isGivingUp_ = false;
      return ApplyZoom();
    }
    if (isGivingUp_) return;  // The end of a load already reported as timed out.
    if (info.status() != QWebEngineLoadingInfo::LoadStoppedStatus) loads_.push_back(LoadOf(info));
    if (!IsUnreached(info)) return;
    ApplyZoom();  // Dropped by the navigation that failed; the old page stays until the next is drawn.
    // Once the browser has finished its report, and only if the game has not asked for another page since.
    QMetaObject::invokeMethod(
        &view_,
        [this, url = info.url(), asked = loadsAsked_] {
          if (asked == loadsAsked_) ShowUnreached(url);
        },
        Qt::QueuedConnection);
  }

  // The browser waits for a server that has taken the connection and says nothing as long as it stays open. A page
  // that has begun to come is left to finish.
  void GiveUpIfUnanswered() {
    if (!isLoading_ || hasProgressed_) return;
    loads_.push_back({PageLoad::Kind::Failed, kTimedOut});
    isGivingUp_ = true;
    ShowUnreached(page_.requestedUrl());
  }

  void ShowUnreached(const QUrl& address) {
    const QByteArray page = QByteArray::fromStdString(ErrorPage(address.toEncoded().toStdString()));
    errorPage_ = QUrl("data:text/html;charset=utf-8;base64," + QString::fromLatin1(page.toBase64()));
    page_.load(errorPage_);
  }

  void SetLoading(bool isLoading) { viewsLoading_ += isLoading - std::exchange(isLoading_, isLoading); }

  GameWindow& window_;
  const WebViews::LeaveQuestion& askToLeave_;
  std::shared_ptr<int> alive_ = std::make_shared<int>();
  int& viewsLoading_;
  std::vector<PageMessage> messages_;
  std::vector<PageLoad> loads_;
  GamePage page_;
  QWebEngineView view_;
  QUrl errorPage_;  // The last page shown for an address that could not be reached.
  int loadsAsked_ = 0;
  QTimer silence_;  // Since the load began.
  bool hasProgressed_ = false;
  bool isGivingUp_ = false;
  Rect area_ = kWholeScreen;
  qreal zoom_ = 1;
  bool isVisible_ = false;
  bool isLoading_ = false;
};

}  // namespace

QtWebViews::QtWebViews(GameWindow& window) : window_(window) {}

QtWebViews::~QtWebViews() = default;

std::unique_ptr<WebView> QtWebViews::Create() {
  if (!profile_) {
    // Kept in memory only: the game signs in at every start, so no session need lie on disk.
    profile_ = std::make_unique<QWebEngineProfile>();
    profile_->setHttpAcceptLanguage("ja");
    profile_->scripts()->insert(Bridge());
  }
  return std::make_unique<QtWebView>(window_, *profile_, loading_, askToLeave);
}

// The profile's own clearing leaves every later load of an in-memory profile waiting for good; a cache of another
// kind, and back, starts an empty one.
void QtWebViews::ClearCache() {
  if (!profile_) return;
  profile_->setHttpCacheType(QWebEngineProfile::NoCache);
  profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
}

}  // namespace platform::desktop
