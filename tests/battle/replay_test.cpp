/*
 * Feeds server records to the battle player and checks where the figures, their values and the
 * effects stand afterwards. The fixture's helpers build move and action records with harmless
 * defaults, and a test changes only the fields it is about. Whatever concerns the roster is set
 * before Begin, which builds the battle from it. Most tests then call Replay, which plays a turn
 * to its end; those that must look at single frames enter the turn, hand the event over and step
 * by themselves. Board cell (x, y) lies at (x, 0, -y) in the world.
 */
#include "battle/battle_test.h"
#include "battle/presentation/damage_display.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/reboon_icon.h"
#include "battle/rules/job_lib.h"
#include "engine/animation/sprite_animation_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace {

using namespace NetworkData;

class ReplayTest : public BattleTest {
 protected:
  // The warp position starts out equal to the destination, which means no warp. A test makes one
  // by changing either warp coordinate afterwards.
  static Shared<MovePlayer> MoveOf(int id, Position to, int hp = 1000) {
    return MovePlayer{
        .id = id, .hp = hp, .ep = 600, .x = to.x, .y = to.y, .warpPositionX = to.x, .warpPositionY = to.y};
  }
  static Shared<ActionPlayer> ActionOf(int id, std::string action, int hp = 1000) {
    return ActionPlayer{.id = id, .action = std::move(action), .hp = hp, .emotion = 600, .deadlyActivated = true};
  }
  // Takes the damage as a positive number and stores it as a negative change. The striker is the
  // user unless the test puts another id in the record.
  static Shared<ActionPlayer> Strike(std::string action, int target, int damage) {
    auto record = ActionOf(kUser, std::move(action));
    record->attackablePlayers.push_back(AttackablePlayers{.id = target, .changedHp = -damage});
    return record;
  }
  // Only starts the coroutine and does not wait for it, so a test must step past the delays it
  // wants to see the end of.
  void StartPhase(Records<SyncPlayer> records) {
    battle.player->Run(battle.player->IEPhaseStart(std::move(records), nullptr));
  }
  Vec3 PlaceOf(int id) { return Model(id).Object().Position(); }
};

TEST_F(ReplayTest, AGhostSnapsBackWhenTheCountdownEnds) {
  Begin();
  battle.player->ShowPreMove(PreMoveEvent{.playerId = kAlly, .x = 4, .y = 6});
  StepSeconds(1);
  // The ghost is the ally's own model, half transparent and moved to the announced cell, so it has
  // to be put back.
  EXPECT_EQ(PlaceOf(kAlly), Vec3(4, 0, -6));
  EXPECT_EQ(Model(kAlly).avatarImage->color.a, 0.5f);
  battle.player->OnEndCountdown();
  // No frame is stepped in between: the return to the starting cell is immediate.
  EXPECT_EQ(PlaceOf(kAlly), Vec3(2, 0, -6));
}

TEST_F(ReplayTest, MovesBumpsAndWarps) {
  Begin();
  auto hurt = MoveOf(kUser, {1, 3}, 850);
  hurt->damageValue = -150;
  auto bump = MoveOf(kAlly, {3, 6});
  bump->bump = true;
  // A bump wins over both the destination and the warp: the ally ends on its starting cell, and
  // the time below has no glide for it.
  bump->warpPositionX = 9;
  auto warp = MoveOf(kEnemy, {4, 4});
  // The move ends on (4, 4) and the warp then takes the enemy on to (4, 9). Its billboard must be
  // showing again afterwards.
  warp->warpPositionY = 9;

  // Three records, a warp's two glides, and the pauses before and after the closing step.
  EXPECT_NEAR(Replay({hurt, bump, warp}), 0.6 + 1.6 + 3, 0.3);
  EXPECT_EQ(PlaceOf(kUser), Vec3(1, 0, -3));
  EXPECT_EQ(Model(kUser).hp, 850);
  EXPECT_EQ(PlaceOf(kAlly), Vec3(2, 0, -6));
  EXPECT_EQ(PlaceOf(kEnemy), Vec3(4, 0, -9));
  EXPECT_EQ(Model(kEnemy).RealPosition, (Position{4, 9}));
  EXPECT_TRUE(Model(kEnemy).billboardRoot->IsActiveSelf());
}

