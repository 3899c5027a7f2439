#include "support/journey/journey.h"

#include "engine/text/strings.h"

namespace journey {
namespace {

// What the game logs at error level when all is well.
const std::vector<std::string> kRoutineErrors{
    "Webview: Ready",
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
