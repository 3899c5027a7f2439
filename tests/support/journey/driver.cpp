/*
 * Runs the game frame by frame on the desktop platform and turns a player's actions into input
 * followed by frames. Step is the centre: it waits as long as KeepPace asks, updates the game by a
 * fixed 1/30 s and presents the drawing. Gestures call it directly or through Frames, and waits
 * repeat it until their condition holds, the game quits or patience runs out. Launch builds a
 * fresh Run and CloseGame destroys it; options, the data folder and the dev server belong to the
 * driver and last across launches. Calls that need a running game reach it through Running, which
 * throws when there is none.
 */
#include "support/journey/driver.h"

#include <nlohmann/json.hpp>

#include "app/application.h"
#include "app/frame_pace.h"
#include "battle/rules/stage_builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/text/strings.h"
#include "foundation/core/scene_names.h"
#include "foundation/core/screen_fitting.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/files.h"
#include "realtime/link/enter_room.h"
#include "support/bundles.h"

namespace journey {
namespace {

using Clock = std::chrono::steady_clock;
using Phase = platform::PointerInput::Phase;
using platform::Vec2;

constexpr int kFramesPerSecond = 30;
// Integer division gives 33333 microseconds.
constexpr auto kFrameTime = std::chrono::microseconds(1'000'000 / kFramesPerSecond);
constexpr std::chrono::milliseconds kLookEvery{1};
constexpr std::chrono::seconds kPageFeelsTapWithin{3};
constexpr std::uint32_t kSeed = 1;
constexpr int kQuietFrames = 10;
constexpr float kStillWithin = 1;  // Screen pixels in a frame.

// Rounds up, so a short time still gets a frame: 0.05 s is 1.5 frames and becomes 2. Zero stays
// zero.
int FramesIn(float seconds) { return static_cast<int>(std::ceil(seconds * kFramesPerSecond)); }

// The title builds what lies around the screen in a window of other proportions, and every later scene keeps it. A
// launch that leaves the title out builds it too, so that its scenes sit in the surround that a player sees.
void BuildTheTitlesSurround() {
  engine::Workbench bench;
  vexa::BuildSafeArea(bench.Top());
  bench.Release(nullptr);
}

}  // namespace

// One launch of the game.
struct Driver::Run {
  Run(platform::Desktop& desktop, const app::AppOptions& options)
      : devices(desktop, app::LaunchOf(options)),
        real(devices.Services()),
        traffic(real.http, real.webSockets),
        device(real.device),
        game({real.window, real.fonts, real.images, real.audio, traffic, traffic, real.webViews, real.preferences,
              device, real.store, real.push, real.analytics},
             options) {}

  platform::DesktopPlatform devices;
  platform::Services real;
  Traffic traffic;
  TestDevice device;
  app::Application game;
};

Driver::Driver(platform::Desktop& desktop, app::AppOptions given) : options(std::move(given)), desktop_(desktop) {
  // Only what the caller left open is filled in. With a server given, server_ stays empty and
  // Server() throws.
  if (!options.seed) options.seed = kSeed;
  if (!options.dataFolder) options.dataFolder = freshDataFolder_.emplace().Path();
  if (options.server) return;
  server_.emplace();
  options.server = server_->Host();
  options.gamePort = server_->GamePort();
  options.chatPort = server_->ChatPort();
}

Driver::~Driver() = default;

void Driver::Launch(const std::function<void()>& beforeFirstFrame) {
  // The old game has to go first: the assignment below would otherwise build the new Run while the
  // old one still existed.
  CloseGame();
  run_ = std::make_unique<Run>(desktop_, options);
  if (beforeFirstFrame) beforeFirstFrame();
  Step();
}

void Driver::LaunchToMain() {
  // The account is set up and the asset version read before the launch, so both are settled when
  // the game draws its first frame.
  Server().Post("accounts", {{"isNewPlayer", false}});
  const int assetVersion = Server().Get("switches").at("assetVersion");
  Launch([assetVersion] {
    support::InstallBundles(assetVersion);
    BuildTheTitlesSurround();
    engine::Scenes().Load(scenes::kDownload);
  });
  WaitForScene(scenes::kMain);
  WaitForQuiet();
}

void Driver::LaunchToRoom(const std::string& hash) {
  Launch([&hash] {
    support::InstallBundles();
    BuildTheTitlesSurround();
    EnterRoom(hash);
  });
  WaitForScene(scenes::kStage);
  // The condition dereferences the StageBuilder instance, so it is asked only after the stage
  // scene has become active.
  WaitUntil([] { return StageBuilder::Instance()->isInit; }, "the room's map");
}

void Driver::CloseGame() {
  run_.reset();
  desktop_.HandleEvents();
}

bool Driver::HasQuit() const { return !run_ || run_->game.WantsToQuit(); }

void Driver::LeaveAndReturn() {
  // Each state gets a frame of its own, so that the game runs once minimised and once restored.
  for (const bool isMinimised : {true, false}) {
    Remote().SetMinimised(isMinimised);
    Step();
  }
}

void Driver::LoadScene(const std::string& name) {
  // Called for its exception alone: without a game there are no scenes to ask.
  Running();
  if (!engine::Scenes().Has(name)) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
  engine::Scenes().Load(name);
  Frames(2);
}

Driver::Run& Driver::Running() const {
  if (!run_) throw std::runtime_error("the game is not running: launch it first");
  return *run_;
}

bool Driver::IsAwaitingReply() {
  return Running().traffic.IsAwaitingReply(awaitsSocketAnswers) || Remote().IsPageLoading();
}

// While a reply is awaited the clock runs in real time, so that no time-out of the game's comes sooner than it would
// for a player.
void Driver::KeepPace() {
  // Decides how long a frame must last. While a reply is awaited, or on a visible display, it is
  // the full 33 ms. With sockets open but nothing awaited it is that divided by
  // speedWhileConnected, about 8.3 ms at 4. Otherwise there is no wait. The loop asks again about
  // every millisecond, so a reply that arrives shortens the wait.
  const auto isEarly = [this] {
    const auto passed = Clock::now() - lastFrame_;
    if (IsAwaitingReply() || !desktop_.IsOffscreen()) return passed < kFrameTime;
    return run_->traffic.HasSockets() && passed * speedWhileConnected < kFrameTime;
  };
  desktop_.HandleEvents();
  while (isEarly()) desktop_.HandleEventsUntil(Clock::now() + kLookEvery);
  lastFrame_ = Clock::now();
}

void Driver::Step() {
  Run& run = Running();
  // A game that has quit gets no more frames, and no error either; WaitUntil is what reports it.
  if (HasQuit()) return;
  KeepPace();
  const auto start = Clock::now();
  // The game is always told 1/30 s, however much real time has passed.
  run.game.Frame(1.f / kFramesPerSecond);
  const auto updated = Clock::now();
  run.real.window.Present(run.game.Draw());
  const std::chrono::duration<double> update = updated - start;
  const std::chrono::duration<double> present = Clock::now() - updated;
  lastFrameCost_ = {update.count(), present.count()};
}

const platform::DrawList& Driver::LastDrawList() const { return Running().game.Draw(); }

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Step();
}

