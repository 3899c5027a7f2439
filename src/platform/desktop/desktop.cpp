#include "platform/desktop/desktop.h"

#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QApplication>
#include <QEvent>
#include <QLoggingCategory>
#include <QSurfaceFormat>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "platform/desktop/canvas.h"

namespace platform {
namespace {

// Qt answers a display that it cannot open with a page of advice and a crash.
void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "vexa: cannot open the display \"%s\"\n", qgetenv("DISPLAY").constData());
  std::_Exit(EXIT_FAILURE);
}

// The painter and the picture readers and rasterisers run on many threads, and the allocator gives each thread that
// allocates at once a heap of its own, which keeps whatever was freed in it: through a battle's busiest turn that
// grew the process by tens of megabytes. A few heaps serve them as well. (Mapping every large block on its own, so
// that it is given back once freed, saved as much again but cost each frame of that turn a tenth more work.)
void KeepTheHeapsFew() {
#ifdef __GLIBC__
  constexpr int kMostHeaps = 2;
  mallopt(M_ARENA_MAX, kMostHeaps);
#endif
}

// GL without a graphics device could only be drawn in software, where the window paints on the raster engine and the
// browser draws without GL anyway: loading GL in software and its compiler, for the context that the browser shares
// and for asking what GL there is, held some 60 MB of the process and took about 75 ms of its launch. An explicit
// choice of the GL integration stands.
void LeaveGlOutWithoutAGraphicsDevice() {
#ifdef __linux__
  constexpr const char* kIntegration = "QT_XCB_GL_INTEGRATION";
  constexpr std::array kGraphicsDevices{"/dev/dri", "/dev/nvidia0"};
  std::error_code unknown;
  const auto exists = [&unknown](const char* device) { return std::filesystem::exists(device, unknown); };
  if (!qEnvironmentVariableIsSet(kIntegration) && std::ranges::none_of(kGraphicsDevices, exists)) {
    qputenv(kIntegration, "none");
  }
#endif
}

// Prints Qt's messages, except the browser's remarks on the way it was told to start.
void PrintMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith("Sandboxing disabled") || text.startsWith("No suitable graphics backend")) return;
  std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, text)));
}

void RequireDisplay() {
  if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
    throw std::runtime_error("there is no display to open a window on (DISPLAY is not set)");
  }
}

void AddBrowserFlags(const QByteArray& flags) {
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", qgetenv("QTWEBENGINE_CHROMIUM_FLAGS") + ' ' + flags);
}

void GoOffscreen() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QPA_OFFSCREEN_NO_GLX", "1");
  qputenv("ALSOFT_DRIVERS", "null");
  // The browser paints a large picture without it at first and puts it in once decoded, in a frame of its own that
  // nothing asks for offscreen: a shot would show the page without it for good. Decoded where it is painted, it is in.
  AddBrowserFlags("--disable-checker-imaging");
}

// The browser reads all this when the first web view is made.
void PrepareBrowser(bool hasGl) {
  // It refuses to start its sandbox as root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  AddBrowserFlags("--log-level=3 --disable-pinch");
  if (hasGl) return;
  AddBrowserFlags("--disable-gpu");
  qputenv("QT_QUICK_BACKEND", "software");
}

// Notes the time of whatever the player does, wherever in the application it goes.
class InputWatch final : public QObject {
 public:
  explicit InputWatch(std::chrono::steady_clock::time_point& lastInput) : lastInput_(lastInput) {}

 private:
  bool eventFilter(QObject*, QEvent* event) override {
    if (IsInput(event->type())) lastInput_ = std::chrono::steady_clock::now();
    return false;
  }

  static bool IsInput(QEvent::Type type) {
    switch (type) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::InputMethod:
      case QEvent::TouchBegin:
      case QEvent::TouchUpdate:
      case QEvent::TouchEnd: return true;
      default: return false;
    }
  }

  std::chrono::steady_clock::time_point& lastInput_;
};

}  // namespace

Desktop::Desktop(Display display) : display_(display) {
  KeepTheHeapsFew();
  if (IsOffscreen()) GoOffscreen();
  LeaveGlOutWithoutAGraphicsDevice();
  RequireDisplay();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QLoggingCategory::setFilterRules("qt.webenginecontext=false");

  qInstallMessageHandler(ExitOnFatalMessage);
  application_ = std::make_unique<QApplication>(argumentCount_, arguments_);
  PrepareBrowser(!IsOffscreen() && desktop::HasHardwareGl());
  qInstallMessageHandler(PrintMessage);
  QApplication::setQuitOnLastWindowClosed(false);
  inputWatch_ = std::make_unique<InputWatch>(lastInput_);
  application_->installEventFilter(inputWatch_.get());
}

Desktop::~Desktop() { HandleEvents(); }

void Desktop::HandleEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Desktop::HandleEventsUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  if (left.count() > 0) {
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
  }
  HandleEvents();
}

}  // namespace platform
