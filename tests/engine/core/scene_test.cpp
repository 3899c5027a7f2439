/*
 * Checks the life of scene objects: the order of hooks, destruction, changes of scene, and
 * placement under a parent. Witness components write each hook into the shared `story`, and Told
 * hands that over and empties it, so each check sees just what happened since the last one.
 * BuildFamily supplies the usual pair, "a" with its child "b". Hooks run either inside the call
 * that causes them or during Step, and the tests pin down which.
 */
#include "engine/prelude.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Story = std::vector<std::string>;

// Shared by the witnesses and the tests, and emptied with each run, so no story leaks into the
// next test.
RunState<Story> story;

// Tells the story of its hooks, and can act in one of them.
class Witness : public Component {
 public:
  std::map<std::string, std::function<void()>> when;

 private:
  void Tell(const std::string& hook) {
    story->push_back(Object().name + " " + hook);
    // Looks before using the index, which would otherwise add an empty function, and calling that
    // throws. The hook is recorded first because the action may destroy this witness.
    if (when.contains(hook)) when[hook]();
  }
  void OnWake() override { Tell("wake"); }
  void OnEnable() override { Tell("enable"); }
  void OnStart() override { Tell("start"); }
  void OnUpdate() override { Tell("update"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }
};

Story Told() { return std::exchange(*story, {}); }

Ref<Witness> BuildFamily(SceneObject& parent) {
  auto& object = parent.AddChild("a");
  // The child gets its witness before the parent does. A scene built whole still wakes "a" first,
  // but on an object that is already live "b" comes first and also updates first.
  object.AddChild("b").Add<Witness>();
  return object.Add<Witness>();
}

using Scene = EngineTest;

TEST_F(Scene, IsBuiltWholeThenWakesThenStartsThenUpdates) {
  Scenes().Register("one", [](SceneObject& scene) {
    BuildFamily(scene);
    // The builder runs before any hook does, so the story is still empty here.
    EXPECT_THAT(Told(), IsEmpty());
  });
  Scenes().Load("one");
  Step();
  EXPECT_THAT(Told(), ElementsAre("a wake", "a enable", "b wake", "b enable"));
  Step();
  EXPECT_THAT(Told(), ElementsAre("a start", "b start", "a update", "b update"));
  // The object handed to the builder doesn't become the parent of what was added to it.
  EXPECT_FALSE(FindObject("a")->Parent());
}

TEST_F(Scene, HidingWhileWakingLeavesTheChildrenAsleepUntilShown) {
  // The second function runs before the copy wakes, which is the only chance to plant an action
  // for the "wake" hook.
  const auto a = Template<Witness>(BuildFamily).Instantiate(nullptr, [](Witness& witness) {
    witness.Object().name = "a";
    witness.when["wake"] = [&witness] { witness.Object().SetActive(false); };
  });
  Step();
  EXPECT_THAT(Told(), ElementsAre("a wake"));
  EXPECT_FALSE(FindObject("b"));

  a->Object().SetActive(true);
  EXPECT_THAT(Told(), ElementsAre("a enable", "b wake", "b enable"));
  a->SetEnabled(false);
  Step();
  // Disabling the component leaves the children alone. "a" was disabled before its first frame, so
  // it tells of no start.
  EXPECT_THAT(Told(), ElementsAre("a disable", "b start", "b update"));
}

TEST_F(Scene, DestructionWaitsForTheFramesEndAndEmptiesHandles) {
  const auto a = BuildFamily(SceneObject::Create("top"));
  const auto b = a->Object().FindChild("b");
  Step();
  Told();
  // The handle to "a" has to stay full until the whole family has had its last hook, even though
  // "a destroy" comes before "b destroy".
  b->Get<Witness>()->when["destroy"] = [&] { EXPECT_TRUE(a); };
  a->Object().Destroy();
  a->Object().Destroy();
  EXPECT_TRUE(a);
  Step();
  // Both still update in their last frame, and the second call to Destroy adds nothing. Only "top"
  // is left.
  EXPECT_THAT(Told(), ElementsAre("b update", "a update", "a disable", "a destroy", "b disable", "b destroy"));
  EXPECT_FALSE(b);
  EXPECT_THROW(a->Object(), Failure);
  EXPECT_EQ(LiveObjectCount(), 1);
}

TEST_F(Scene, DestroysLaterAtOnceOrOneComponent) {
  const Ref<SceneObject> later = SceneObject::Create("later");
  const auto component = later->Add<Witness>();
  later->Destroy(1);
  component->DestroyComponent();
  // One second is 30 steps, so the object is still there after 29.
  Step(29);
  EXPECT_FALSE(component);
  EXPECT_TRUE(later);
  Step();
  EXPECT_FALSE(later);

  // From within its own hook, and its parent from within its last words.
  const auto a = BuildFamily(SceneObject::Create("top"));
  a->when["update"] = [&] { a->Object().DestroyNow(); };
  // Destroys the parent while its child is being destroyed, so destruction has to cope with being
  // entered again for the same family.
  a->when["destroy"] = [&] { a->Object().Parent()->DestroyNow(); };
  Step();
  EXPECT_EQ(LiveObjectCount(), 0);
}

// The frame that replaces the scene, once, also gives back the memory that the old one freed.
TEST_F(Scene, TheLastLoadWinsAndKeptObjectsSurviveIt) {
  for (const char* name : {"one", "two"}) Scenes().Register(name, [name](SceneObject& scene) { scene.AddChild(name); });
  const Ref<SceneObject> kept = SceneObject::Create("old").AddChild("kept");
  kept->KeepAcrossScenes();
  log.ExpectError("nowhere");
  Scenes().Load("one");
  Scenes().Load("two");
  // An unknown name is logged and leaves the pending load of "two" in place.
  Scenes().Load("nowhere");
  EXPECT_TRUE(FindObject("old"));
  Step();
  EXPECT_EQ(Scenes().ActiveName(), "two");
  EXPECT_TRUE(kept && FindObject("two"));
  // "kept" has outlived its parent "old"; with "two" that makes two objects.
  EXPECT_EQ(LiveObjectCount(), 2);
  Step(3);
  EXPECT_EQ(phone.device.memoryReturns, 1);
}

TEST_F(Scene, AThrowingHookStopsNoOtherComponent) {
  const auto a = BuildFamily(SceneObject::Create("top"));
  // Index 1 is "b", as the list starts with the object itself. Using an empty handle throws, and
  // "b" updates before "a", so the throw would cost "a" its update if it were not caught.
  a->Object().GetAllInChildren<Witness>()[1]->when["update"] = [] { Ref<Witness>()->Object(); };
  log.ExpectError("empty or destroyed");
  Step();
  EXPECT_EQ(Told().back(), "a update");
}

TEST_F(Scene, ReparentingKeepsTheWorldOrTheLocalPlace) {
  auto& parent = SceneObject::Create("parent");
  parent.SetPosition({10, 0, 0});
  parent.SetLocalScale(Vec3(2));
  parent.SetRotation(Euler({0, 90, 0}));
  auto& child = SceneObject::Create("child");
  child.SetPosition({0, 0, 1});

  child.SetParent(parent, Keep::Local);
  // The local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0), and
  // moved by 10.
  EXPECT_LT(glm::distance(child.Position(), Vec3(12, 0, 0)), 1e-5f);
  child.SetParent(nullptr, Keep::World);
  EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(12, 0, 0)), 1e-5f);
  EXPECT_EQ(child.LocalScale(), Vec3(2));
  EXPECT_NEAR(EulerAngles(child.LocalRotation()).y, 90, 1e-3f);
  EXPECT_THROW(parent.SetParent(parent.AddChild("below")), Failure);
}