void Driver::Seconds(float gameSeconds) { Frames(FramesIn(gameSeconds)); }

void Driver::PlayAlone(std::chrono::milliseconds realTime) {
  Run& run = Running();
  const app::Desk desk{.lastInput = [this] { return desktop_.LastInput(); },
                       .handleEventsUntil = [this](auto deadline) { desktop_.HandleEventsUntil(deadline); }};
  const auto end = Clock::now() + realTime;
  app::Play(run.game, run.real.window, desk, [end] { return Clock::now() < end; });
  // Without this the next Step would measure its pace from the last frame before PlayAlone.
  lastFrame_ = Clock::now();
}

void Driver::WaitUntil(const std::function<bool()>& isSo, std::string_view what) {
  Running();
  const auto deadline = Clock::now() + patience;
  // The condition is tested before any frame, so one that already holds costs no game time. The
  // deadline is in real time and is checked between frames.
  while (!isSo()) {
    if (HasQuit()) throw std::runtime_error(fmt::format("the game quit during the wait for {}", what));
    if (Clock::now() > deadline) {
      throw std::runtime_error(fmt::format("waited {} s in vain for {}\n{}", patience.count(), what, Dump()));
    }
    Step();
  }
}

void Driver::WaitFor(std::string_view text) {
  WaitUntil([&] { return Sees(text); }, fmt::format("the text \"{}\"", text));
}

void Driver::TapUntil(std::string_view text, platform::Vec2 at, int mostTaps, float pause) {
  // Looks before every tap, so none follows once the text is there.
  for (int taps = 0; taps < mostTaps && !Sees(text); ++taps) {
    Tap(at);
    Seconds(pause);
  }
  WaitFor(text);
}

void Driver::WaitForGone(std::string_view text) {
  WaitUntil([&] { return !Sees(text); }, fmt::format("the text \"{}\" to go", text));
}

void Driver::WaitForScene(std::string_view name) {
  WaitUntil([&] { return engine::Scenes().ActiveName() == name; }, fmt::format("the scene \"{}\"", name));
}

void Driver::WaitForQuiet() {
  int quietFrames = 0;
  // Each call counts one check, and anything awaited sets the count back to 0. It takes 11 quiet
  // checks in a row, with a frame between each two.
  const auto isQuiet = [&] {
    quietFrames = IsAwaitingReply() ? 0 : quietFrames + 1;
    return quietFrames > kQuietFrames;
  };
  WaitUntil(isQuiet, "requests and pages to finish");
}

