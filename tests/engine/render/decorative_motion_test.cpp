/*
 * Checks that IsShown is true as long as one enabled component sits on an active object.
 * Deactivating or destroying the object, disabling the component and restarting the engine all
 * take it out of the count.
 */
#include "engine/render/decorative_motion.h"

#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using DecorativeMotionTest = EngineTest;

TEST_F(DecorativeMotionTest, CountsOnlyWhileOneIsLive) {
  EXPECT_FALSE(DecorativeMotion::IsShown());
  SceneObject& title = SceneObject::Create("Title");
  const auto first = title.Add<DecorativeMotion>();
  SceneObject& other = SceneObject::Create("Other");
  other.Add<DecorativeMotion>();
  EXPECT_TRUE(DecorativeMotion::IsShown());

  title.SetActive(false);
  EXPECT_TRUE(DecorativeMotion::IsShown()) << "the other is still shown";
  other.DestroyNow();
  EXPECT_FALSE(DecorativeMotion::IsShown());
  // With the title active again, the next checks rest on the component's own switch.
  title.SetActive(true);
  first->SetEnabled(false);
  EXPECT_FALSE(DecorativeMotion::IsShown());
  first->SetEnabled(true);
  EXPECT_TRUE(DecorativeMotion::IsShown());

  Restart();
  EXPECT_FALSE(DecorativeMotion::IsShown()) << "a new run starts with none";
}

}  // namespace
}  // namespace engine
