/*
 * Writes small settings files and loads them through ProductSettings, to fix which source wins for
 * a value and which files are refused. Command-line values come first, then the build type's own
 * section, then "all".
 */
#include "foundation/config/product_settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/files.h"

namespace {

class ProductSettingsTest : public testing::Test {
 protected:
  // Removing a file that was never written is no error, so tests that fail early clean up as well.
  ~ProductSettingsTest() override { std::filesystem::remove(file_); }

  ProductSettings Load(std::string_view text, SettingsOverrides overrides = {}) {
    platform::WriteFileAtomically(file_, text);
    overrides.file = file_;
    return ProductSettings::Load(overrides);
  }

 private:
  // The process id keeps test processes that run side by side from overwriting each other's file.
  std::filesystem::path file_ = std::filesystem::temp_directory_path() / ("vexa-settings-" + std::to_string(getpid()));
};

TEST_F(ProductSettingsTest, TheCommandLineBeatsTheSectionWhichBeatsAll) {
  // "staging2" beats the file's "debug" and reads the "staging" section. Game port 3 beats 1 from
  // "all", chat port 4 beats 2, and the admin user falls through to "all".
  const auto settings = Load(R"({"buildType": "debug",
                                 "all": {"server": "all.example", "gamePort": 1, "chatPort": 2, "adminUser": "staff"},
                                 "staging": {"server": "[::1]:81", "gamePort": 3}})",
                             {.buildType = "staging2", .chatPort = 4});
  const Environment& staging = settings.For(settings.buildType);
  // The host loses its port but keeps the brackets of the IPv6 address, while the URLs below keep
  // both.
  EXPECT_EQ(staging.Host(), "[::1]");
  EXPECT_EQ(staging.bundleUrl, "http://[::1]:81/bundles/");
  EXPECT_EQ(staging.googlePlayUrl, "http://[::1]:81/store/android/vexa");
  EXPECT_EQ(staging.gamePort, 3);
  EXPECT_EQ(staging.chatPort, 4);
  EXPECT_EQ(staging.adminUser, "staff");
  EXPECT_EQ(settings.release.Host(), "all.example");
  // Release takes its server from "all" but not the admin user.
  EXPECT_EQ(settings.release.adminUser, "");
}

TEST_F(ProductSettingsTest, RefusesAFileWithAMistake) {
  for (const char* text : {"[", R"({"relase":{}})", R"({"all":{"sever":""}})", R"({"all":{"gamePort":"1"}})",
                           R"({"buildType":"7"})", R"({"version":"3"})"}) {
    EXPECT_THROW(Load(text), std::runtime_error) << text;
  }
  EXPECT_THROW(ProductSettings::Load({.file = "/no/such/file"}), std::runtime_error);
}

}  // namespace
