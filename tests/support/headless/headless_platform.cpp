/*
 * Lets a test run the game against services that note what the game does to them. A fake voice or
 * web view writes into a record that it shares with the list in its factory, so the test can still
 * read the record after the game has destroyed the object. Messages go the other way through a
 * browser's outbox, which the view empties when they are taken. Advance moves the clock first and
 * then delivers the HTTP replies.
 */
#include "support/headless/headless_platform.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/log.h"
#include "engine/net/url.h"

namespace support {
namespace {

void Warn(const std::string& text) { engine::Log::Warning(text); }

class FakeVoice final : public platform::Voice {
 public:
  explicit FakeVoice(std::shared_ptr<PlayedSound> played) : played_(std::move(played)) {}
  // A voice does not end by itself here: a sound counts as running until its voice is destroyed.
  ~FakeVoice() override { played_->stopped = true; }

  void SetGain(float gain) override { played_->gain = gain; }
  void SetLoop(bool loop) override { played_->loop = loop; }
  void SetPaused(bool paused) override { played_->paused = paused; }
  void Seek(float seconds) override { played_->position = seconds; }

 private:
  std::shared_ptr<PlayedSound> played_;
};

class FakeWebView final : public platform::WebView {
 public:
  FakeWebView(std::shared_ptr<Browser> browser, std::optional<std::string> userAgent,
              const platform::WebViews::LeaveQuestion& askToLeave)
      : browser_(std::move(browser)), userAgent_(std::move(userAgent)), askToLeave_(askToLeave) {}
  ~FakeWebView() override { browser_->destroyed = true; }

  void Load(const std::string& url) override { browser_->loads.push_back(url); }
  void Evaluate(const std::string& script) override { browser_->scripts.push_back(script); }
  void SetVisible(bool visible) override { browser_->visible = visible; }
  void SetMargins(platform::Margins margins) override { browser_->margins = margins; }
  void SetBackground(platform::Color color) override { browser_->background = color; }
  void RequestUserAgent() override {
    if (userAgent_) browser_->SendOwn("UserAgent:value=" + engine::PercentEncode(*userAgent_));
  }
  void ShowExitDialog() override {
    ++browser_->exitDialogs;
    // The callback holds the record, not the view, so an answer can still be posted after the view
    // is gone.
    if (askToLeave_) askToLeave_([browser = browser_] { browser->SendOwn("AlertDialog:decision=OK"); });
  }
  std::vector<platform::PageMessage> TakeMessages() override { return std::exchange(browser_->outbox, {}); }
  std::vector<platform::PageLoad> TakeLoads() override { return {}; }

 private:
  std::shared_ptr<Browser> browser_;
  std::optional<std::string> userAgent_;
  // Refers to the factory's own question, so one that is set after this view was made is still
  // asked. The factory must therefore outlive its views.
  const platform::WebViews::LeaveQuestion& askToLeave_;
};

}  // namespace

std::shared_ptr<const platform::SoundBuffer> FakeAudio::Decode(std::string_view bytes) {
  // Nothing is decoded: four matching bytes yield a default buffer, and shorter or other input
  // yields null.
  return bytes.starts_with("RIFF") || bytes.starts_with("OggS") ? std::make_shared<platform::SoundBuffer>() : nullptr;
}

std::unique_ptr<platform::Voice> FakeAudio::Play(std::shared_ptr<const platform::SoundBuffer> sound, float fromSeconds,
                                                 float gain) {
  played.push_back(std::make_shared<PlayedSound>(PlayedSound{std::move(sound), fromSeconds, gain}));
  return std::make_unique<FakeVoice>(played.back());
}

int FakeAudio::Audible() const {
  return static_cast<int>(std::ranges::count_if(
      played, [](const auto& sound) { return !sound->stopped && !sound->paused && sound->gain > 0; }));
}

void Browser::Send(std::string text) {
  if (loads.empty()) throw std::logic_error("No page is loaded that could send a message");
  Send(std::move(text), engine::Url::Parse(loads.back()).value().Origin());
}

std::unique_ptr<platform::WebView> FakeWebViews::Create() {
  return std::make_unique<FakeWebView>(views.emplace_back(std::make_shared<Browser>()), userAgent, askToLeave);
}

Browser& FakeWebViews::Last() const {
  if (views.empty()) throw std::out_of_range("No web view was made");
  return *views.back();
}

// The class declares the folder ahead of the other members, so it exists before the three that are
// given its path and is destroyed after them.
HeadlessPlatform::HeadlessPlatform()
    : preferences(dataFolder_.Path() / "preferences.json", Warn),
      store(dataFolder_.Path(), Warn),
      push(dataFolder_.Path()) {
  device.dataFolder = dataFolder_.Path();
}

platform::Services HeadlessPlatform::Services() {
  return {window, fonts, images, audio, http, webSockets, webViews, preferences, device, store, push, analytics};
}

void HeadlessPlatform::Advance(float seconds) {
  // Rounds to whole nanoseconds: a float step of 1/30 s adds 33333335.
  device.now += std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
  http.Deliver();
}

}  // namespace support
