#include <algorithm>
#include <limits>

#include "battle/battle_test.h"
#include "battle/presentation/auras.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/damage_display.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/legible_name.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/presentation/plate_gives_way.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/job_lib.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/config/vexa_settings.h"

using NetworkData::AttackablePlayers;

namespace {

class ParticipantTest : public BattleTest {
 protected:
  PlayerModel& User() const { return Model(kUser); }

  // Plays one hit on the user to its end, and gives the seconds that took.
  double Suffer(AttackablePlayers hit) {
    hit.id = kUser;
    bool ended = false;
    const double start = Time::Now();
    battle.player->Run(User().ShowEffectOnAttackablePlayer({}, hit, "effect_hit", [&] { ended = true; }, 0));
    StepUntil([&] { return ended; });
    return Time::Now() - start;
  }
  void Play(Sequence sequence) {
    const auto running = battle.player->Run(std::move(sequence));
    StepUntil([&] { return !running.IsRunning(); });
  }

  static std::string PanelHp() { return PlayerInfoPresenter::Instance()->HPGauge->valueText->GetText(); }
  static std::string PanelKiai() { return PlayerInfoPresenter::Instance()->KiaiGauge->valueText->GetText(); }
  bool IsSeen() const { return User().avatarImage->Object().IsActiveInScene() && User().avatarImage->color.a == 1; }

  // The superior job's aura that stands while it may strike hard, and the one of its special deadly.
  Ref<AuraEffectController> StandingAura(int id) const {
    return Model(id).Object().GetInChildren<AuraEffectController>(Search::IncludeHidden);
  }
  Ref<DeadlyAura> SpecialAura(int id) const {
    for (const auto& aura : Model(id).Object().GetAllInChildren<DeadlyAura>(Search::IncludeHidden)) {
      if (aura->Object().name == "SpecialDeadlyEffect") return aura;
    }
    return nullptr;
  }
  static bool IsLit(const Ref<Component>& aura) { return aura->Object().IsActiveSelf(); }

