/*
 * Plays the battle's effects through EffectFactory and checks that each one draws something, ends
 * in time and removes itself. The names come from the dev server's seed data, the job table and
 * the factory's own enumeration, so an effect added there is tested without a change here. CutInOf
 * runs a sequence and turns the cut-in it shows back into an asset id, while ExpectToShowAndGo
 * watches a single effect object. SetUp has already begun the battle, so tests alter the live
 * PlayerModel and not the roster.
 */
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include <set>

#include "battle/battle_test.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/rules/job_lib.h"
#include "engine/animation/animator.h"
#include "engine/animation/sprite_animation_player.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/strings.h"
#include "foundation/assets/asset_bundle_master.h"
#include "platform/files.h"
#include "support/folders.h"

namespace {

using Response::AssetBundleMaster;

constexpr int kSlash = 50001;
constexpr int kFlame = 50002;
constexpr int kOwnDeadly = 50101;
constexpr int kTutorial = 50044;
constexpr double kLongestCutIn = 2.5;

// Every text under `key` in the seed data of the dev server's match.
std::set<std::string> SeededNames(const std::string& key) {
  std::set<std::string> names;
  for (const auto& file : std::filesystem::directory_iterator(support::SourceFolder() / "devserver/match/seed")) {
    // Flattening turns nested JSON into pairs of a path and a leaf, such as "/skills/0/cutIn". The
    // slash put before the key makes it match a whole last segment, and a value under it that is
    // not text throws.
    const auto leaves = nlohmann::json::parse(platform::ReadFile(file.path()).value()).flatten();
    for (const auto& [path, value] : leaves.items()) {
      if (path.ends_with("/" + key)) names.insert(value.get<std::string>());
    }
  }
  return names;
}

class Effects : public BattleTest {
 protected:
  void SetUp() override { Begin(); }

  static EffectFactory& Factory() { return *EffectFactory::Instance(); }
  PlayerModel& User() const { return Model(kUser); }

  // The asset id of the cut-in that the sequence shows, or 0.
  int CutInOf(Sequence sequence) {
    const auto running = User().Run(std::move(sequence));
    const auto player = Factory().fullScreenSpriteAnim;
    const std::string name = player ? Replace(player->Object().name, "(Clone)", "") : "";
    StepUntil([&] { return !running.IsRunning() && !player; }, kLongestCutIn);
    return name.empty() ? 0 : AssetBundleMaster::GetAssetBundleByName(name)->asset_id;
  }

  // Draws the same frame with the effect and without it: fewer quads without it prove that it was
  // visible. It is then switched on again to play out, and the time limit counts from there, after
  // the first 0.4 seconds.
  void ExpectToShowAndGo(const Ref<SceneObject>& effect, double withinSeconds) {
    ASSERT_TRUE(effect);
    StepSeconds(0.4);
    const auto quads = Draw().quads.size();
    effect->SetActive(false);
    EXPECT_LT(Draw().quads.size(), quads) << "it shows nothing";
    effect->SetActive(true);
    StepUntil([&] { return !effect; }, withinSeconds);
  }
};

TEST_F(Effects, EverySmallEffectShowsAndRemovesItselfOnAParticipantAndOnTheField) {
  auto names = SeededNames("hitEffect");
  // Guards against a seed folder that yields no names, which would quietly shrink the test.
  ASSERT_FALSE(names.empty());
  names.insert({StageBuilder::SHINDEN_BREAK_OBJECT, "sunabokori", "super_power", "effect_ice", "effect_poison",
                "hunbari", "damagecut", "zenkai", "o-ra", "effect_range_5"});
  for (int job = JobLib::Bushi; job <= JobLib::Air; ++job) names.insert(JobLib::GetJobHitEffectName(job));
  // The enumerators' names are themselves used as effect names, so each new one joins the set;
  // "none" is taken out again before anything is played.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<EffectFactory::EffectName>>(
      [&](auto member) { names.insert(member.name); });
  names.erase("none");

  const Vec3 place = User().Object().Position();
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    ExpectToShowAndGo(Factory().PlaySmallEffectOnPlayer(User().Object(), place, name), 2);
    ExpectToShowAndGo(Factory().PlaySmallEffect(place, name), 2);
  }
}

