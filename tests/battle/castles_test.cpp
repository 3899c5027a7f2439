/*
 * Plays castle changes through two entrances and reads what the header then shows. Hit strikes a
 * GateController directly, while Update runs the header's replay of ActionGroup records and times
 * it in game seconds; one test lets a participant strike through AttackGates. Statuses go in
 * through the GateController instance or straight into the icon lists, and the results are read as
 * gauge texts, damage levels, icon counts and rectangles on the screen. Header arrays are indexed
 * by side, 0 for group 1 (blue, castle A) and 1 for group 2 (red, castle B). Every test calls
 * Begin before it touches a castle or the header.
 */
#include "battle/battle_test.h"
#include "battle/presentation/gauges.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/gate_controller.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/settings.h"

using NetworkData::ActionGroup;
using NetworkData::AttackableGates;

namespace {

class CastleTest : public BattleTest {
 protected:
  HeaderPresenter& Header() const { return *battle.menus->HeaderMenu; }
  GateController& Blue() const { return *battle.stage->GetBlueGate(); }
  GateController& Red() const { return *battle.stage->GetRedGate(); }
  std::string Gauge(int side) const { return Header().gauge[side]->valueText->GetText(); }
  // Gives "-" while the penalty's text is hidden, so that one string comparison checks both
  // whether the gauge is on and what it reads.
  std::string PenaltyGauge(int side) const {
    const Ref<Text>& text = Header().penaltyGauge[side]->valueText;
    return text->Object().IsActiveInScene() ? text->GetText() : "-";
  }
  // Where its letters are on the screen.
  static Rect LettersOf(const Ref<Text>& text) {
    // LetterArea is in the object's own space, so its offset from the local rectangle's corner is
    // carried over to the screen rectangle's corner. A local corner of -50 with letters from -20
    // puts them 30 right of the box. Nothing is scaled, so this holds only where one local unit is
    // one screen pixel.
    const Rect box = ScreenRectOf(text->Object());
    const Rect area = text->LetterArea();
    const Rect local = text->Object().LocalRect();
    return Rect{box.x + area.x - local.x, box.y + area.y - local.y, area.width, area.height};
  }
  static std::size_t Icons(const Ref<StatusIconList>& list) {
    return list->Object().GetAllInChildren<StatusIcon>().size();
  }