TEST_F(ReplayTest, OutOfStepTheRestIsSkippedButTheFinalValuesStand) {
  Begin();
  // Raises the server's turn number while the first record is still playing, so the ally's move is
  // never shown. Its final value of 700 is taken over all the same, although the figure stays on
  // its old cell.
  After(link, 0.1f, [] { ++BattleLink::Turns().serverCurrentTurnNumber; });
  Replay({MoveOf(kUser, {2, 5}), MoveOf(kAlly, {4, 6}, 700)});
  EXPECT_TRUE(battle.connectionProblemIcon->IsActiveSelf());
  EXPECT_EQ(PlaceOf(kAlly), Vec3(2, 0, -6));
  EXPECT_EQ(Model(kAlly).hp, 700);

  // A turn that plays in step takes the connection icon down again.
  Replay({Strike("A", kEnemy, 10)});
  EXPECT_FALSE(battle.connectionProblemIcon->IsActiveSelf());
}

// The user has no weapon, buddy or deadly, and two ids are nobody's.
TEST_F(ReplayTest, EveryActionEndsWhateverItsRecordLacks) {
  // Errors that name the unknown id are announced beforehand, since the records below are bound to
  // cause them.
  log.ExpectError("999");
  Begin();
  int hp = 1000;
  for (const char* action : {"A", "RS", "LS", "B", "D", "SP_D", "I", "W", "?"}) {
    auto record = Strike(action, kEnemy, 50);
    record->attackablePlayers.push_back(AttackablePlayers{.id = 999, .changedHp = -1});
    record->attackableGates.push_back(AttackableGates{.id = 999, .changedHp = -1});
    // The stranger comes first in the turn, so the known record after it shows that an unknown
    // striker does not stop the replay. The ally it aims at must keep all of its 1000.
    auto stranger = Strike(action, kAlly, 50);
    stranger->id = 999;
    // Only I, W and ? leave the target alone. The other six actions take 50 each, so the running
    // total goes from 1000 to 700 over the loop.
    const bool hits = std::string_view("IW?").find(action) == std::string_view::npos;
    Replay({stranger, record});
    EXPECT_EQ(Model(kEnemy).hp, hp -= hits ? 50 : 0) << action;
    EXPECT_EQ(Model(kAlly).hp, 1000) << action;
  }
  // Again the unknown id comes first, and the enemy's record behind it must still be applied.
  Replay({MoveOf(999, {1, 1}), MoveOf(kEnemy, {5, 4}, 123)});
  EXPECT_EQ(Model(kEnemy).hp, 123);
}