TEST_F(Effects, EveryCutInAndBannerShowsAndEnds) {
  std::vector<int> ids{kTutorial, 50323, 50326, 50328, 50333, 50336, 50338};
  const auto seeded = SeededNames("cutIn");
  ASSERT_FALSE(seeded.empty());
  for (const auto& name : seeded) ids.push_back(AssetBundleMaster::GetAssetBundleByName(name)->asset_id);
  for (const int id : ids) {
    SCOPED_TRACE(id);
    Factory().PlaySkillAnimationsDebug(id);
    ExpectToShowAndGo(Factory().fullScreenSpriteAnim->Object(), kLongestCutIn);
  }
  for (const auto* name : {"win", "lose"}) ExpectToShowAndGo(Factory().PlayFullScreenEffect(name)->Object(), 5);

  // A turn's banner must be gone before the turn's input opens.
  const std::map<std::string, double> banners{{"Count", 5.1}, {"Start", 1.5}, {"March", 1.5}, {"Attack", 1.5},
                                              {"End", 1.5},   {"Win", 5.1},   {"Lose", 5.1}};
  for (const auto& [name, seconds] : banners) {
    SCOPED_TRACE(name);
    const auto path = "ScreenAnimations/" + name + "Animation";
    ExpectToShowAndGo(Factory().PlayFullScreenEffectFromResources(path, name == "Win"), seconds);
  }
  EXPECT_FALSE(log.Has("has no field"));
}

TEST_F(Effects, ASkillShowsItsWeaponsCutInUnlessOneIsBorrowedOrItIsTheTutorial) {
  // Only the right hand gets a weapon; the left stays empty for the fourth check. The tutorial's
  // cut-in goes before a borrowed one, and a borrowed one before the weapon's own, but an empty
  // hand shows nothing even with a borrowed id.
  User().InitPlayer->rightSkillWeapon = Master::Weapon{.assetId = kSlash};
  const auto skill = [&](bool isRight, int borrowed, bool isTutorial) {
    return CutInOf(Factory().PlaySkillAnimations(User(), isRight, borrowed, isTutorial));
  };
  EXPECT_EQ(skill(true, 0, false), kSlash);
  EXPECT_EQ(skill(true, kFlame, false), kFlame);
  EXPECT_EQ(skill(true, kFlame, true), kTutorial);
  EXPECT_EQ(skill(false, kFlame, false), 0) << "an empty hand";
  EXPECT_EQ(skill(true, 59999, false), 0) << "an id that the master lacks";
}

TEST_F(Effects, ADeadlysCutInFollowsTheParticipantsState) {
  struct Case {
    int job;
    bool special;
    bool PlayerModel::* state;
    int gauge;
    int expected;
  };
  // Neighbouring rows differ in one thing. The same state gives job 32 its special cut-in but job
  // 31 its own deadly's, and for job 13 a gauge of 100 is enough while 99 is not.
  const Case cases[] = {
      {32, false, &PlayerModel::IsRizin, 0, 50323},
      {31, false, &PlayerModel::IsRizin, 0, kOwnDeadly},
      {63, false, &PlayerModel::IsThrow, 0, 50326},
      {53, true, &PlayerModel::IsEagle, 0, 50336},
      {53, true, nullptr, 0, 50328},
      {53, false, nullptr, 0, kOwnDeadly},
      {13, true, nullptr, 100, 50333},
      {13, true, nullptr, 99, kOwnDeadly},
      {61, true, nullptr, 0, 50338},
  };
  for (const auto& [job, special, state, gauge, expected] : cases) {
    User().MyJobMaster->id = job;
    User().MyDeadlyMaster = User().InitPlayer->deadly = Master::Deadly{.jobId = job, .assetId = kOwnDeadly};
    // Both states are cleared so that one row does not leak into the next. IsThrow is not among
    // them: the end of the test checks that playing a deadly clears it, also when the tutorial's
    // cut-in is shown.
    User().IsRizin = User().IsEagle = false;
    User().KetsujinValue = gauge;
    if (state) User().*state = true;
    EXPECT_EQ(CutInOf(Factory().PlayDeadlySkillAnimations(User(), false, special)), expected) << job;
  }
  User().IsThrow = true;
  EXPECT_EQ(CutInOf(Factory().PlayDeadlySkillAnimations(User(), true, false)), kTutorial);
  EXPECT_FALSE(User().IsThrow);
}

