#include "debug/effects/effect_check_manager.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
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

}  // namespace