  // Lines of 17 pixels are 8.5 at half the size, about the least at which kanji with an outline are read.
  static constexpr float kReadableAtFullSize = 17;
  // Where a rectangle in an object's space is seen on the screen, and a label's letters.
  static Rect OnScreen(const SceneObject& object, const Rect& area) {
    const auto seen = [&](Vec2 corner) {
      const Vec3 point = Camera::Main()->WorldToScreen(object.ToWorld({corner.x, corner.y, 0}));
      return Vec2(point.x, point.y);
    };
    return Rect::Between(seen(area.Min()), seen(area.Max()));
  }
  static Rect OnScreen(const Text& text) { return OnScreen(text.Object(), text.LetterArea()); }
  // The highest order in which the main camera draws anything of that object.
  static int HighestOrder(SceneObject& object) {
    int highest = std::numeric_limits<int>::min();
    for (const auto& sprite : object.GetAllInChildren<SpriteRenderer>(Search::IncludeHidden)) {
      highest = std::max(highest, sprite->sortOrder);
    }
    if (const auto canvas = object.GetInParents<engine::Canvas>()) highest = std::max(highest, canvas->sortOrder);
    return highest;
  }
};

TEST_F(ParticipantTest, TheGroupsFaceEachOtherUnderTheirNames) {
  roster[0]->name = "武🐯者";
  Begin();
  EXPECT_EQ(User().nameLabel->GetText(), "武者");
  EXPECT_EQ(PlayerInfoPresenter::Instance()->Name->GetText(), "武者");
  EXPECT_EQ(User().avatarRoot->LocalScale().x, -1);
  EXPECT_EQ(Model(kEnemy).avatarRoot->LocalScale().x, 1);
  EXPECT_EQ(User().healthBarFore->sprite, User().BlueGauge);
  EXPECT_EQ(Model(kEnemy).shadowSprite->color, colors::kRed);
}

// What a unit says is read whole: its bubble stands clear of its own name on two lines, and over every plate, name
// and crystal of the units behind it.
TEST_F(ParticipantTest, ABubbleStandsOverItsOwnNameAndOverThePlatesBehind) {
  roster[0]->name = "赤鬼の直政";
  Begin();
  const Text& name = *User().nameLabel;
  const Rect letters = name.LetterArea();
  ASSERT_GT(letters.height, 0);
  const float nameTop = name.Object().ToWorld({letters.Center().x, letters.Max().y, 0}).y;
  EXPECT_GE(User().chatText->Object().Position().y, nameTop);

  const int bubble = User().chatText->Object().GetInChildren<engine::Canvas>(Search::IncludeHidden)->sortOrder;
  EXPECT_GT(bubble, name.Object().GetInParents<engine::Canvas>()->sortOrder);
  EXPECT_GT(bubble, HighestOrder(*User().BlueCrystal));
}

// At the field's edge a long line slides onto the screen, and its tail still points at the speaker.
TEST_F(ParticipantTest, ABubbleAtTheEdgeOfTheFieldStaysOnTheScreen) {
  roster[0]->x = 0;
  Begin();
  User().ShowChat("右の敵を先に叩こう、城は後回しで", 1);
  Step(3);
  SceneObject& balloon = *User().chatText->chatBubble;
  const Rect bubble = OnScreen(balloon, balloon.LocalRect());
  EXPECT_GE(bubble.x, 0);
  EXPECT_LE(bubble.Max().x, ScreenSize().x);

  SceneObject& tail = *balloon.FindChild("Tail");
  const float speaker = Camera::Main()->WorldToScreen(User().Object().Position()).x;
  EXPECT_NEAR(OnScreen(tail, tail.LocalRect()).Center().x, speaker, 6);
}

// Over the whole field a name is still read at half the screen's pixels, also on two lines and however it has grown.
// Beside a neighbour, or one row behind it, it stands clear of the neighbour's name and over its crystal and bars.
TEST_F(ParticipantTest, NamesAreLargeAndClearOfTheirNeighbours) {
  roster[0]->name = "赤鬼の直政";  // (2, 4)
  roster[1]->name = "白雪";
  roster[1]->y = 5;                // Just in front of the user.
  roster[2]->name = "鞍馬の天翔";  // (3, 4), beside the user.
  Begin();
  const Rect twoLines = OnScreen(*User().nameLabel);
  const Rect inFront = OnScreen(*Model(kAlly).nameLabel);
  const Rect beside = OnScreen(*Model(kEnemy).nameLabel);

  EXPECT_GE(inFront.height, kReadableAtFullSize);
  const auto ownHeight = [](PlayerModel& model) {
    return model.nameLabel->Object().Get<LegibleName>()->Letters().height;
  };
  EXPECT_GE(ownHeight(User()), 1.8f * ownHeight(Model(kAlly))) << "two lines";
  EXPECT_LT(inFront.Max().y, twoLines.Min().y);
  EXPECT_GE(beside.x - twoLines.Max().x, LegibleNames::kLeastSpace - 0.5f) << "read as two names";
  const auto figure = [](PlayerModel& model) { return Camera::Main()->WorldToScreen(model.Object().Position()).x; };
  EXPECT_NEAR(twoLines.Center().x, figure(User()), LegibleNames::kMostSpread);
  EXPECT_NEAR(beside.Center().x, figure(Model(kEnemy)), LegibleNames::kMostSpread);
  const auto plate = [](const Ref<Image>& part) { return OnScreen(part->Object(), part->Object().LocalRect()); };
  EXPECT_TRUE(plate(User().healthBarFore).Intersection(plate(Model(kEnemy).jobicon->icon)).IsEmpty());

  const int names = User().nameLabel->Object().GetInParents<engine::Canvas>()->sortOrder;
  for (SceneObject* below :
       {&*Model(kAlly).RedCrystal, &*Model(kAlly).BlueCrystal, &Model(kAlly).healthBarFore->Object()}) {
    EXPECT_LT(HighestOrder(*below), names) << below->name;
  }
}

// Close up, where one figure stands over another's cell, as in a lunge, their names cover each other: the one further
// up the screen gives way, its plate faint, and the user's own never does. Names that keep apart stay whole.
TEST_F(ParticipantTest, OfTwoNamesThatCoverEachOtherOneGivesWay) {
  roster[0]->name = "赤鬼の直政";  // (2, 4)
  roster[2]->name = "鞍馬の天翔";  // (3, 4)
  Begin();
  VexaMainCam::Instance()->ZoomTo({battle.stage->GetPanel(2, 4)});
  const auto isFaint = [](PlayerModel& model) {
    return model.billboardRoot->Get<PlateGivesWay>()->groups.front()->alpha < 1;
  };
  struct Case {
    Position cell;           // The ally's.
    bool user, ally, enemy;  // Whether each gives way.
  };
  const Case cases[] = {{{2, 4}, false, true, false}, {{3, 5}, false, false, false}, {{3, 4}, false, false, true}};
  for (const Case& each : cases) {
    Model(kAlly).Object().SetPosition(Cell(each.cell.x, each.cell.y).Object().Position());
    StepSeconds(1);
    const std::string at = fmt::format("with the ally at ({}, {})", each.cell.x, each.cell.y);
    EXPECT_EQ(isFaint(User()), each.user) << at;
    EXPECT_EQ(isFaint(Model(kAlly)), each.ally) << at;
    EXPECT_EQ(isFaint(Model(kEnemy)), each.enemy) << at;
  }
}

// A name of one word, as the guide's, is read as large as a name on lines of three; a longer one is set smaller to
// keep within its box, and so grows close up, where the names of their own size do not.
TEST_F(ParticipantTest, ANameOfOneWordIsReadAsLargeAsTheOthers) {
  roster[0]->name = "鬼童丸";      // (2, 4)
  roster[1]->name = "クロヴァネ";  // (2, 6)
  roster[2]->name = "クロヴァネクロヴァ";
  roster[2]->x = 5;
  Begin();
  const Text& guide = *Model(kAlly).nameLabel;
  EXPECT_EQ(guide.FittedSize(), guide.Style().size);
  VexaMainCam::Instance()->ZoomTo({battle.stage->GetPanel(2, 4), battle.stage->GetPanel(5, 4)});
  StepSeconds(2);
  const auto growth = [](PlayerModel& model) { return model.nameLabel->Object().Get<LegibleName>()->Growth(); };
  ASSERT_EQ(growth(User()), 1) << "close up";
  EXPECT_GT(growth(Model(kEnemy)), 1);
}

// A name too long for a line over its cell goes on two between its words, the longer line as short as it can be;
// one with no place between words stays whole.
TEST(NameOnLines, BreaksBetweenWordsOrNotAtAll) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"白雪", "白雪"},
      {"武者の", "武者の"},
      {"槍の又兵衛", "槍の\n又兵衛"},
      {"鉄砲の権六", "鉄砲の\n権六"},
      {"雷の小鈴", "雷の\n小鈴"},
      {"伊達の独眼の竜", "伊達の\n独眼の竜"},
      {"北の国の若武者", "北の国の\n若武者"},
      {"Oda Nobunaga", "Oda\nNobunaga"},
      {"織田　信長", "織田\n信長"},
      {"クロヴァネ", "クロヴァネ"},
      {"のぶなが", "のぶなが"},
      {"ながの", "ながの"},
      {"太郎の", "太郎の"},
      {"山田太郎の", "山田太郎の"},
  };
  for (const auto& [name, lines] : cases) EXPECT_EQ(NameOnLines(name), lines) << name;
}