TEST_F(Effects, ANewCutInEndsTheOldOneAndItsSequence) {
  const auto first = User().Run(Factory().PlayBuddyBlastAnimation(User(), kSlash, 0));
  // Five frames in, the first cut-in is still playing when the second starts. Its sequence must
  // end as well as its picture, or whoever waits for it would be held up.
  Step(5);
  const auto second = User().Run(Factory().PlayBuddyBlastAnimation(User(), kFlame, 0));
  Step(2);
  EXPECT_FALSE(first.IsRunning());
  EXPECT_TRUE(second.IsRunning());
  EXPECT_EQ(CopiesShowing("skill_slash"), 0);
  // The scale follows from the screen's size: the first value is that of the test's own screen,
  // the second that of 768 by 1024.
  EXPECT_NEAR(Factory().fullScreenSpriteAnim->Object().LocalScale().x, 0.6154f, 1e-4);
  EXPECT_NEAR(EffectFactory::ScaleFor({768, 1024}), 0.8137f, 1e-4);
}

TEST_F(Effects, TheCardShowsItsPictureAndReportsItsEnd) {
  // Without a picture no card is made, and the log names the card.
  EXPECT_FALSE(Factory().PlayCardSkillEffect("影分身", {}));
  EXPECT_TRUE(log.Has("Didn't have texture for card 影分身"));

  const Sprite picture = Resources::LoadSprite("Figures/GuideCard");
  int ends = 0;
  const auto card = Factory().PlayCardSkillEffect("影分身", picture, [&] { ++ends; });
  StepSeconds(0.8);
  EXPECT_TRUE(std::ranges::any_of(card->Object().GetAllInChildren<SpriteRenderer>(),
                                  [&](const auto& part) { return part->sprite.texture == picture.texture; }));
  StepUntil([&] { return !card; }, 1);
  // The callback runs exactly once, and has done so by the time the card is gone.
  EXPECT_EQ(ends, 1);
}

TEST_F(Effects, TheAuraAndTheBuddyCutInAreWaitedFor) {
  const auto canvas = MainUICanvas::Instance();
  // Both run side by side and are still seen at 0.8 seconds; by 1.6 both sequences have ended. The
  // buddy cut-in belongs to the canvas and is only switched off, so it can be shown again.
  const auto aura = User().Run(Factory().PlayAura(User()));
  const auto buddies = User().Run(canvas->PlayBuddyBlastAnimation());
  StepSeconds(0.8);
  EXPECT_TRUE(aura.IsRunning());
  EXPECT_TRUE(canvas->cutInAnimator->Object().IsActiveInScene());
  StepSeconds(0.8);
  EXPECT_FALSE(aura.IsRunning() || buddies.IsRunning());
  EXPECT_FALSE(canvas->cutInAnimator->Object().IsActiveSelf());
}

TEST_F(Effects, AMissingEffectSaysWhatIsMissingAndHoldsNothingUp) {
  EXPECT_FALSE(EffectFactory::GetBundleTemplate("effect_hit", "other"));
  EXPECT_TRUE(log.Has("Could not find asset, name = other"));
  EXPECT_FALSE(Factory().PlayFullScreenEffectFromResources("ScreenAnimations/Draw"));
  EXPECT_TRUE(log.Has("Not Found Template  Name = ScreenAnimations/Draw"));

  // Replaces the whole asset master with one entry whose bundle is not loaded, so the checks that
  // need the real master come before this line. An entry without its bundle and a name without an
  // entry log different messages, and the aura falls under the second. Its sequence still ends at
  // once.
  AssetBundleMaster::Init({Response::AssetBundleInfo{.asset_id = 7, .asset = "never_fetched"}});
  EXPECT_FALSE(Factory().PlaySmallEffect(Vec3(0), "never_fetched"));
  EXPECT_TRUE(log.Has("Could not find asset bunle in asset info, asset id = 7"));
  EXPECT_FALSE(User().Run(Factory().PlayAura(User())).IsRunning());
  EXPECT_TRUE(log.Has("Could not find asset info, bundle name = o-ra"));
}

TEST_F(Effects, DustRisesOnlyWhileAParticipantMoves) {
  StepSeconds(1);
  EXPECT_EQ(CopiesShowing("sunabokori"), 0);
  User().ChangePosition(4, 5, 0, false, 0.5f, false);
  // Samples during the move, which is given 0.5 seconds; two seconds later the last of the dust
  // must have gone too.
  StepSeconds(0.3);
  EXPECT_GT(CopiesShowing("sunabokori"), 0);
  StepSeconds(2);
  EXPECT_EQ(CopiesShowing("sunabokori"), 0);
}

}  // namespace