// The cut-ins, the card and their hits, which are new to the screen, need not be read or rasterised in the frame that
// first shows them: the painter is told of their pictures before the turn's first frame.
TEST_F(ReplayTest, ATurnsCutInsAndCardArePreparedBeforeItsFirstFrame) {
  constexpr int kSlash = 50001;
  constexpr int kBlade = 50101;
  auto& user = *roster[0];
  user.rightSkillWeaponId = 1;
  user.rightSkillWeapon = Master::Weapon{
      .effectRange = "effect_range_1", .useEp = 100, .effectablePositions = {Position{1, 0}}, .assetId = kSlash};
  user.displaySkillCardId = user.skillCardId = 7;
  user.skillCard = Master::CardSkill{.name = "影分身", .jobId = JobLib::AllJob};
  user.displayCardUrl = "http://cards.test/7.png";
  // The card's picture is served by the test's own phone, so its preparation can be followed like
  // that of the other pictures.
  phone.http.Answer("/7.png", support::SolidPng(640, 800));
  roster[1]->deadly = Master::Deadly{.id = 1, .jobId = 1, .assetId = kBlade};
  Begin();

  EnterTurn(kActionTurn);
  // The deadly comes last, after two blows: its pictures are prepared while those are shown.
  auto deadly = Strike("D", kEnemy, 10);
  deadly->id = kAlly;
  auto blow = Strike("A", kUser, 10);
  blow->id = kEnemy;
  auto another = Strike("A", kEnemy, 10);
  another->id = kAlly;
  // Called directly and not through Replay, because the set of prepared pictures has to be copied
  // before a single frame has been stepped.
  battle.player->Action(ActionEvent{.turnNumber = BattleLink::Turns().serverCurrentTurnNumber,
                                    .turn = "A",
                                    .actionPlayers = {Strike("RS", kEnemy, 10), blow, another, deadly}});
  const auto preparedAtOnce = phone.images.prepared;

  // Each picture of a file that they show, while they show.
  std::set<std::string> seen, unprepared, preparedLater;
  // Runs in each frame, on whichever effects are up. Pictures that do not come from a file are
  // passed over. A file picture that is on screen but not yet prepared is a failure, while one
  // that was missing from the first copy counts as prepared later.
  const auto check = [&](const Ref<SpriteAnimationPlayer>& effect) {
    if (!effect) return;
    for (const auto& part : effect->Object().GetAllInChildren<SpriteRenderer>()) {
      const auto* picture = part->sprite.texture ? part->sprite.texture->Picture().get() : nullptr;
      if (!dynamic_cast<const support::FilePicture*>(picture)) continue;
      seen.insert(effect->Object().name);
      if (!phone.images.prepared.contains(picture)) unprepared.insert(effect->Object().name + " " + part->sprite.name);
      if (!preparedAtOnce.contains(picture)) preparedLater.insert(effect->Object().name);
    }
  };
  const auto factory = EffectFactory::Instance();
  StepUntil(
      [&, before = link->phaseRequests] {
        check(factory->fullScreenSpriteAnim);
        check(factory->spriteAnimRoot);
        return link->phaseRequests > before;
      },
      120);
  // Shows that the three effects really came up; otherwise the empty list of unprepared pictures
  // would prove nothing.
  EXPECT_THAT(seen, testing::IsSupersetOf({"card(Clone)", "skill_slash(Clone)", "deadly_blade(Clone)"}));
  EXPECT_THAT(unprepared, testing::IsEmpty());
  EXPECT_THAT(preparedLater, testing::Contains("deadly_blade(Clone)"));
}

TEST_F(ReplayTest, OnlyADeadlyThatWentOffIsReplacedButCellsChangeEitherWay) {
  roster[0]->deadly = Master::Deadly{.id = 1, .jobId = 1};
  Begin();
  auto record = ActionOf(kUser, "D");
  record->deadly = Master::Deadly{.id = 2, .jobId = 2, .effectablePositions = Within(1)};
  record->changeMass.push_back(Master::Panels{.x = 2, .y = 3, .code = "square_normal"});
  // The strike did not go off, so the user keeps deadly 1, yet the rock on (2, 3) must still give
  // way to the plain cell.
  record->deadlyActivated = false;
  Replay({record});
  EXPECT_FALSE(Cell(2, 3).obstacle);
  EXPECT_EQ(Model(kUser).MyDeadlyMaster->id, 1);

  record->deadlyActivated = true;
  Replay({record});
  EXPECT_EQ(Model(kUser).MyDeadlyMaster->id, 2);
  // The range is replaced together with the deadly: it now holds the four cells of the new one.
  EXPECT_EQ(Model(kUser).DeadlyRange.Length(), 4);
}

TEST_F(ReplayTest, AnEagleTakesOffWithOneDeadlyAndLandsWithTheNext) {
  roster[0]->jobId = 23;
  roster[0]->deadly = Master::Deadly{.id = 23, .jobId = 23};
  Begin();
  auto record = ActionOf(kUser, "D");
  record->x = 2;
  record->y = 4;
  // The "eagle" effect on the user itself is what lifts it, to a height of 20 over the record's
  // cell. The next deadly carries no such effect and brings it down on (5, 5).
  record->attackablePlayers.push_back(AttackablePlayers{.statusEffects = {std::string("eagle")}, .id = kUser});
  Replay({record});
  EXPECT_EQ(PlaceOf(kUser), Vec3(2, 20, -4));

  record = Strike("D", kEnemy, 100);
  record->x = record->y = 5;
  Replay({record});
  EXPECT_EQ(PlaceOf(kUser), Vec3(5, 0, -5));
}