// The mark of a crown skill, all the way up and down its sway, covers no letter of its own name, on one line or two,
// and is drawn over every name, the user's own too.
TEST_F(ParticipantTest, TheCrownMarkCoversNoLetterOfItsName) {
  roster[0]->name = "赤鬼の直政";
  roster[2]->name = "白雪";
  Begin();
  for (const int id : {kUser, kEnemy}) {
    PlayerModel& model = Model(id);
    model.ShowEffectCrownSkillJobSkill();
    const auto crown = model.crownSkillEffect->GetAllInChildren<SpriteRenderer>().back();
    const Rect letters = OnScreen(*model.nameLabel);
    for (int frame = 0; frame < 45; ++frame) {
      Step();
      const Rect mark = OnScreen(crown->Object(), crown->Bounds());
      ASSERT_TRUE(mark.Intersection(letters).IsEmpty()) << id << " at frame " << frame;
    }
    EXPECT_GT(HighestOrder(*model.crownSkillEffect),
              User().nameLabel->Object().GetInParents<engine::Canvas>()->sortOrder);
  }
}

// Close up, where the plates of neighbours meet, the user's own plate and name are drawn over every other.
TEST_F(ParticipantTest, TheUsersOwnPlateAndNameLieOverTheOthers) {
  Begin();
  const auto order = [](const SceneObject& part) { return part.GetInParents<engine::Canvas>()->sortOrder; };
  const int ownPlate = order(User().healthBarFore->Object());
  const int ownName = order(User().nameLabel->Object());
  EXPECT_GT(ownName, ownPlate);
  for (const int other : {kAlly, kEnemy}) {
    EXPECT_GT(ownPlate, order(Model(other).nameLabel->Object())) << other;
    EXPECT_GT(ownPlate, order(Model(other).healthBarFore->Object())) << other;
  }
}