Vec2 Driver::Locate(std::string_view target, int nth) {
  std::optional<Vec2> place;
  // Compares the target's place with that of the check before. The exchange clears the place
  // first, so a target that disappears has to be found twice anew. A move from x 100 to 100.4
  // passes; one to 103 means another frame.
  const auto standsStill = [&] {
    const std::optional<Vec2> before = std::exchange(place, std::nullopt);
    if (const std::optional<Sight> sight = FindTappable(Sights(), target, nth)) {
      place = sight->pageElement ? Reveal(Remote(), *sight->pageElement) : sight->area.Center();
    }
    return before && place && glm::distance(*before, *place) < kStillWithin;
  };
  WaitUntil(standsStill, fmt::format("\"{}\" to be there, enabled and uncovered", target));
  return *place;
}

void Driver::Point(Phase phase, Vec2 point) {
  Remote().Point(phase, point);
  Step();
}

void Driver::Hold(Vec2 point, float seconds) {
  // Settled before the press, because the press itself may cover or remove the page.
  const bool isOnPage = !Remote().IsPageCovered() && Remote().PageArea().value_or(platform::Rect{}).Contains(point);
  // A page takes no input before it has been painted.
  if (isOnPage) Remote().AwaitPagePainted();
  Point(Phase::Down, point);
  // Point has already played a frame, so even a hold of 0 seconds has its press and release in
  // different frames.
  Seconds(seconds);
  if (isOnPage) {
    ReleaseOnPage(point);
  } else {
    Point(Phase::Up, point);
  }
  Step();
}

// A page lives in another process and feels a tap a little later.
void Driver::ReleaseOnPage(Vec2 point) {
  // The listener is in place before the release, so it cannot miss it. In the capture phase of the
  // window it runs ahead of the handlers on the page's elements.
  Remote().AskPage(
      "window.vexaPressed = true; addEventListener('pointerup', () => { vexaPressed = false; }, {capture: true})");
  Remote().Point(Phase::Up, point);
  const auto deadline = Clock::now() + kPageFeelsTapWithin;
  // Ends when the page has felt the release, starts to load, gives no answer or has used up its
  // three seconds. Running out of time is not an error here.
  while (!Remote().IsPageLoading() && Remote().AskPage("window.vexaPressed") == "true" && Clock::now() < deadline) {
    desktop_.HandleEventsUntil(Clock::now() + kLookEvery);
  }
  Step();
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  // At least one step keeps the division below from being by zero and guarantees a move. By
  // default 0.3 s gives 9 steps, the last of them exactly at the end point.
  const int steps = std::max(FramesIn(seconds), 1);
  Point(Phase::Down, from);
  for (int step = 1; step <= steps; ++step) Point(Phase::Move, glm::mix(from, to, static_cast<float>(step) / steps));
  Point(Phase::Up, to);
  Step();
}

void Driver::Type(const std::string& text) {
  Remote().Type(text);
  Frames(2);
}

void Driver::Press(platform::Key key) {
  Remote().Press(key);
  Frames(2);
}

engine::Json Driver::Page(const std::string& script) {
  WaitUntil([this] { return Remote().PageArea() && !Remote().IsPageLoading(); }, "a page");
  // The answer is JSON text, and a missing one becomes null. The frames that follow let the game
  // react to the script before the caller goes on.
  const std::string value = Remote().AskPage(script).value_or("null");
  Frames(2);
  return engine::Json::parse(value);
}

bool Driver::Sees(std::string_view text) {
  return std::ranges::any_of(Sights(), [&](const Sight& sight) { return engine::Contains(sight.text, text); });
}

std::vector<Sight> Driver::Sights() { return Look(Remote()); }

std::string Driver::Dump() {
  // Comes first on purpose: without a game this throws a clear error before run_ is dereferenced
  // below.
  const std::string sights = Describe(Sights());
  return fmt::format("scene \"{}\"{}{}\n{}", engine::Scenes().ActiveName(),
                     run_->traffic.IsAwaitingReply() ? ", awaiting the server" : "",
                     Remote().IsPageLoading() ? ", loading a page" : "", sights);
}

platform::Bitmap Driver::Screenshot(bool withBars) { return Remote().Screenshot(withBars); }

std::filesystem::path Driver::ShotFile(const std::filesystem::path& nameOrFile) {
  const auto screens = support::BuildFolder().parent_path() / "screens";
  // "menu" becomes menu.png among the screens, while "out/menu" keeps its own folder. The ending
  // is appended, not replaced, so "v1.2" becomes "v1.2.png".
  auto file = nameOrFile.has_parent_path() ? nameOrFile : screens / nameOrFile;
  if (file.extension() != ".png") file += ".png";
  return file;
}

std::filesystem::path Driver::Shot(const std::filesystem::path& nameOrFile, bool withBars) {
  const auto file = ShotFile(nameOrFile);
  platform::WriteFileAtomically(file, Running().real.images.EncodePng(Screenshot(withBars)));
  return file;
}

support::DevServer& Driver::Server() {
  if (!server_) throw std::runtime_error("the server is not the driver's own");
  return *server_;
}

// This reference and the one from Remote belong to the current Run, so they must not be kept
// across Launch or CloseGame.
TestDevice& Driver::Device() { return Running().device; }

platform::RemoteControl& Driver::Remote() { return Running().devices.Remote(); }

}  // namespace journey
