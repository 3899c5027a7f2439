/*
 * Parses whole command lines and checks the values kept and the errors thrown.
 */
#include "app/options.h"

#include <gmock/gmock.h>

#include "engine/text/strings.h"

namespace {

using namespace testing;

// Splits at each space, so no value in a test's line can hold one.
app::AppOptions Parse(std::string_view line) { return app::ParseOptions("vexa", "", engine::Split(line, " ")).value(); }

TEST(Options, TheLastOfARepeatedOptionHolds) {
  // The bracketed host keeps its own colons, and a game port alone leaves the chat port unset.
  const app::AppOptions options = Parse("--server a:1 --window 400x700 --server [::1]:8080 --game-port 3000");
  EXPECT_EQ(options.server, "[::1]:8080");
  EXPECT_EQ(options.gamePort, 3000);
  EXPECT_EQ(options.chatPort, std::nullopt);
  EXPECT_EQ(options.window.value().height, 700);
}

TEST(Options, ABadOneIsNamedInOneLine) {
  for (const std::string line :
       {"--server http://host", "--server host:70000", "--game-port 0", "--chat-port x", "--window 400", "--window 0x0",
        "--bundle-url file:///etc", "--settings /no/such/file", "--data-dir", "--fly"}) {
    // The option at fault is the first word of each line.
    const auto namesIt = AllOf(HasSubstr(engine::Split(line, " ").front()), Not(HasSubstr("\n")));
    EXPECT_THAT([&] { Parse(line); }, ThrowsMessage<std::runtime_error>(namesIt)) << line;
  }
}

}  // namespace