TEST_F(Scene, AnchoredRectanglesFollowTheirParent) {
  auto& parent = SceneObject::Create("parent");
  parent.SetSize({200, 100});
  auto& bar = parent.AddChild("bar");
  bar.SetAnchoring({.anchorMin{0, 1}, .anchorMax{1, 1}, .pivot{0.5f, 1}, .position{0, -10}, .sizeDelta{-20, 30}});
  // The bar spans the parent's width less 20, so 180, and hangs from the top by its upper edge.
  // Relative to its pivot it runs from -90 to 90 and from -30 to 0.
  EXPECT_EQ(bar.LocalRect(), (Rect{-90, -30, 180, 30}));

  parent.SetSize({400, 300});
  // Now the width is 380, half of which is 190. The parent's top is at 150, and the bar sits 10
  // below it.
  EXPECT_EQ(bar.ToWorld(Vec3(bar.LocalRect().Max(), 0)), Vec3(190, 140, 0));
  bar.SetLocalPosition({5, 0, 0});
  // The anchored position is measured from the anchor at y 150, so a local y of 0 reads as -150.
  EXPECT_EQ(bar.Anchoring().position, Vec2(5, -150));
}

TEST_F(Scene, RunStateStartsAfreshWithEachRun) {
  story->push_back("first run");
  Restart();
  EXPECT_THAT(*story, IsEmpty());
}

}  // namespace
