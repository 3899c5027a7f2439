#pragma once

#include "platform/audio.h"
#include "platform/device.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_push.h"
#include "platform/local/local_store.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/web_view.h"
#include "support/folders.h"
#include "support/headless/fake_display.h"
#include "support/headless/fake_network.h"

namespace support {

// A sound that the game started, as it last set it.
struct PlayedSound {
  std::shared_ptr<const platform::SoundBuffer> sound;
  float position = 0;  // Where it was started or last moved to.
  float gain = 1;
  bool loop = false;
  bool paused = false;
  bool stopped = false;
};

// A loudspeaker that only takes notes. Any bytes that begin like a WAV or Ogg file are a sound.
class FakeAudio final : public platform::Audio {
 public:
  std::shared_ptr<const platform::SoundBuffer> Decode(std::string_view bytes) override;
  std::unique_ptr<platform::Voice> Play(std::shared_ptr<const platform::SoundBuffer> sound, float fromSeconds,
                                        float gain) override;

  // How many sounds could be heard now.
  int Audible() const;

  std::vector<std::shared_ptr<PlayedSound>> played;  // Oldest first.
};

// What the game did with one web view, and the way to speak for its page.
struct Browser {
  std::vector<std::string> loads;
  std::vector<std::string> scripts;
  bool visible = false;
  platform::Margins margins;
  platform::Color background;
  int exitDialogs = 0;  // Each also asks the views' question, if the game has set it.
  bool destroyed = false;
  std::vector<platform::PageMessage> outbox;

  // A message from the page loaded last, from a page of another origin, or from the view itself.
  void Send(std::string text);
  void Send(std::string text, std::string origin) { outbox.push_back({std::move(text), std::move(origin)}); }
  void SendOwn(std::string text) { Send(std::move(text), ""); }
};

// Web views that load nothing.
class FakeWebViews final : public platform::WebViews {
 public:
  std::unique_ptr<platform::WebView> Create() override;
  void ClearCache() override { ++cacheClearings; }

  // The newest view. Throws when none was made.
  Browser& Last() const;

  std::vector<std::shared_ptr<Browser>> views;  // Oldest first.
  // What a new view answers when asked; with none it stays silent.
  std::optional<std::string> userAgent = "Mozilla/5.0 (Linux; Android 9) Headless";
  int cacheClearings = 0;
};

// A device whose every answer the test may set.
class FakeDevice final : public platform::Device {
 public:
  std::string UniqueId() override { return id; }
  std::string Model() const override { return model; }
  std::string OperatingSystem() const override { return operatingSystem; }
  bool IsNetworkReachable() const override { return reachable; }
  std::chrono::system_clock::time_point Now() const override { return now; }
  platform::ProcessUsage Usage() const override { return usage; }
  void ReturnFreedMemory() override { ++memoryReturns; }
  std::filesystem::path DataFolder() const override { return dataFolder; }
  std::filesystem::path BuiltinFolder() const override { return builtinFolder; }
  void OpenInBrowser(const std::string& url) override { openedInBrowser.push_back(url); }

  std::filesystem::path dataFolder;
  std::filesystem::path builtinFolder = ContentFolder() / "builtin";
  std::string id = "0123456789abcdef0123456789abcdef";
  std::string model = "Headless";
  std::string operatingSystem = "Android OS 9.0 / API-28";
  bool reachable = true;
  std::chrono::system_clock::time_point now = std::chrono::sys_days(std::chrono::year(2020) / 4 / 1);
  platform::ProcessUsage usage;
  int memoryReturns = 0;
  std::vector<std::string> openedInBrowser;
};

// Every service of the platform without a screen, a network or a clock, over a data folder of its own.
class HeadlessPlatform {
  TemporaryFolder dataFolder_;

 public:
  HeadlessPlatform();

  platform::Services Services();
  // What happens between two frames: time passes and replies arrive.
  void Advance(float seconds);

  FakeWindow window;
  FakeFonts fonts;
  FakeImages images;
  FakeAudio audio;
  FakeHttp http;
  FakeWebSockets webSockets;
  FakeWebViews webViews;
  FakeDevice device;
  platform::Preferences preferences;
  platform::LocalStore store;
  platform::LocalPush push;
  platform::LocalAnalytics analytics;
};

}  // namespace support
