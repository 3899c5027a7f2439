/*
 * Tests small view components one at a time, mostly in an otherwise empty scene. The pattern is to
 * build an object, add the component, step frames and read back what it did to the object, its
 * sprite or the picture drawn. Several cases go on after the effect has ended, because a helper
 * that keeps writing would overwrite what other code sets later. The last test launches the whole
 * game for its template.
 */
#include "battle/presentation/billboard.h"
#include "battle/presentation/center_object.h"
#include "battle/presentation/multi_sprite_attacher.h"
#include "battle/presentation/sprite_flicker.h"
#include "battle/presentation/sprite_number.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui.h"
#include "kits/skeleton/skeleton.h"
#include "support/game_test.h"

namespace {

using ViewHelpers = EngineTest;

// Each call adds one more camera with the tag, so a test decides how many a search will find by
// how often it calls this.
Ref<Camera> AddMainCamera(Vec3 angles) {
  SceneObject& object = SceneObject::Create("Camera");
  object.tag = Billboard::kMainCamera;
  object.SetRotation(Euler(angles));
  return object.Add<Camera>();
}

TEST_F(ViewHelpers, ABillboardNeedsExactlyOneCameraAndThenRemembersIt) {
  // The tag is set after the component is added but before the first step, which is early enough
  // for the search.
  const auto billboard = [&](std::string tag) {
    const auto made = SceneObject::Create("Board").Add<Billboard>();
    made->targetTag = std::move(tag);
    Step();
    return made;
  };
  EXPECT_FALSE(billboard("")->targetCamera);
  EXPECT_TRUE(log.Has("No tag to search cameras for."));
  EXPECT_FALSE(billboard("MainCamera")->targetCamera);
  EXPECT_TRUE(log.Has("Couldn't find any camera with tag: MainCamera"));

  const auto first = AddMainCamera({58.6f, 0, 0});
  EXPECT_NEAR(EulerAngles(billboard("MainCamera")->Object().Rotation()).x, 58.6f, 0.01f);
  AddMainCamera({10, 0, 0});
  // Two cameras now carry the tag, yet this new billboard gets the first without complaint. The
  // camera found is thus remembered across billboards, not by each one for itself.
  EXPECT_EQ(billboard("MainCamera")->targetCamera, first);

  // Losing the remembered camera forces a new search. It meets the two left, at 10 and 20 degrees,
  // and that ambiguity is the single error counted below.
  first->Object().DestroyNow();
  AddMainCamera({20, 0, 0});
  EXPECT_FALSE(billboard("MainCamera")->targetCamera);
  EXPECT_EQ(log.Count("Found more than 1 camera with tag: MainCamera"), 1);
}

TEST_F(ViewHelpers, ALockedObjectKeepsItsSizeAtAnyDistance) {
  const auto camera = AddMainCamera(Vec3(0));
  SceneObject& object = SceneObject::Create("Marker");
  object.Add<LockToScreenSize>()->sizeOnScreen = 80;
  for (const float distance : {3.0f, 40.0f}) {
    object.SetPosition({1, 0, distance});
    Step();
    // Measures one local unit upwards in screen pixels. It must come to 80 both at distance 3 and
    // at 40, so the object's scale has to follow the distance.
    EXPECT_NEAR(camera->WorldToScreen(object.ToWorld({0, 1, 0})).y - camera->WorldToScreen(object.Position()).y, 80,
                0.1);
  }
}

TEST_F(ViewHelpers, ABlinkEndsAtTheStartAlphaAndThenLeavesTheSpriteAlone) {
  SceneObject& figure = SceneObject::Create("Figure");
  const auto sprite = figure.Add<SpriteRenderer>();
  sprite->SetAlpha(0.8f);
  // Takes one reading after each frame, so the position in the list is the frame number.
  const auto alphas = [&](int frames) {
    std::vector<float> seen;
    for (; frames > 0; --frames) {
      Step();
      seen.push_back(sprite->color.a);
    }
    return seen;
  };

  // A duration of zero means no end, and an interval of zero means the alpha changes every frame.
  // Where the blink stands after two seconds isn't fixed, so only the number of hidden and shown
  // frames is compared.
  SpriteFlicker::DoFlicker(figure, 0, 0);
  StepSeconds(2);
  EXPECT_THAT(alphas(4), testing::UnorderedElementsAre(0, 0, 0.8f, 0.8f)) << "without a time it goes on";
  // Waits for a hidden frame, the one moment when Stop must restore the alpha and can't merely
  // leave it.
  StepUntil([&] { return sprite->color.a == 0; }, 1);
  SpriteFlicker::Stop(figure);
  EXPECT_THAT(alphas(3), testing::Each(0.8f));

  SpriteFlicker::DoFlicker(figure, 0.7f, 0.21f);
  // The sprite stays visible while the 0.21 seconds run, is hidden for a single frame, and returns
  // at its own 0.8 and not at 1.
  EXPECT_THAT(alphas(8), testing::ElementsAre(0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0.8f, 0, 0.8f));
  StepSeconds(0.5);
  EXPECT_THAT(alphas(3), testing::Each(0.8f));
  // The blink's 0.7 seconds are over by now. If it were still writing, it would put 0.8 back over
  // this value.
  sprite->SetAlpha(0.5f);
  EXPECT_THAT(alphas(3), testing::Each(0.5f));

  log.ExpectError("SpriteFlicker unable to grab spriteRenderer off Bare");
  SpriteFlicker::DoFlicker(SceneObject::Create("Bare"), 1, 0);
  Step(2);
}

TEST_F(ViewHelpers, ANumberBeyondTheDigitsShowsTheNearest) {
  SceneObject& object = SceneObject::Create("Digit");
  const auto number = object.Add<SpriteNumber>();
  number->sprites = {Sprite{.name = "0"}, Sprite{.name = "1"}, Sprite{.name = "2"}};
  // The valid range is 0 to 2: 12 is held at the last sprite and -3 at the first.
  for (const auto& [asked, shown] : {std::pair{1, "1"}, {12, "2"}, {-3, "0"}}) {
    number->SetNumber(asked);
    // No Image was added above, so the component must bring its own.
    EXPECT_EQ(object.Get<Image>()->sprite.name, shown);
  }
}

TEST_F(ViewHelpers, QueuedSpritesAreHungOnTheirSlotsOnceAndDrawn) {
  AddMainCamera(Vec3(0));
  SceneObject& figure = SceneObject::Create("Figure");
  figure.SetPosition({0, 0, 5});
  const auto bones = figure.Add<skeleton::SkeletonRenderer>()->skeleton;
  bones->slots = {{.name = "body"}, {.name = "head", .position = {0, 1}}};
  const auto attacher = figure.Add<MultiSpriteAttacher>();
  attacher->AddSetPair("head", Resources::LoadSprite("Theme/Petal"));
  // Adding a pair only queues it; nothing hangs on the slot until SetAttach.
  EXPECT_TRUE(Draw().quads.empty());

  attacher->SetAttach();
  EXPECT_EQ(bones->FindSlot("head").attachment->name, "Petal");
  EXPECT_EQ(Draw().quads.size(), 1u);

  // The slot is emptied and a pair for a slot that doesn't exist is queued. SetAttach must fail on
  // it, and the head staying bare proves that the earlier pair had left the queue.
  bones->FindSlot("head").attachment.reset();
  attacher->AddSetPair("tail", Resources::LoadSprite("Theme/Petal"));
  EXPECT_THROW(attacher->SetAttach(), Failure);
  EXPECT_FALSE(bones->FindSlot("head").attachment);
}

TEST_F(GameTest, TheCentreCountdownCountsUntilItIsHidden) {
  Launch();
  const auto centre =
      CenterObject::Create(Ui(SceneObject::Create("Overlay")).Canvas("Canvas"), "Templates/CenterObject");
  centre->GameCountDownStart(7);
  // 7 - 1.5 leaves 5.5, shown as 5.
  StepSeconds(1.5);
  EXPECT_TRUE(Sees("5"));
  centre->HideCountDown();
  EXPECT_FALSE(Sees("5"));
}

}  // namespace