// A name that slides in at the screen's edge takes its neighbour's along rather than cover it.
TEST_F(ParticipantTest, ANameSlidingInAtTheEdgeStaysApartFromItsNeighbour) {
  roster[0]->name = "槍の又兵衛";
  roster[0]->x = 9;
  roster[2]->name = "赤鬼の直政";
  roster[2]->x = 10;
  Begin();
  PanelList nearTheEdge;
  for (int x = 5; x <= 9; ++x) nearTheEdge.push_back(battle.stage->GetPanel(x, 4));
  VexaMainCam::Instance()->ZoomTo(nearTheEdge);
  StepSeconds(2);
  const Rect user = OnScreen(*User().nameLabel);
  const Rect atTheEdge = OnScreen(*Model(kEnemy).nameLabel);
  EXPECT_LE(atTheEdge.Max().x, ScreenSize().x);
  EXPECT_GE(atTheEdge.x - user.Max().x, LegibleNames::kLeastSpace - 0.5f);
}

// Far off, a name with room about it grows until its letters are read on a small screen too, and its bubble stands on
// it still; close up it keeps its own size.
TEST_F(ParticipantTest, AFarOffNameWithRoomGrowsAndCloseUpKeepsItsSize) {
  roster[0]->name = "赤鬼の直政";
  roster[1]->x = 6;
  roster[1]->y = 8;
  roster[2]->x = 8;
  Begin();
  const LegibleName& name = *User().nameLabel->Object().Get<LegibleName>();
  const float ownLetter = name.LetterHeight();
  ASSERT_LT(ownLetter, LegibleNames::kLeastLetterHeight) << "the whole field is seen";
  EXPECT_GT(name.Growth(), 1);
  EXPECT_NEAR(ownLetter * name.Growth(),
              std::min(LegibleNames::kLeastLetterHeight, ownLetter * LegibleNames::kMostGrowth), 0.5f);
  const Rect letters = OnScreen(*User().nameLabel);
  EXPECT_NEAR(letters.Min().y, name.Foot().y, 8) << "it grows up from its bottom line";
  const float bubble = Camera::Main()->WorldToScreen(User().chatText->Object().Position()).y;
  EXPECT_GE(bubble, letters.Max().y);

  VexaMainCam::Instance()->ZoomTo(User().GetMovablePanels());
  StepSeconds(2);
  ASSERT_GE(name.LetterHeight(), LegibleNames::kLeastLetterHeight);
  EXPECT_EQ(name.Growth(), 1);
  EXPECT_EQ(User().nameLabel->Object().LocalScale(), Vec3(1));
}

// A figure at the screen's edge keeps its whole name over it: the name slides in, and goes home once there is room.
TEST_F(ParticipantTest, ANameAtTheScreensEdgeSlidesInWhole) {
  roster[2]->name = "クロヴァネ";
  roster[2]->x = 10;
  Begin();
  const auto figure = [this] { return Camera::Main()->WorldToScreen(Model(kEnemy).Object().Position()).x; };
  const Rect home = OnScreen(*Model(kEnemy).nameLabel);
  EXPECT_NEAR(home.Center().x, figure(), 1);
  PanelList nearTheEdge;
  for (int x = 5; x <= 9; ++x) nearTheEdge.push_back(battle.stage->GetPanel(x, 4));
  VexaMainCam::Instance()->ZoomTo(nearTheEdge);
  StepSeconds(2);
  const Rect shown = OnScreen(*Model(kEnemy).nameLabel);
  ASSERT_GT(figure() + shown.width / 2, ScreenSize().x) << "the name would cross the edge";
  ASSERT_LT(figure(), ScreenSize().x);
  EXPECT_LE(shown.Max().x, ScreenSize().x);
  EXPECT_LT(shown.x, figure());

  VexaMainCam::Instance()->ZoomTo(User().GetMovablePanels());
  StepSeconds(2);
  EXPECT_NEAR(OnScreen(*Model(kEnemy).nameLabel).Center().x, figure(), 1);
}

