/*
 * Checks how long the auras of jobs and status effects stay visible, using the effects from the
 * bundles in an opened scene without fighters. A test fetches an aura through TemplateOf or
 * AuraOf, activates it, lets time pass and then hands it the passives still in force. An aura tied
 * to a passive goes when that passive is absent from the list, while the others either end by
 * themselves or ignore the list.
 */
#include "battle/presentation/auras.h"

#include "battle/battle_test.h"
#include "battle/presentation/effect_factory.h"
#include "battle/rules/job_lib.h"
#include "engine/animation/particle_system.h"

namespace {

Aura::Passives PassivesOf(std::initializer_list<const char*> types) {
  auto passives = Aura::Passives::Empty();
  for (const auto* type : types) passives.push_back(BattleTest::PassiveOf(type));
  return passives;
}

class Auras : public BattleTest {
 protected:
  // The effects need only the scene and its bundles, so Begin, with its map and fighters, is left
  // out.
  void SetUp() override { OpenScene(); }

  // A job without a special effect has no name to give, and value() then throws, which fails the
  // test.
  static Ref<SceneObject> TemplateOf(int jobId) {
    return EffectFactory::GetBundleTemplate(JobLib::SuperiorJobSpecialEffectBundleName,
                                            JobLib::GetSuperiorJobSpecialEffectName(jobId).value());
  }
  static Ref<DeadlyAura> AuraOf(int jobId, std::string_view part = "addDeadlyEffect") {
    return TemplateOf(jobId)->FindChild(part)->Get<DeadlyAura>();
  }
  static bool IsShown(const Ref<Component>& aura) { return aura->Object().IsActiveSelf(); }
};

// A flash is over between 1 and 1.3 seconds after its activation. The second activation, at 1
// second, would keep it visible at 1.3 if it started the time anew.
TEST_F(Auras, EachJobsAuraEitherFlashesOrLastsAsLongAsItsPassive) {
  // The jobs whose aura lasts, each with the passive that keeps it. The aura of a job not listed
  // is a flash.
  const std::map<int, const char*> buffs{{11, "iainuki"}, {12, "dualWield"}, {21, "kiba"},  {32, "rizin"},
                                         {51, "shadow"},  {61, "mouen"},     {63, "_throw"}};
  for (int base = JobLib::Bushi; base <= JobLib::Air; ++base) {
    // Job ids are ten times the base job plus 1 to 3, so base 1 gives 11, 12 and 13.
    for (const int job : {10 * base + 1, 10 * base + 2, 10 * base + 3}) {
      SCOPED_TRACE(job);
      const auto aura = AuraOf(job);
      EXPECT_TRUE(aura->Object().Parent()->FindChild("AuraEffect")->Get<AuraEffectController>());
      EXPECT_FALSE(IsShown(aura));
      aura->ActivateDeadlyAura();
      aura->ValidateBuffDeadlyAura(PassivesOf({}));  // It has not started, so it is no buff yet.
      StepSeconds(1);
      ASSERT_TRUE(IsShown(aura));
      aura->ActivateDeadlyAura();  // This does not lengthen a flash.
      StepSeconds(0.3);
      ASSERT_EQ(IsShown(aura), buffs.contains(job));
      if (!buffs.contains(job)) continue;
      // An unrelated passive beside the right one does no harm, but alone it does not keep the
      // aura.
      aura->ValidateBuffDeadlyAura(PassivesOf({"regen", buffs.at(job)}));
      EXPECT_TRUE(IsShown(aura));
      aura->ValidateBuffDeadlyAura(PassivesOf({"regen"}));
      EXPECT_FALSE(IsShown(aura));
    }
  }
}

TEST_F(Auras, ASpecialAuraIsABuffOnlyIfItsTemplateNamesAPassive) {
  const auto plain = AuraOf(JobLib::Ketsujin, "SpecialDeadlyEffect");
  const auto buff = AuraOf(JobLib::Makenshi, "SpecialDeadlyEffect");
  const auto reshown = AuraOf(JobLib::Oboro);
  EXPECT_TRUE(buff->Object().FindChild("effect_buff_3"));
  plain->ActivateDeadlyAura();
  buff->ActivateDeadlyAura();
  reshown->DragonAirActivateDeadlyAura();
  // Longer than a flash lasts, so an aura seen after this is there to stay.
  StepSeconds(2);
  for (const auto& aura : {plain, buff, reshown}) aura->ValidateBuffDeadlyAura(PassivesOf({}));
  EXPECT_TRUE(IsShown(plain));
  EXPECT_FALSE(IsShown(buff));
  EXPECT_TRUE(IsShown(reshown));
}

TEST_F(Auras, ForesightGoesWithItsOwnPassiveOnly) {
  // Fetches an aura for each check, as the check may destroy it, and tells from the reference
  // whether it still exists a frame later. With `started` false the check comes before the aura's
  // first frame.
  const auto survives = [&](bool started, const std::function<void(StatusEffectAura&)>& check) {
    const auto aura =
        EffectFactory::GetBundleTemplate("effect_status", "effect_status_foresight")->Get<ForesightAura>();
    if (started) Step();
    check(*aura);
    Step();
    return static_cast<bool>(aura);
  };
  // The two calls read a name in opposite ways: Deactivate removes the aura when its own passive
  // is named, Validate when it is not. Before the first frame, Validate removes nothing.
  EXPECT_TRUE(survives(true, [](auto& aura) { aura.DeactivateStatusEffectAura("regen"); }));
  EXPECT_FALSE(survives(true, [](auto& aura) { aura.DeactivateStatusEffectAura("foresight"); }));
  EXPECT_TRUE(survives(true, [](auto& aura) { aura.ValidateBuffStatusEffectAura("foresight"); }));
  EXPECT_FALSE(survives(true, [](auto& aura) { aura.ValidateBuffStatusEffectAura("regen"); }));
  EXPECT_TRUE(survives(false, [](auto& aura) { aura.ValidateBuffStatusEffectAura("regen"); }));
  EXPECT_TRUE(
      survives(true, [](auto& aura) { aura.ValidateBuffStatusEffectAura(PassivesOf({"regen", "foresight"})); }));
  EXPECT_FALSE(survives(true, [](auto& aura) { aura.ValidateBuffStatusEffectAura(PassivesOf({})); }));
}

// The opacity is down to about half after 0.5 seconds, but the object is hidden only later,
// between 2.8 and 3.2 seconds. Asked to show again after that, it has its full opacity at once,
// without a frame in between.
TEST_F(Auras, TheStandingAuraFadesThenHidesAndComesBackInItsColours) {
  const auto aura = TemplateOf(JobLib::Kengo)->FindChild("AuraEffect")->Get<AuraEffectController>();
  aura->FadeParticleSystem(true);
  const auto system = aura->Object().GetInChildren<ParticleSystem>();
  aura->FadeParticleSystem(false);
  StepSeconds(0.5);
  EXPECT_NEAR(system->startColor.a, 0.5f, 0.05f);
  aura->FadeParticleSystem(true);  // Lost: the fade goes on.
  StepSeconds(2.3);
  EXPECT_TRUE(IsShown(aura));
  StepSeconds(0.4);
  EXPECT_FALSE(IsShown(aura));
  aura->FadeParticleSystem(true);
  EXPECT_EQ(system->startColor.a, 1);
}

}  // namespace
