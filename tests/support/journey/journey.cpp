#include "support/journey/journey.h"

#include <algorithm>
#include <span>

#include "engine/text/strings.h"

namespace journey {
namespace {

// What the game logs at error level when all is well.
const std::vector<std::string> kRoutineErrors{
    "Webview: Ready",
};

// The warnings that it gives then, each where its rules ask for it: the store's retry at the start comes before any
// page has told the game its browser, this desktop has no advertising service, and a bought koban is consumed.
const std::vector<std::string> kRoutineWarnings{
    "[Purchase] On Retry User Agent is Empty",
    "Google Play Services not present, cannot get Advertisement ID",
    "[Purchase] consumePurchaseSucceededEvent: ",
};

constexpr std::size_t kLogLinesShown = 30;

std::optional<platform::Desktop> sharedDesktop;

// The desktop must go before static objects do, which the browser counts on.
class DesktopCloser final : public testing::Environment {
  void TearDown() override { sharedDesktop.reset(); }
};
[[maybe_unused]] const auto* const kDesktopCloser = testing::AddGlobalTestEnvironment(new DesktopCloser);

platform::Desktop& SharedDesktop(platform::Desktop::Display display) {
  return sharedDesktop ? *sharedDesktop : sharedDesktop.emplace(display);
}

}  // namespace

Journey::Journey(platform::Desktop::Display display) : Driver(SharedDesktop(display), {}) {
  engine::Log::SetConsoleLevel(engine::Log::Level::Error);
  for (const std::string& error : kRoutineErrors) log.AllowError(error);
}

void Journey::WaitForLog(std::string_view piece) {
  WaitUntil([&] { return log.Has(piece); }, fmt::format("\"{}\" in the log", piece));
}

void Journey::ExpectNoWarningsButRoutine() const {
  for (const auto& line : log.Lines()) {
    if (line.level != engine::Log::Level::Warning) continue;
    const auto isRoutine = [&](const std::string& piece) { return line.text.find(piece) != std::string::npos; };
    EXPECT_TRUE(std::ranges::any_of(kRoutineWarnings, isRoutine)) << "a warning: " << line.text;
  }
}

void Journey::TearDown() {
  if ((HasFailure() || !log.Faults().empty()) && IsLaunched()) {
    const std::span lines = log.Lines();
    fmt::print("The log ends:\n");
    for (const auto& line : lines.last(std::min(lines.size(), kLogLinesShown))) fmt::print("  {}\n", line.text);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = fmt::format("failed-{}-{}", test.test_suite_name(), test.name());
    fmt::print("The screen: {}\n", Shot(engine::Replace(name, "/", "-")).string());
  }
  CloseGame();
  // One that comes every frame is told once.
  const std::vector<std::string> faults = log.Faults();
  for (const std::string& fault : std::set(faults.begin(), faults.end())) ADD_FAILURE() << fault;
}

}  // namespace journey