TEST_F(ReplayTest, ThePhaseStartRevivesOnlyWithoutRebornAndBearsWhatItDoesNotKnow) {
  Begin();
  Replay({Strike("A", kEnemy, 1000), ActionOf(kEnemy, "W", 0)});
  // The passive keeps the enemy dead even when its name comes in capitals. The later start has the
  // enemy without it, and that one revives.
  StartPhase({SyncPlayer{.id = kEnemy, .x = 8, .y = 4, .passives = {PassiveOf("REBORN")}}});
  StepSeconds(1.2);
  EXPECT_TRUE(Model(kEnemy).IsDead);

  log.ExpectError("999");
  log.ExpectError("moonstruck");
  // The unknown id and the unknown passive stand ahead of the enemy's record, so its revival on
  // (8, 4) shows that neither cuts the phase start short.
  StartPhase({SyncPlayer{.id = 999},
              SyncPlayer{.id = kUser, .gateId = kBlueGate, .passives = {PassiveOf("moonstruck")}, .canUseDeadly = true},
              SyncPlayer{.id = kEnemy, .x = 8, .y = 4}});
  EXPECT_FALSE(Model(kEnemy).IsDead);
  EXPECT_EQ(PlaceOf(kEnemy), Vec3(8, 0, -4));
  EXPECT_EQ(Player::GateId(), kBlueGate);
  // The place and the gate change at once, but the permission for the deadly comes about a second
  // later: not yet here, and given after 1.1 seconds.
  EXPECT_FALSE(Model(kUser).CanUseDeadly);
  StepSeconds(1.1);
  EXPECT_TRUE(Model(kUser).CanUseDeadly);
}

TEST_F(ReplayTest, APhaseStartShowsAClearedParticipantItsEffectOnlyWhenNothingWasRecovered) {
  Begin();
  // Both are cleared, but the ally also has a change of 5 and gets the healing effect in place of
  // the other. The count of one at the end therefore belongs to the user alone.
  StartPhase({SyncPlayer{.id = kUser, .x = 2, .y = 4, .isClear = true},
              SyncPlayer{.id = kAlly, .x = 2, .y = 6, .changedEmotion = 5, .isClear = true}});
  StepSeconds(0.9);
  EXPECT_EQ(support::CopiesShowing("effect_attack_job4"), 0) << "a second after the phase start";
  StepSeconds(0.2);
  EXPECT_EQ(support::CopiesShowing("effect_attack_job4"), 1);
  EXPECT_EQ(support::CopiesShowing(PlayerModel::DEFAULT_HEALING_EFFECT), 1);
}

TEST_F(ReplayTest, AMakenshiTurnsEveryonesNameIntoTheirKiaiAndBack) {
  roster[0]->jobId = JobLib::Makenshi;
  Begin();
  const auto namesShown = [this] {
    // Adds up booleans, so 3 means that every name is showing and 0 that none is.
    int shown = 0;
    for (const int id : {kUser, kAlly, kEnemy}) shown += Model(id).nameLabel->Object().IsActiveSelf();
    return shown;
  };
  ASSERT_EQ(namesShown(), 3);
  Tap("ChangeGaugeStatus");
  EXPECT_EQ(namesShown(), 0);
  EXPECT_TRUE(Model(kEnemy).emotionalLabel->Object().IsActiveSelf());
  Tap("ChangeGaugeStatus");
  EXPECT_EQ(namesShown(), 3);
}

