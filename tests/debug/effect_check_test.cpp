#include "debug/effects/effect_check_manager.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "foundation/assets/asset_bundle_cache.h"
#include "platform/files.h"
#include "support/api_replies.h"
#include "support/game_test.h"

namespace {

class EffectCheck : public GameTest {};

TEST_F(EffectCheck, WithoutEffectsItComesAliveAndItsPlayButtonDoesNothing) {
  phone.http.Answer("/api/start/master", support::ApiSuccess(R"("result": [])"));
  options.buildType = "debug";
  Launch("EffectCheckScene");
  StepUntil([] { return CanTap("再生"); }, 10);
  const auto manager = FindComponent<EffectCheckManager>();
  EXPECT_TRUE(manager->masterList.empty());
  EXPECT_TRUE(manager->effectDropDown->IsInteractable());
  EXPECT_TRUE(manager->stageToggle->IsInteractable());
  Tap("再生");
  Step(2);
  EXPECT_TRUE(manager->canvas->IsActiveSelf()) << "nothing plays, so the controls stay";
  EXPECT_EQ(manager->selectEffect, 0);

  Tap("背景");
  Step();
  for (const auto& stage : manager->stageList) EXPECT_FALSE(stage->IsActiveSelf());
  manager->stageDropDown->SetValue(1);
  Step();
  for (const auto& stage : manager->stageList) EXPECT_FALSE(stage->IsActiveSelf()) << "the stage is off";
  Tap("背景");
  Step();
  EXPECT_TRUE(manager->stageList[1]->IsActiveSelf());
}

TEST_F(EffectCheck, ListsEveryBundleAbove49999InMasterOrderHoweverHighItsId) {
  struct Entry {
    int id;
    const char* name;
  };
  // Our own bundles lie below: a sound effect and one numbered from its name.
  const Entry master[] = {{150000, "server_effect"}, {40001, "jingle"}, {50001, "skill_slash"},
                          {12345, "backgrounds"},    {49999, "edge"},   {50000, "first_effect"}};
  std::string entries;
  for (const Entry& entry : master) {
    entries += fmt::format(R"({}{{"asset_id": {}, "asset": "{}", "version": 1}})", entries.empty() ? "" : ", ",
                           entry.id, entry.name);
  }
  options.buildType = "debug";
  Launch("EffectCheckScene");
  StepUntil([this] { return phone.http.Count("/api/start/master") > 0; }, 10);
  // On the device already, so that the scene needs no download.
  std::filesystem::create_directories(AssetBundleCache::storageDir());
  for (const Entry& entry : master) platform::WriteFileAtomically(AssetBundleCache::makePath(entry.name, 1), "");
  phone.http.Waiting("/api/start/master").Reply(support::ApiSuccess(fmt::format(R"("result": [{}])", entries)));
  StepUntil([] { return CanTap("再生"); }, 10);
  const auto manager = FindComponent<EffectCheckManager>();
  EXPECT_EQ(manager->masterList, (std::vector<std::string>{"150000", "50001", "50000"}));
  EXPECT_EQ(manager->masterNameList, (std::vector<std::string>{"server_effect", "skill_slash", "first_effect"}));
}

}  // namespace