// A figure just past the screen's edge, whose name would still be partly seen there, gets the name whole on the screen.
TEST_F(ParticipantTest, ANamePartlySeenPastTheEdgeSlidesInWhole) {
  roster[2]->name = "クロヴァネ";
  roster[2]->x = 10;
  Begin();
  const auto figure = [this] { return Camera::Main()->WorldToScreen(Model(kEnemy).Object().Position()).x; };
  PanelList nearTheEdge;
  for (int x = 5; x <= 9; ++x) nearTheEdge.push_back(battle.stage->GetPanel(x, 4));
  VexaMainCam::Instance()->ZoomTo(nearTheEdge);
  StepSeconds(2);
  const float halfName = OnScreen(*Model(kEnemy).nameLabel).width / 2;
  const Vec3 look = VexaMainCam::Instance()->LookPoint;
  for (float aside = 0; aside < 2 && figure() < ScreenSize().x + halfName / 2; aside += 0.05f) {
    VexaMainCam::Instance()->ZoomTo(look - Vec3(aside, 0, 0), 0);
    StepSeconds(0.5f);
  }
  ASSERT_GT(figure(), ScreenSize().x);
  ASSERT_LT(figure() - halfName, ScreenSize().x) << "part of the name would be seen";
  const Rect shown = OnScreen(*Model(kEnemy).nameLabel);
  EXPECT_LE(shown.Max().x, ScreenSize().x);
  EXPECT_GE(shown.x, 0);
}

TEST_F(ParticipantTest, SkillsAndDeadliesAskForTheirEp) {
  roster[0]->jobId = JobLib::Nirenza;
  roster[0]->maxEmotion = 1001;
  roster[0]->canDeadly = true;
  roster[0]->rightSkillWeaponId = roster[0]->leftSkillWeaponId = 1;
  roster[0]->rightSkillWeapon = roster[0]->leftSkillWeapon = Master::Weapon{.jobId = JobLib::Bushi, .useEp = 300};
  Begin();
  EXPECT_FALSE(User().canUseDeadly());
  for (const auto [deadly, least] : {std::pair(42, 333), {63, 500}, {53, 500}}) {
    User().MyDeadlyMaster = Master::Deadly{.id = deadly};
    User().SetEp(least);
    EXPECT_TRUE(User().canUseDeadly()) << deadly;
    User().SetEp(least - 1);
    EXPECT_FALSE(User().canUseDeadly()) << deadly;
  }

  User().SetEp(299);
  EXPECT_FALSE(User().CanUseRightSkill() || User().CanUseLeftSkill());
  User().SetStatus({PassiveOf("emotion_cost_zero")});
  EXPECT_TRUE(User().CanUseRightSkill() && User().CanUseLeftSkill());
  User().MyLeftWeaponMaster->jobId = JobLib::Lancer;
  EXPECT_FALSE(User().CanUseLeftSkill());
}

TEST_F(ParticipantTest, OnlyTheUsersGroupHasActionPoints) {
  Begin();
  User().SetActionPoint(Model(kEnemy), 300);
  Model(kEnemy).SetActionPoint(Model(kAlly), 1200);
  EXPECT_EQ(battle.player->Group1ActionPoint, 1000);
  EXPECT_EQ(battle.player->Group2ActionPoint, 0);
  EXPECT_EQ(MainUICanvas::Instance()->ActionPointBarFillGauge->text->GetText(), "1000/1000");
}

TEST_F(ParticipantTest, ALungeGoesHalfWayToTheNearestAndComesBack) {
  log.ExpectError("999");
  Begin();
  PlayerModel& enemy = Model(kEnemy);
  EXPECT_EQ(enemy.AttackAnim(Records<AttackablePlayers>{AttackablePlayers{.id = kEnemy}, AttackablePlayers{.id = 999}})
                .intime,
            0);

  const auto times =
      enemy.AttackAnim(Records<AttackablePlayers>{AttackablePlayers{.id = kAlly}, AttackablePlayers{.id = kUser}});
  float nearest = 3;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    nearest = std::min(nearest, enemy.Object().Position().x);
  }
  EXPECT_FLOAT_EQ(times.intime, 0.3f);
  EXPECT_NEAR(nearest, 2.5f, 0.15f);
  EXPECT_EQ(enemy.Object().Position(), Vec3(3, 0, -4));
}