TEST_F(ReplayTest, AMovesDamagesAreReadOutAThirdOfASecondApartAndADodgeAlone) {
  Begin();
  // The seconds into the replay at which each read-out on the enemy came up.
  const auto readOuts = [this](Shared<MovePlayer> record) {
    std::vector<double> seen;
    std::vector<Ref<DamageDisplay>> known;
    const double start = Time::Now();
    EnterTurn(kMoveTurn);
    battle.player->Move(MoveEvent{
        .turnNumber = BattleLink::Turns().serverCurrentTurnNumber, .turn = "M", .movePlayers = {std::move(record)}});
    for (const int before = link->phaseRequests; link->phaseRequests == before; Step()) {
      for (const auto& display : Model(kEnemy).Object().GetAllInChildren<DamageDisplay>()) {
        if (std::ranges::count(known, display) > 0) continue;
        known.push_back(display);
        seen.push_back(Time::Now() - start);
      }
    }
    return seen;
  };
  auto hurt = MoveOf(kEnemy, {3, 4});
  hurt->damageValue = -20;
  hurt->flameDamage = -5;
  hurt->lacerationDamage = -3;
  // Three kinds of damage make three read-outs, 0.3 seconds apart. Times are only as fine as a
  // frame, hence the tolerance.
  const auto times = readOuts(hurt);
  ASSERT_EQ(times.size(), 3u);
  EXPECT_NEAR(times[1] - times[0], 0.3, 0.05);
  EXPECT_NEAR(times[2] - times[1], 0.3, 0.05);

  EXPECT_TRUE(readOuts(MoveOf(kEnemy, {3, 4})).empty());
  auto dodged = MoveOf(kEnemy, {3, 4});
  dodged->isForesight = true;
  EXPECT_EQ(readOuts(dodged).size(), 1u);
}

TEST_F(ReplayTest, AnEnemyWhoseCrownSkillCountersTheUsersJobIsMarked) {
  Master::CrownSkillJobSKill counter;
  counter.jobId = 1;  // The user's job.
  Master::CrownSkillJobSKill other;
  other.jobId = 2;
  // The mark needs both an enemy and a skill against the user's job. The ally has the skill but is
  // on the user's side, and 202 has one against job 2 only.
  roster[2]->crownSkillJobSkills = {counter};
  roster[1]->crownSkillJobSkills = {counter};  // An ally is no enemy.
  auto bystander = Fighter(202, {8, 8});
  bystander->crownSkillJobSkills = {other};
  roster.push_back(bystander);
  Begin();
  EXPECT_TRUE(Model(kEnemy).crownSkillEffect->IsActiveSelf());
  EXPECT_FALSE(Model(kAlly).crownSkillEffect->IsActiveSelf());
  EXPECT_FALSE(Model(202).crownSkillEffect->IsActiveSelf());
}

TEST_F(ReplayTest, AnOraclesDeadlyBringsItsGroupsFallenCloserToRebirthButNotOtherOracles) {
  roster[0]->jobId = JobLib::Oracle;
  roster[0]->deadly = Master::Deadly{.id = 41, .jobId = JobLib::Oracle};
  roster.push_back(Fighter(103, {2, 8}, JobLib::Oracle));
  Begin();
  const auto waiting = [](int id) { return SyncPlayer{.id = id, .passives = {PassiveOf("reborn", 3)}}; };
  HeaderPresenter& header = *MenuManager::Instance()->HeaderMenu;
  header.SetReboonList({waiting(kAlly), waiting(103), waiting(kEnemy)});
  const auto turnsOf = [&header](int group, int id) {
    return header.GetRebornIconListByGroupId(group)->reboonIcons.at(id)->turn_text->GetText();
  };
  Replay({Strike("D", kEnemy, 10)});
  // The fallen ally goes from 3 turns to 1. The other oracle of the group and the enemy stay at 3,
  // so the change comes from the deadly and not from a turn passing.
  EXPECT_EQ(turnsOf(1, kAlly), "x1");
  EXPECT_EQ(turnsOf(1, 103), "x3");
  EXPECT_EQ(turnsOf(2, kEnemy), "x3");
}

}  // namespace
