#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"
#include "engine/base/json.h"
#include "platform/desktop/desktop.h"
#include "platform/window.h"
#include "support/dev_server.h"
#include "support/folders.h"
#include "support/journey/outside.h"
#include "support/journey/sights.h"

namespace journey {

// Plays the whole game as a player would, on the desktop platform, as fast as the server lets it. A `target` is a text
// or the end of an object's path, or a page element's text or "#id". Positions are in screen pixels, y up.
// Whatever cannot be done throws, with a list of what is on the screen.
class Driver {
 public:
  // Without a server in `given` it starts a dev server, and without a data folder it makes a fresh one.
  Driver(platform::Desktop& desktop, app::AppOptions given);
  ~Driver();

  app::AppOptions options;            // For the next launch.
  std::chrono::seconds patience{60};  // Of every wait, in real time.
  float speedWhileConnected = 4;      // The server's timers run in real time, so the game may not race ahead of them.
  // Whether the clock keeps to real time while an answer on a socket may be coming. A benchmark whose server has no
  // timers of its own turns it off, so that a match runs as fast as the game can play it.
  bool awaitsSocketAnswers = true;

  // What the last frame cost, in real seconds: the game's update, and handing what it drew to the window, which paints
  // it when the desktop's events are next handled.
  struct FrameCost {
    double update = 0;
    double present = 0;
  };
  FrameCost LastFrameCost() const { return lastFrameCost_; }
  const platform::DrawList& LastDrawList() const;

  // --- The game's life

  // Starts the game; if it is running, ends it first. The data folder stays. `beforeFirstFrame` may register scenes,
  // and load one in place of the first.
  void Launch(const std::function<void()>& beforeFirstFrame = {});
  // Launches as a returning player whose bundles are on the device, leaves out the title, and plays until "Main" has
  // loaded and nothing is under way.
  void LaunchToMain();
  // Launches likewise, but straight into the dev server's room of that hash, and plays until the room has answered.
  void LaunchToRoom(const std::string& hash);
  void CloseGame();
  bool IsLaunched() const { return run_ != nullptr; }
  bool HasQuit() const;
  // Minimises the window and brings it back.
  void LeaveAndReturn();
  // Jumps there without playing the way.
  void LoadScene(const std::string& name);

  // --- Time

  void Frames(int count);
  void Seconds(float gameSeconds);
  void WaitUntil(const std::function<bool()>& isSo, std::string_view what = "a condition");
  void WaitFor(std::string_view text);
  void WaitForGone(std::string_view text);
  void WaitForScene(std::string_view name);
  // Until no request and no page has been under way for some frames.
  void WaitForQuiet();
  // Plays as the program does, in real time at its pace, for that many real seconds.
  void PlayAlone(std::chrono::milliseconds realTime);

  // --- Hands

  // Waits until the target can be tapped and stands still, and gives its middle.
  platform::Vec2 Locate(std::string_view target, int nth = 0);
  void Tap(std::string_view target, int nth = 0) { Tap(Locate(target, nth)); }
  void Tap(platform::Vec2 point) { Hold(point, 0); }
  // Taps `at` every `pause` game seconds until the text is seen, `mostTaps` times at most, and then waits for it: the
  // way through a script that goes on at each tap.
  void TapUntil(std::string_view text, platform::Vec2 at, int mostTaps = 200, float pause = 0.3f);
  void Hold(std::string_view target, float seconds) { Hold(Locate(target), seconds); }
  void Hold(platform::Vec2 point, float seconds);
  void Drag(platform::Vec2 from, platform::Vec2 to, float seconds = 0.3f);
  // One step of a gesture, and a frame.
  void Point(platform::PointerInput::Phase phase, platform::Vec2 point);
  void Type(const std::string& text);
  void Press(platform::Key key);
  void Back() { Press(platform::Key::Back); }
  // Runs a script in the page, once one is shown, and gives its value.
  engine::Json Page(const std::string& script);

  // --- Eyes

  // Whether a text on the screen or the page holds `text`.
  bool Sees(std::string_view text);
  std::vector<Sight> Sights();
  std::string Dump();
  // The screen; the whole window, bars and all, when `withBars`.
  platform::Bitmap Screenshot(bool withBars = false);
  // A bare name stands for build/screens/NAME.png.
  static std::filesystem::path ShotFile(const std::filesystem::path& nameOrFile);
  std::filesystem::path Shot(const std::filesystem::path& nameOrFile, bool withBars = false);

  // --- The surroundings

  support::DevServer& Server();
  TestDevice& Device();
  platform::RemoteControl& Remote();

 private:
  struct Run;

  Run& Running() const;
  void Step();
  void KeepPace();
  bool IsAwaitingReply();
  void ReleaseOnPage(platform::Vec2 point);

  platform::Desktop& desktop_;
  std::optional<support::TemporaryFolder> freshDataFolder_;
  std::optional<support::DevServer> server_;
  std::unique_ptr<Run> run_;
  std::chrono::steady_clock::time_point lastFrame_;
  FrameCost lastFrameCost_;
};

}  // namespace journey