TEST_F(ParticipantTest, AGhostLeavesTheCellAloneAndSnapsBack) {
  Begin();
  User().ChangePosition(4, 4, 0, true, 0.8f, false);
  StepSeconds(0.5);
  EXPECT_EQ(User().Position(), (Position{2, 4}));
  EXPECT_FALSE(IsSeen());
  User().ResetToRealPosition();
  StepSeconds(1);
  EXPECT_EQ(User().Object().Position(), Vec3(2, 0, -4));
  EXPECT_TRUE(IsSeen());
}

TEST_F(ParticipantTest, EachChangeOfAHitCountsOnce) {
  Begin();
  Suffer({.changedHp = -400, .changedEp = -300});
  Suffer({.changedHp = -350, .changedEp = 100});
  EXPECT_EQ(User().hp, 250);
  EXPECT_EQ(User().emotion, 400);
  Suffer({.changedHp = 50, .changedEp = -100});
  EXPECT_EQ(User().hp, 300);
  EXPECT_EQ(PanelHp(), "300/1000");
  EXPECT_EQ(PanelKiai(), "300/600");
}

TEST_F(ParticipantTest, AHitWaitsForEachLabelOfItsReadOut) {
  Begin();
  const double plain = Suffer({.changedHp = -1});
  EXPECT_NEAR(plain, 0.3 + 0.35 + 0.5, 0.1);
  EXPECT_NEAR(Suffer({.isForesight = true}) - plain, 0.35, 0.04);
  EXPECT_NEAR(Suffer({.isCritical = true, .combo = 2, .changedHp = -1, .changedEp = -1}) - plain, 1.05, 0.04);
}

TEST_F(ParticipantTest, PassiveRecoveryIsReadOutAlone) {
  Begin();
  Suffer({.changedHp = -100, .passiveRecoverValue = 50, .maxPlusHp = 200, .changedPlusHp = 200});
  const auto number = User().Object().GetAllInChildren<DamageDisplay>().back()->hpDmgValueText;
  EXPECT_EQ(number->GetText(), "50");
  EXPECT_EQ(number->color, VexaSettings::Instance()->damageDisplayColor.hpRecovery);
  EXPECT_EQ(PanelHp(), "950/1000");
}

TEST_F(ParticipantTest, ALethalHitMayBeSurvivedOrLeftToTheSync) {
  Begin();
  Suffer({.statusEffects = {"survive"}, .changedHp = -1000});
  EXPECT_EQ(User().hp, 1);
  EXPECT_EQ(PanelHp(), "1/1000");
  Suffer({.isUsingKamikaze = true, .changedHp = -5});
  EXPECT_EQ(User().hp, 0);
  EXPECT_FALSE(User().IsDead);
  EXPECT_TRUE(IsSeen());
}

TEST_F(ParticipantTest, TheDeadFadeTakeNoStatusAndReturnAsTheyEntered) {
  roster[0]->jobId = JobLib::Makenshi;
  roster[0]->canDeadly = true;
  roster[0]->deadly = Master::Deadly{.id = 62};
  Begin();
  User().MyDeadlyMaster = Master::Deadly{.id = 23};
  Suffer({.statusEffects = {"eagle"}, .changedHp = -1000});
  EXPECT_TRUE(User().IsDead);
  EXPECT_FALSE(User().billboardRoot->IsActiveSelf() || User().IsEagle);
  EXPECT_EQ(User().avatarImage->color.a, 0);
  Suffer({.changedHp = 300});
  EXPECT_EQ(User().hp, 0);

  EXPECT_FALSE(StandingAura(kUser)->Object().IsActiveInScene());

  User().Respawn(2, 8);
  StepSeconds(1.2);
  EXPECT_TRUE(IsSeen());
  EXPECT_TRUE(StandingAura(kUser)->Object().IsActiveInScene()) << "its deadly may be used";
  EXPECT_EQ(User().Object().Position(), Vec3(2, 0, -8));
  EXPECT_EQ(User().MyDeadlyMaster->id, 62);
  EXPECT_EQ(PanelHp(), "1000/1000");
}

