/*
 * Steps the fade manager through its one-second fades and checks opacity, state and whether taps
 * reach a button underneath. FadeIn clears the screen and FadeOut blackens it.
 */
#include "foundation/core/fade_manager.h"

#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

using Norvet::Common::FadeManager;
using enum FadeManager::FadeStat;
using FadeManagerTest = EngineTest;

TEST_F(FadeManagerTest, StaysBlackAcrossScenesAndSwallowsTapsUntilItHasCleared) {
  int taps = 0;
  Scenes().Register("next", [&](SceneObject& scene) {
    // The button fills the canvas, so a tap at (300, 300) hits it unless the fade panel lies in
    // between.
    const auto button = Ui(scene).Canvas("Canvas").ImageButton("Start").Stretch();
    button->onClick.Add(&button.Object(), [&] { ++taps; });
  });
  const auto fade = FadeManager::Instance();
  fade->SetBlack();
  Scenes().Load("next");
  Step(2);
  EXPECT_EQ(fade->indicatorImg->color.a, 1);

  fade->FadeStart(FadeIn);
  StepSeconds(0.5);
  EXPECT_NEAR(fade->fadePanel->opacity, 0.5f, 0.05f);
  Tap(Vec2(300));
  EXPECT_EQ(taps, 0);

  StepSeconds(0.6);
  EXPECT_EQ(fade->stat, FadeIn);
  Tap(Vec2(300));
  EXPECT_EQ(taps, 1);
}

TEST_F(FadeManagerTest, AFadeOutDuringAFadeInEndsBlack) {
  const auto fade = FadeManager::Instance();
  fade->FadeStart(FadeIn);
  StepSeconds(0.3);
  fade->FadeStart(FadeOut);
  // 1.2 seconds cover a whole fade; if the interrupted fade in were still running, it would pull
  // the opacity below 1.
  StepSeconds(1.2);
  EXPECT_EQ(fade->stat, FadeOut);
  EXPECT_TRUE(fade->IsLive());
  EXPECT_EQ(fade->fadePanel->opacity, 1);
}

}  // namespace
