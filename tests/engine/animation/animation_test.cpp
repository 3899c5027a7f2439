/*
 * Checks that animators, sprite animation players and particle systems do the right thing on the
 * right frame. The tests share a small puppet: an object, its child "Arm", and a listener on the
 * object. Slide makes a clip, Step lets frames pass, and the arm's position or the words heard
 * tell how far playback has come. Thirty steps make a second of unscaled time, so a slide of 30
 * moves the arm one unit a step. The particle tests add a canvas through Fountain and count or
 * measure the quads drawn.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/sprite_animation_player.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Keeps the names of messages in the order they arrive. The name is stored before `react` runs,
// because that callback may destroy this very component.
struct Ear : Component {
  void OnMessage(std::string_view name, std::string_view) override {
    heard.emplace_back(name);
    if (react) react();
  }
  std::vector<std::string> heard;
  std::function<void()> react;
};

class Animating : public EngineTest {
 protected:
  // Moves the arm from 0 to `distance` in a second.
  static Animation Slide(std::string name, float distance, std::vector<AnimationEvent> events = {}) {
    // The track finds its target by path, so "Arm" has to match the child that the fixture adds.
    // Keys are pairs of time and value.
    return {std::move(name), 1, {{"Arm", Channel::X, {{0, 0}, {1, distance}}}}, std::move(events)};
  }
  Ref<ParticleSystem> Fountain() {
    object.Add<Canvas>();
    const auto system = arm.Add<ParticleSystem>();
    system->size = 10;
    return system;
  }

  SceneObject& object = SceneObject::Create("Puppet");
  SceneObject& arm = object.AddChild("Arm");
  Ref<Ear> ear = object.Add<Ear>();
};

TEST_F(Animating, AStateRunsInGameTimeEndsExactlyAndSendsEachEventOnce) {
  const auto animator = object.Add<Animator>();
  animator->AddState(Slide("Go", 30, {{0, "start"}, {0.5f, "half"}, {1, "end"}}));
  // At half speed, 30 steps are half a second of the clip: the arm is at 15 and the events at 0
  // and 0.5 have been sent.
  Time::SetScale(0.5f);
  Step(30);
  EXPECT_NEAR(arm.LocalPosition().x, 15, 1e-3);
  EXPECT_THAT(ear->heard, ElementsAre("start", "half"));
  Step(30);
  EXPECT_TRUE(animator->IsFinished());
  EXPECT_EQ(arm.LocalPosition().x, 30);
  Step(10);
  EXPECT_THAT(ear->heard, ElementsAre("start", "half", "end"));
}

TEST_F(Animating, FlagsSwitchStatesAndShowingBeginsAgain) {
  const auto animator = object.Add<Animator>();
  animator->AddState(Slide("Shut", 0));
  animator->AddState(Slide("Open", 30));
  animator->AddTransition("isOpen", true, "Open");
  animator->AddTransition("isOpen", false, "Shut");
  animator->SetBool("isOpen", true);
  Step(10);
  // Neither setting a flag to the value it already has nor playing an unknown state may restart
  // Open. Twenty steps bring the arm to 20; a restart here would leave it at 10.
  animator->SetBool("isOpen", true);
  animator->Play("Fly");
  Step(10);
  EXPECT_NEAR(arm.LocalPosition().x, 20, 1e-3);
  EXPECT_TRUE(log.Has("no state \"Fly\""));

  object.SetActive(false);
  // Showing the object goes back to the state added first and forgets that isOpen was true. A flag
  // set while hidden does count, as the last lines check.
  object.SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Shut");
  EXPECT_EQ(arm.LocalPosition().x, 0);
  object.SetActive(false);
  animator->SetBool("isOpen", true);
  object.SetActive(true);
  EXPECT_EQ(animator->CurrentState(), "Open");
}

TEST_F(Animating, AnEventMayChangeTheStateOrDestroyTheObject) {
  const auto animator = object.Add<Animator>();
  Animation idle = Slide("Idle", 1, {{1, "lap"}});
  idle.loops = true;
  animator->AddState(idle);
  animator->AddState(Slide("Leave", 30, {{1, "gone"}}));
  Step(75);
  EXPECT_THAT(ear->heard, ElementsAre("lap", "lap"));
  ear->react = [&] { animator->Play("Leave"); };
  // The third lap ends after 15 of these 25 steps. The other 10 belong to Leave, hence 10 of its
  // 30 units.
  Step(25);
  EXPECT_NEAR(arm.LocalPosition().x, 10, 1e-3);
  ear->react = [&] { object.DestroyNow(); };
  Step(20);
  EXPECT_FALSE(animator);
}

TEST_F(Animating, TurningLeavesATiltAlone) {
  arm.SetLocalRotation(Euler({90, 0, 0}));
  const Animation spin{.tracks = {{"Arm", Channel::Rotation, {{0, 0}, {1, 360}}}}};
  // The times go forward and then back to 0.25, so a turn added to the previous one would show. A
  // quarter turn takes (1, 0, 0) to (0, 1, 0), and the tilt of 90 degrees then takes that to (0,
  // 0, 1).
  for (const float time : {0.25f, 0.5f, 0.75f, 0.25f}) spin.Apply(object, time);
  EXPECT_LT(glm::distance(arm.ToWorld({1, 0, 0}), Vec3(0, 0, 1)), 1e-4);
}

TEST_F(Animating, APlayerCountsItsPlaysAndWaitsWhileHidden) {
  const auto player = object.Add<SpriteAnimationPlayer>();
  player->AddAnimation(Slide("anime_1", 30));
  int ends = 0;
  player->onEnd.Add(ear, [&] { ++ends; });
  EXPECT_FALSE(player->Play("other"));
  object.SetActive(false);
  EXPECT_TRUE(player->Play("anime_1", 2));
  Step(10);
  object.SetActive(true);
  // Two plays of one second are 60 steps. The ten steps spent hidden don't count, so the player is
  // still busy after 59.
  Step(59);
  EXPECT_TRUE(player->IsPlaying());
  Step();
  EXPECT_FALSE(player->IsPlaying());
  player->Play("anime_1", SpriteAnimationPlayer::kForever);
  Step(200);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_EQ(ends, 1);
}

TEST_F(Animating, AReplacedPictureKeepsItsSize) {
  const Sprite blank{std::make_shared<Texture>(Vec2(160, 200))};
  const Sprite card{std::make_shared<Texture>(Vec2(640, 640))};
  const auto part = arm.Add<SpriteRenderer>(blank);
  const auto player = object.Add<SpriteAnimationPlayer>();
  player->textures = {blank};
  player->ReplaceTexture(0, card);
  EXPECT_EQ(part->sprite.texture, card.texture);
  // The size stays that of the 160 by 200 picture, at 100 pixels to a unit, although the new
  // texture is 640 square.
  EXPECT_EQ(part->Bounds().Size(), Vec2(1.6f, 2));
  EXPECT_THROW(player->ReplaceTexture(1, card), Failure);
}

TEST_F(Animating, ParticlesAreBornByRateAndBurstAndStartAfreshWhenShown) {
  const auto system = Fountain();
  system->rate = 10.5f;
  system->bursts = {{0, 5}};
  system->lifetime = 2;
  system->speed = {10, 50};
  Random::Seed(7);
  const float nextThrow = Random::Value();
  Random::Seed(7);
  Step(45);
  // Five from the burst and ten by rate: emission stops after about a second, and a fraction of a
  // particle isn't born. With a lifetime of 2, all are still alive at 1.5 seconds.
  EXPECT_EQ(system->ParticleCount(), 15);
  EXPECT_EQ(Draw().quads.size(), 15u);
  Step(50);
  EXPECT_FALSE(system->IsPlaying());
  arm.SetActive(false);
  arm.SetActive(true);
  Step();
  EXPECT_EQ(system->ParticleCount(), 5);
  // Speeds are picked from a range, yet the shared random sequence must stand where the seed left
  // it.
  EXPECT_EQ(Random::Value(), nextThrow);
}

TEST_F(Animating, ParticlesKeepTheColourTheyWereBornWith) {
  const auto system = Fountain();
  system->looping = true;
  system->bursts = {{0, 1}};
  system->lifetime = 4;
  system->direction = {0, 1, 0};
  system->speed = 100;
  system->sizeOverLife = {1, 5};
  Step();
  system->startColor.a = 0.25f;
  Step(45);
  const auto quads = Draw().quads;
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].tint.a, 1);
  EXPECT_EQ(quads[1].tint.a, 0.25f);
  // The older particle was born on the first step and has risen 45 steps, or 1.5 seconds at 100 a
  // second: 150. Its size is 10 times 2.5, as 1.5 of 4 seconds lead from 1 to 5 that far, and this
  // corner lies half of 25 below the centre.
  EXPECT_NEAR(quads[0].corners[0].position.y, 667 + 150 - 12.5f, 0.1f);
}

}  // namespace
}  // namespace engine