TEST_F(ParticipantTest, AReturnDuringTheFadeIsNotUndone) {
  Begin();
  battle.player->Run(User().Die());
  StepSeconds(0.5);
  User().Respawn(2, 4);
  StepSeconds(2);
  EXPECT_TRUE(IsSeen());
}

TEST_F(ParticipantTest, TheHpNumberStaysHiddenWhilePlusHpLasts) {
  Begin();
  PlayerInfoPresenter::Instance()->ChangePlusHpBarStatus(true, 200, 200);
  Suffer({.changedHp = -10, .maxPlusHp = 200, .plusHp = 80, .changedPlusHp = 120});
  EXPECT_TRUE(Sees("80/200"));
  EXPECT_FALSE(Sees("990/1000"));
  Suffer({.maxPlusHp = 200, .changedPlusHp = 80});
  EXPECT_FALSE(Sees("/200"));
  EXPECT_TRUE(Sees("990/1000"));
}

TEST_F(ParticipantTest, PassivesChangeTheLookAndAnUnknownOneIsSkipped) {
  log.ExpectError("'sleepy' is not a member of the PassiveType enumeration.");
  Begin();
  Suffer({.statusEffects = {"sleepy", "fireSupport", "foresight", "eagle"}});
  User().ChangePosition(3, 7, 0, false, 0.1f, true);
  StepSeconds(0.5);
  EXPECT_GT(User().avatarImage->shineLocation, 0);
  EXPECT_EQ(User().iconLists->Object().GetAllInChildren<StatusIcon>().size(), 2);
  EXPECT_NEAR(User().rootAvatarObj->Position().y, 0, 1);
  EXPECT_TRUE(User().rootAvatarObj->IsActiveInScene());
  EXPECT_NEAR(User().avatarNameLabel->Object().Position().y, 0, 1);

  Suffer({.unsetStatusEffects = {"foresight", "eagle"}});
  User().StopFireSupportEffect();
  Step(2);
  EXPECT_FALSE(User().rootAvatarObj->IsActiveInScene());
  EXPECT_FALSE(User().iconLists->Object().GetInChildren<StatusIcon>());
  EXPECT_EQ(User().avatarImage->shineWidth, 0);
}

TEST_F(ParticipantTest, EachBuddyBlastShowsItsOwnPictures) {
  for (const auto& fighter : roster) fighter->buddy = NetworkData::Buddy{.buddyUrl = fighter->avatarUrl + "?buddy"};
  Begin();
  const auto picturesOf = [this](int id) {
    Play(Model(id).ShowBuddyBlast(battle.connectionProblemIcon));
    const auto hud = MainUICanvas::Instance();
    return std::pair(hud->BuddyBlast_avatarImage->sprite.texture, hud->BuddyBlast_buddyImage->sprite.texture);
  };
  const auto first = picturesOf(kUser);
  EXPECT_NE(picturesOf(kAlly).second, first.second);
  EXPECT_EQ(picturesOf(kUser), first);
}

TEST_F(ParticipantTest, ASkillWithoutItsRecordsStillCostsButNotOutOfStep) {
  Begin();
  const int requests = phone.http.Count();
  Play(User().ShowSkill(battle.connectionProblemIcon, -150, false, 0));
  EXPECT_EQ(phone.http.Count(), requests) << "a card without an address is not fetched";
  Play(User().ShowDeadly(battle.connectionProblemIcon, -50, true, false, false, false));
  EXPECT_EQ(PanelKiai(), "400/600");

  ++BattleLink::Turns().serverCurrentTurnNumber;
  Play(User().ShowSkill(battle.connectionProblemIcon, -150, true, 0));
  EXPECT_TRUE(battle.connectionProblemIcon->IsActiveSelf());
  EXPECT_EQ(User().emotion, 400);
}

TEST_F(ParticipantTest, AHitWithoutARecordStillCallsBack) {
  log.ExpectError("Exception");
  Begin();
  bool ended = false;
  Play(User().ShowEffectOnAttackablePlayer({}, nullptr, "effect_hit", [&] { ended = true; }, 0));
  EXPECT_TRUE(ended);
}