  // Gives what TakeDamage answers: true when the change drops the castle to a lower damage level,
  // as from 500 to 499 of 1000, and false for a loss within a level or a recovery.
  static bool Hit(GateController& gate, int change) {
    return gate.TakeDamage({.changedHp = change}, false, "effect_hit");
  }
  // The value is the HP with which the castle comes back: a strike of -1000 on a castle that holds
  // Reraise(400) leaves it at 400.
  static Shared<NetworkData::Passive> Reraise(float hp) {
    const auto passive = PassiveOf("reraise");
    passive->value1 = hp;
    return passive;
  }
  // Gives the number of icons in each row.
  std::size_t GiveBothCastlesAFullRowOfStatuses() const {
    // Six different statuses, given to the lists directly and not through a GateController, so no
    // castle's own state changes with them.
    const Records<NetworkData::Passive> statuses{
        PassiveOf("reraise"), PassiveOf("castleReflect"), PassiveOf("damage_reduction"),
        PassiveOf("comboUp"), PassiveOf("flame"),         PassiveOf("unrecovery")};
    for (const auto& list : {Header().team1StatusIconList, Header().team2StatusIconList}) {
      list->UpdateCastleStatusList(statuses);
    }
    return statuses.size();
  }
  // Gives the game seconds that it took.
  double Update(Records<ActionGroup> records) {
    // Zero means that the replay ended without waiting for a frame; tests use that to show that a
    // record had nothing to play.
    const double start = Time::Now();
    const RunningSequence replay = Header().Run(Header().UpdateAction(std::move(records), false));
    StepUntil([&] { return !replay.IsRunning(); });
    return Time::Now() - start;
  }
};

// The cases build on each other, from 1000 HP: 500, 499, 0, 600, 600, 1000. HP is held between 0
// and the maximum, so -900 on 499 gives 0 and +700 on 600 gives 1000. Level 2 lasts down to
// exactly half, level 1 is below it and level 0 is a castle without HP.
TEST_F(CastleTest, ItsLookFollowsItsHitPointsAndOnlyAFallFreezesTheGame) {
  struct Case {
    int change, hp, level;
    bool falls;
  };
  const Case cases[] = {{-500, 500, 2, false}, {-1, 499, 1, true}, {-900, 0, 0, true},
                        {600, 600, 2, false},  {0, 600, 2, false}, {700, 1000, 2, false}};
  Begin();
  for (const Case& step : cases) {
    SCOPED_TRACE(step.change);
    EXPECT_EQ(Hit(Red(), step.change), step.falls);
    Step(3);
    // Three frames after a fall the whole game's clock is still slowed; the check after the next
    // 0.3 seconds shows it back at full speed, before the following case begins.
    EXPECT_EQ(Time::Scale(), step.falls ? 0.05f : 1);
    EXPECT_EQ(Gauge(1), fmt::format("{}/1000", step.hp));
    for (int level = 0; level < 3; ++level) EXPECT_EQ(Red().damageLevels[level]->IsActiveSelf(), level == step.level);
    StepSeconds(0.3);
    EXPECT_EQ(Time::Scale(), 1);
  }
  // Blows count in full even past the castle's last HP, 500 + 1 + 900 = 1401, and recoveries take
  // nothing off. Side 0 has dealt all the damage there is, so its share is 1.
  EXPECT_EQ(Header().castleTotalDamageTexts[0]->GetText(), "1,401");
  EXPECT_EQ(Header().damageGauge[0]->Value(), 1);
}

TEST_F(CastleTest, TheFreezeEndsWithTheScene) {
  Begin();
  // The time scale belongs to the game and not to the scene. The new scene is loaded while the
  // slowdown is still on, so unless the old scene gives the scale back as it goes, the next one
  // would run at a twentieth of its speed.
  Hit(Red(), -1000);
  Scenes().Register("empty", [](SceneObject&) {});
  LoadScene("empty");
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CastleTest, OverlappingChangesDoNotCarryTheirTextAway) {
  Begin();
  const Text& text = *Header().castleHpChangeTexts[0];
  const float rest = text.Object().LocalPosition().y;
  // Each change comes while the text of the one before is still rising. Measured from the resting
  // place, the text is about 15 up after 0.35 seconds every time; if a new change took the current
  // height for its rest, the second would be near 30 and the third near 45.
  for (const int change : {-30, -40, 25}) {
    Hit(Blue(), change);
    StepSeconds(0.35);
    EXPECT_NEAR(text.Object().LocalPosition().y, rest + 15, 5);
  }
  // The last text is still up 0.85 seconds after its change, and by 1.15 seconds it is hidden and
  // back at its exact resting height, ready for the next one.
  StepSeconds(0.5);
  EXPECT_TRUE(Sees("+25"));
  EXPECT_EQ(text.color, colors::kGreen);
  StepSeconds(0.3);
  EXPECT_FALSE(text.Object().IsActiveSelf());
  EXPECT_EQ(text.Object().LocalPosition().y, rest);
}

TEST_F(CastleTest, APenaltyLowersTheCeilingAndCountsForNobody) {
  Begin();
  // With no damage on either side the share stands in the middle.
  EXPECT_EQ(Header().damageGauge[1]->Value(), 0.5f);
  // Each HP is what is left after both losses: 1000 - 30 - 200 = 770 and 1000 - 20 - 100 = 880.
  // Only the first record carries the flag that brings up the notice, although both carry a
  // penalty.
  const Records<ActionGroup> phase{
      ActionGroup{.id = 1, .hp = 770, .damage = 30, .penaltyDamage = 200, .isPenaltyDamage = true},
      ActionGroup{.id = 2, .hp = 880, .damage = 20, .penaltyDamage = 100}};
  Header().Run(Header().UpdateAction(phase, false));
  // A quarter of a second puts each later sample in the middle of a half-second step. The steps
  // are blue's damage, red's damage, blue's penalty and red's penalty; a penalty takes the same
  // amount off the HP and off the maximum.
  StepSeconds(0.25);
  // The penalty's gauges come on at their side's first step.
  const std::pair<const char*, const char*> steps[] = {{"970/1000 1000/1000", "970/1000 -"},
                                                       {"970/1000 980/1000", "970/1000 980/1000"},
                                                       {"770/800 980/1000", "770/800 980/1000"},
                                                       {"770/800 880/900", "770/800 880/900"}};
  for (const auto& [castles, penalties] : steps) {
    StepSeconds(0.5);
    EXPECT_EQ(Gauge(0) + " " + Gauge(1), castles);
    EXPECT_EQ(PenaltyGauge(0) + " " + PenaltyGauge(1), penalties);
  }
  // The penalty slider shows the lost part of the first maximum, 200 of 1000 and 100 of 1000. The
  // total of 50 below is 30 + 20, without the penalties.
  EXPECT_FLOAT_EQ(Header().penaltyGauge[0]->mainSlider->Value(), 0.2f);
  EXPECT_FLOAT_EQ(Header().penaltyGauge[1]->mainSlider->Value(), 0.1f);
  EXPECT_TRUE(Header().PenaltyNoticeBlue->IsActiveSelf());
  EXPECT_FALSE(Header().PenaltyNoticeRed->IsActiveSelf());
  EXPECT_EQ(Header().totalCastleDamage, 50);

  // Recovery stops at the lowered ceiling: 770 + 500 gives 800 and not 1000. The replay that
  // follows repeats the HP already shown, so it takes no time, and its records lack the flag, so
  // the notice goes.
  Hit(Blue(), 500);
  EXPECT_EQ(Gauge(0), "800/800");
  EXPECT_EQ(Update({ActionGroup{.id = 1, .hp = 800}, ActionGroup{.id = 2, .hp = 880}}), 0);
  EXPECT_FALSE(Header().PenaltyNoticeBlue->IsActiveSelf());
}

TEST_F(CastleTest, ABrokenCastleWithAReraiseReturnsAndLosesItsIcons) {
  Begin();
  // Names the user's own castle, as each test here does before it hands statuses to the
  // GateController instance.
  Player::GateId() = kBlueGate;
  GateController::Instance()->SetStatus({AttackableGates{.id = kRedGate, .passives = {Reraise(100), Reraise(400)}}});
  EXPECT_EQ(Icons(Header().team1StatusIconList), 0);
  EXPECT_EQ(Icons(Header().team2StatusIconList), 2);

  // The damage exceeds the 1000 HP, so the castle breaks within this replay and comes back with
  // the 400 that the record gives. That is below half, hence the damaged level, and the return
  // uses up the passive and clears both icons.
  Update({ActionGroup{.id = 1, .hp = 1000}, ActionGroup{.id = 2, .hp = 400, .damage = 1200}});
  Step();
  EXPECT_EQ(Header().castleHpChangeTexts[1]->GetText(), "+400");
  EXPECT_EQ(Red().nowDamageLevel, GateController::kDamaged);
  EXPECT_FALSE(Red().IsReraise);
  EXPECT_EQ(Icons(Header().team2StatusIconList), 0);
}

// The server may grant the return at a phase start, after the castle fell: the next replay shows it unhit.
TEST_F(CastleTest, ACastleThatFellBeforeItsReraiseReturnsAtTheNextReplay) {
  Begin();
  Hit(Red(), -1000);
  // Lets the slowdown of the fall run out first, so that the replay is timed at the normal speed.
  StepSeconds(0.3);
  Player::GateId() = kBlueGate;
  GateController::Instance()->SetStatus({AttackableGates{.id = kRedGate, .passives = {Reraise(300)}}});
  // The record holds no damage, only 300 HP for a castle that stands at 0. A mere difference in HP
  // plays in no time, as the 900 of TheHeadersReplayRunsWhateverIsThere shows, so the half second
  // here is the castle's return.
  EXPECT_NEAR(Update({ActionGroup{.id = 1, .hp = 1000}, ActionGroup{.id = 2, .hp = 300}}), 0.5, 0.05);
  EXPECT_EQ(Header().castleHpChangeTexts[1]->GetText(), "+300");
  EXPECT_EQ(Red().nowDamageLevel, GateController::kDamaged);
  EXPECT_FALSE(Red().IsReraise);
  EXPECT_EQ(Icons(Header().team2StatusIconList), 0);
}

// A participant's blows on the castles wait for each line of their read-outs, for a fall and for a castle's return.
TEST_F(CastleTest, BlowsOnACastleWaitForWhatTheyShow) {
  Begin();
  // Runs the blows as the user's own sequence and gives the game seconds until it ends. The clock
  // is read before Run, so whatever the sequence does at once is counted too.
  const auto strike = [this](Records<AttackableGates> hits, bool isAttack, int arrowStormActionOrder) {
    PlayerModel& user = Model(kUser);
    NetworkData::ActionPlayer action;
    action.id = kUser;
    action.attackableGates = std::move(hits);
    const double start = Time::Now();
    const RunningSequence blows = user.Run(user.AttackGates(action, "effect_hit", isAttack, arrowStormActionOrder));
    StepUntil([&] { return !blows.IsRunning(); });
    return Time::Now() - start;
  };
  // Has four lines to read out, critical, combo, foresight and the HP change, at 0.35 seconds
  // each: the 1.4 in the sums below. The two strikes without hits give the bare waits, 0.5 and, as
  // an attack, 0.3; the last two terms of the fourth sum are seen only with an arrow order of 1.
  const AttackableGates heavy{.id = kRedGate, .isCritical = true, .combo = 3, .changedHp = -10, .isForesight = true};
  EXPECT_NEAR(strike({}, false, 0), 0.5, 0.05);
  EXPECT_NEAR(strike({}, true, 0), 0.3, 0.05);
  EXPECT_NEAR(strike({heavy}, false, 0), 1.4 + 0.5, 0.05);
  EXPECT_NEAR(strike({heavy}, true, 1), 0.3 + 1.4 + 1.05 + 0.55, 0.05);
  // Two strikes of -10 have landed, and the lines that were read out with them changed nothing
  // else.
  EXPECT_EQ(Red().hp, 980);

  Player::GateId() = kBlueGate;
  GateController::Instance()->SetStatus({AttackableGates{.id = kRedGate, .passives = {Reraise(400)}}});
  // One line, the closing wait of 0.5, and then the fall and the return. The strike takes 980 HP
  // to 0, and the castle comes back with the passive's 400 although no ActionGroup record is
  // played.
  EXPECT_NEAR(strike({AttackableGates{.id = kRedGate, .changedHp = -1000}}, false, 0), 0.35 + 0.5 + 1 + 1, 0.1);
  EXPECT_EQ(Red().hp, 400);
  EXPECT_FALSE(Red().IsReraise);
  EXPECT_EQ(Icons(Header().team2StatusIconList), 0);
}

TEST_F(CastleTest, WhatCannotBeReadOfAStatusIsSkipped) {
  Begin();
  Player::GateId() = kBlueGate;
  // The three bad parts are a panel without a castle, a name in the wrong case and a passive's
  // value that is not whole. Each is skipped by itself, so the good names beside them still count.
  for (const char* error : {"No castle stands on panel 7", "'Reraise' is not", "2.5 is not"}) log.ExpectError(error);
  const Records<AttackableGates> hits{
      AttackableGates{.id = 7, .statusEffects = {"reraise"}},
      AttackableGates{
          .id = kBlueGate, .statusEffects = {"Reraise", "reraise", "castleReflect"}, .passives = {Reraise(2.5f)}}};
  GateController::Instance()->AddStatus(hits);
  // The two readable names give the icons. The name "reraise" alone does not make the castle
  // return: IsReraise stays false because the passive with 2.5 was skipped.
  EXPECT_EQ(Icons(Header().team1StatusIconList), 2);
  EXPECT_FALSE(Blue().IsReraise);

  GateController::Instance()->RemoveStatus({AttackableGates{.id = kBlueGate, .unsetStatusEffects = {"castleReflect"}}});
  Step();
  EXPECT_EQ(Icons(Header().team1StatusIconList), 1);
}

TEST_F(CastleTest, OutsideReleaseTheFirstStatusesAreDroppedAndDefenceIsLogged) {
  Begin();
  Settings::Instance()->Buildtype = BuildType::staging;
  Player::GateId() = kBlueGate;
  const Records<AttackableGates> gates{AttackableGates{.id = kRedGate, .passives = {Reraise(1)}, .defense = 40}};
  // On the staging build the first SetStatus has no effect, and the same records take hold on the
  // second call. The defence line is expected only from that second call, and is logged as an
  // error.
  GateController::Instance()->SetStatus(gates);
  EXPECT_FALSE(Red().IsReraise);
  log.ExpectError("東軍防御力: 40");
  GateController::Instance()->SetStatus(gates);
  EXPECT_TRUE(Red().IsReraise);
}

TEST_F(CastleTest, TheHeadersReplayRunsWhateverIsThere) {
  // Only castle A is on this map, so group 2 exists without a castle.
  map =
      MapOf({"...........", "...........", "...........", "...........", "AA.........", "AA.........", "..........."});
  Begin();
  log.ExpectError("Group 2 has no castle");
  log.ExpectError("There is no group 9");
  const ActionGroup blue{.id = 1, .hp = 900};
  // In turn: no list, an empty list, one group alone, a null record beside a good one, and an
  // unknown group before a known one. A bad record must not stop the one after it.
  const Records<ActionGroup> phases[] = {
      nullptr,
      Records<ActionGroup>::Empty(),
      {blue},
      {nullptr, ActionGroup{.id = 2, .hp = 700, .damage = 300, .penaltyDamage = 5}},
      {ActionGroup{.id = 9, .hp = 1}, ActionGroup{.id = 2, .hp = 600}},
  };
  // Even the phase with 300 damage takes no time, since no castle is there to show it.
  for (const auto& phase : phases) EXPECT_EQ(Update(phase), 0);
  // Blue keeps its 900 through the later phases, which do not mention it. The header still follows
  // group 2's HP down to 600, but the penalty of 5 leaves its maximum at 1000.
  EXPECT_EQ(Blue().hp, 900);
  EXPECT_EQ(Gauge(0) + " " + Gauge(1), "900/1000 600/1000");
}

TEST_F(CastleTest, ARepeatedOrMissingGroupSpoilsNoOtherCastle) {
  // The first record of a repeated id wins, so red stands at 800 HP and not at 5. Group 1 is
  // reported as missing without harming red.
  groups = {NetworkData::InitGroup{2, "東軍", 800}, NetworkData::InitGroup{2, "偽物", 5}};
  log.ExpectError("Group 2 is named twice");
  log.ExpectError("There is no group 1");
  Begin();
  EXPECT_EQ(Red().hp, 800);
}

TEST_F(CastleTest, APenaltyNoticeLeavesTheCastlesNameItsStatusesAndTheClockInSight) {
  Begin();
  const std::size_t statuses = GiveBothCastlesAFullRowOfStatuses();
  // The flag alone brings up the notice; no penalty or loss of HP is needed.
  Update({ActionGroup{.id = 1, .hp = 1000, .isPenaltyDamage = true},
          ActionGroup{.id = 2, .hp = 1000, .isPenaltyDamage = true}});
  Step();
  const auto apart = [](const SceneObject& a, const SceneObject& b) {
    return ScreenRectOf(a).Intersection(ScreenRectOf(b)).IsEmpty();
  };
  for (const int side : {0, 1}) {
    const SceneObject& notice = side == 0 ? *Header().PenaltyNoticeBlue : *Header().PenaltyNoticeRed;
    ASSERT_TRUE(notice.IsActiveInScene());
    EXPECT_TRUE(apart(notice, Header().teamName[side]->Object())) << side;
    EXPECT_TRUE(apart(notice, Header().backImage->Object())) << side << ", the clock";
    const auto list = side == 0 ? Header().team1StatusIconList : Header().team2StatusIconList;
    const auto icons = list->Object().GetAllInChildren<StatusIcon>();
    // Without this count the loop below would pass on an empty list.
    EXPECT_EQ(icons.size(), statuses);
    for (const auto& icon : icons) EXPECT_TRUE(apart(notice, icon->Object())) << side;
  }
}

// The penalty's numbers read whole beside the castle's own, clear of its name, its statuses and the clock, and so does
// the notice of the phase in which the penalty lands, clear of all of them and of the rising change.
TEST_F(CastleTest, APenaltysNumbersAndItsNoticeReadBesideTheCastlesOwn) {
  // Five-digit HP makes the numbers long, such as "11800/11800", which is the hard case for the
  // room beside the castle's own gauge.
  for (const auto& group : groups) group->maxHp = 12000;
  Begin();
  const std::size_t statuses = GiveBothCastlesAFullRowOfStatuses();
  Update({ActionGroup{.id = 1, .hp = 11800, .penaltyDamage = 200, .isPenaltyDamage = true},
          ActionGroup{.id = 2, .hp = 11995, .penaltyDamage = 5, .isPenaltyDamage = true}});
  EXPECT_EQ(PenaltyGauge(0) + " " + PenaltyGauge(1), "11800/11800 11995/11995");
  for (const int side : {0, 1}) {
    SCOPED_TRACE(fmt::format("side {}", side));
    const Ref<Text>& numbers = Header().penaltyGauge[side]->valueText;
    const SceneObject& notice = side == 0 ? *Header().PenaltyNoticeBlue : *Header().PenaltyNoticeRed;
    ASSERT_TRUE(numbers->Object().IsActiveInScene());
    ASSERT_TRUE(notice.IsActiveInScene());
    const Rect shown = LettersOf(numbers);
    const Rect noticed = ScreenRectOf(notice);
    const Ref<Text> label = notice.FindChild("Label")->Get<Text>();
    // The intersection equals the letters' rectangle only if that lies wholly inside the box, so a
    // text that outgrows its box fails here.
    EXPECT_EQ(ScreenRectOf(numbers->Object()).Intersection(shown), shown) << "cut";
    EXPECT_EQ(noticed.Intersection(LettersOf(label)), LettersOf(label)) << "the notice cut";
    EXPECT_TRUE(noticed.Intersection(shown).IsEmpty()) << "the notice on the numbers";
    for (const Ref<Text>& text : {Header().gauge[side]->valueText, Header().teamName[side]}) {
      EXPECT_TRUE(shown.Intersection(LettersOf(text)).IsEmpty()) << text->GetText();
      EXPECT_TRUE(noticed.Intersection(LettersOf(text)).IsEmpty()) << "the notice on " << text->GetText();
    }
    EXPECT_TRUE(noticed.Intersection(LettersOf(Header().castleHpChangeTexts[side])).IsEmpty()) << "the change";
    const auto list = side == 0 ? Header().team1StatusIconList : Header().team2StatusIconList;
    const auto icons = list->Object().GetAllInChildren<StatusIcon>();
    ASSERT_EQ(icons.size(), statuses);
    for (const auto& icon : icons) {
      EXPECT_TRUE(shown.Intersection(ScreenRectOf(icon->Object())).IsEmpty());
      EXPECT_TRUE(noticed.Intersection(ScreenRectOf(icon->Object())).IsEmpty()) << "the notice on a status";
    }
    for (const Rect& rect : {shown, noticed}) {
      EXPECT_TRUE(rect.Intersection(ScreenRectOf(Header().backImage->Object())).IsEmpty()) << "the clock";
    }
  }
}

// A rising change is read whole beside the castle's statuses, the side's gauge and the share of the damage, from where
// it starts to where it stops.
TEST_F(CastleTest, AChangeOfACastleRisesClearOfItsStatusesAndTheHeadersNumbers) {
  Begin();
  const std::size_t statuses = GiveBothCastlesAFullRowOfStatuses();
  Hit(Blue(), -900);
  // Red is already full, yet its change is still shown, so both sides have a rising text to
  // measure.
  Hit(Red(), 400);
  // The first pass measures one frame after the hits, where the text starts. The second comes 0.95
  // seconds later, near the end of the rise but before the text is hidden.
  for (const double after : {0.0, 0.95}) {
    StepSeconds(after);
    Step();
    for (const int side : {0, 1}) {
      SCOPED_TRACE(fmt::format("side {} after {} s", side, after));
      const Ref<Text>& change = Header().castleHpChangeTexts[side];
      ASSERT_TRUE(change->Object().IsActiveInScene());
      const Rect shown = LettersOf(change);
      const auto list = side == 0 ? Header().team1StatusIconList : Header().team2StatusIconList;
      const auto icons = list->Object().GetAllInChildren<StatusIcon>();
      ASSERT_EQ(icons.size(), statuses);
      for (const auto& icon : icons) EXPECT_TRUE(shown.Intersection(ScreenRectOf(icon->Object())).IsEmpty());
      const Ref<Text> caption = Header().Object().FindChild("Share")->FindChild("Caption")->Get<Text>();
      for (const Ref<Text>& number :
           {Header().gauge[side]->valueText, Header().castleTotalDamageTexts[side], caption}) {
        EXPECT_TRUE(shown.Intersection(LettersOf(number)).IsEmpty()) << number->GetText();
      }
      EXPECT_TRUE(shown.Intersection(ScreenRectOf(Header().backImage->Object())).IsEmpty()) << "the clock";
    }
  }
}

}  // namespace
