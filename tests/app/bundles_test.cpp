/*
 * Launches the game, opens each bundle that the content's manifest lists and looks up every
 * template in it.
 */
#include <nlohmann/json.hpp>

#include "engine/assets/bundle.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace {

using BuiltBundles = GameTest;

// Nothing else checks the names of components, fields and pictures in a template against the code.
TEST_F(BuiltBundles, EveryTemplateIsUnderstoodInFull) {
  Launch();
  const auto folder = support::ContentFolder() / "bundles";
  const auto manifest = nlohmann::json::parse(platform::ReadFile(folder / "manifest.json").value());
  // With an empty manifest the loop would check nothing and the test would pass.
  ASSERT_FALSE(manifest.empty());
  for (const auto& entry : manifest) {
    const std::string name = entry.at("name");
    std::string error;
    const auto bundle = engine::Bundle::FromBytes(platform::ReadFile(folder / name).value(), &error);
    // Ends the test here, since the next line reads through the bundle.
    ASSERT_TRUE(bundle) << name << ": " << error;
    for (const auto& asset : bundle->TemplateNames()) EXPECT_TRUE(bundle->FindTemplate(asset)) << name << ": " << asset;
  }
  EXPECT_FALSE(log.Has("has no field"));
}

}  // namespace