// Half the kiai, rounded down, lights the standing aura of a druid; a tokenshi's waits for a throw to begin and end.
TEST_F(ParticipantTest, SomeStandingAurasFollowTheKiai) {
  roster[0]->jobId = JobLib::Druid;
  roster[0]->maxEmotion = 999;
  roster[1]->jobId = JobLib::Tokenshi;
  Begin();
  User().SetEp(499);
  Step();
  EXPECT_TRUE(IsLit(StandingAura(kUser)));
  User().SetEp(498);
  StepSeconds(3.5);
  EXPECT_FALSE(IsLit(StandingAura(kUser)));

  PlayerModel& tokenshi = Model(kAlly);
  tokenshi.IsThrow = true;
  Step();
  EXPECT_FALSE(IsLit(StandingAura(kAlly)));
  tokenshi.IsThrow = false;
  Step();
  EXPECT_TRUE(IsLit(StandingAura(kAlly)));
}

TEST_F(ParticipantTest, AFullKetsujinGaugeLightsItsSpecialAura) {
  roster[0]->jobId = JobLib::Ketsujin;
  roster[1]->jobId = JobLib::Kengo;
  Begin();
  Model(kAlly).SetKetsujinValue(150);
  EXPECT_EQ(Model(kAlly).KetsujinValue, 0) << "without the gauge nothing is kept";

  StandingAura(kUser)->FadeParticleSystem(true);
  User().SetKetsujinValue(150);
  EXPECT_EQ(User().KetsujinValue, 100);
  EXPECT_TRUE(IsLit(SpecialAura(kUser)));
  StepSeconds(3.5);
  EXPECT_FALSE(IsLit(StandingAura(kUser)));

  User().SetKetsujinValue(99);
  EXPECT_FALSE(IsLit(SpecialAura(kUser)));
  EXPECT_TRUE(IsLit(StandingAura(kUser)));
}

// A deadly that cost nothing puts the standing aura out, unless the aura follows the kiai or the other deadly is left.
TEST_F(ParticipantTest, AFreeDeadlyPutsOutTheStandingAuraOfMostJobs) {
  roster = {Fighter(kUser, {2, 4}, JobLib::Kengo), Fighter(kAlly, {2, 6}, JobLib::Druid),
            Fighter(kEnemy, {3, 4}, JobLib::DragonAir)};
  Begin();
  struct Case {
    int id;
    bool isSpecial, couldUseDeadly, couldUseSuperDeadly, staysLit;
  };
  const Case cases[] = {{kUser, false, true, true, false},
                        {kAlly, false, false, false, true},
                        {kEnemy, false, false, true, true},
                        {kEnemy, true, true, false, true},
                        {kEnemy, true, false, true, false}};
  for (const Case& step : cases) {
    SCOPED_TRACE(step.id);
    StandingAura(step.id)->FadeParticleSystem(true);
    Play(Model(step.id).ShowDeadly(battle.connectionProblemIcon, 0, step.isSpecial, false, step.couldUseDeadly,
                                   step.couldUseSuperDeadly));
    StepSeconds(3.5);
    EXPECT_EQ(IsLit(StandingAura(step.id)), step.staysLit);
  }
}

// The status aura's picture may be missing, and job 62 may be told of a buff that it has no picture of.
TEST_F(ParticipantTest, AMissingAuraTakesNothingElseAway) {
  roster[0]->jobId = JobLib::Makenshi;
  Begin();
  std::vector<Shared<Response::AssetBundleInfo>> entries = *Response::AssetBundleMaster::master();
  std::erase_if(entries, [](const auto& entry) { return entry->asset == "effect_status"; });
  Response::AssetBundleMaster::Init(entries);
  Suffer({.statusEffects = {"foresight", "regen"}});
  EXPECT_TRUE(log.Has("Could not find asset info, bundle name = effect_status"));
  EXPECT_EQ(User().iconLists->Object().GetAllInChildren<StatusIcon>().size(), 2);

  User().SelectMakenshiAura(7);
  EXPECT_FALSE(IsLit(SpecialAura(kUser)));
  User().SelectMakenshiAura(2);
  EXPECT_TRUE(IsLit(SpecialAura(kUser)));
  EXPECT_TRUE(SpecialAura(kUser)->Object().FindChild("effect_buff_2")->IsActiveSelf());
}

}  // namespace
