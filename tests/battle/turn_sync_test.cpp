/*
 * Feeds server records straight into the battle's player and header code and checks what the
 * models, the gauges and the lists of the fallen make of them. Result builds a record, Play runs a
 * sequence to its end and measures it, and RebornRow turns a group's icons into one string to
 * compare. Errors the code is meant to log are announced to the log with ExpectError before the
 * call that causes them. Durations are checked as well as values, since they show whether an
 * animation was played, skipped or repeated.
 */
#include "battle/battle_test.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/reboon_icon.h"
#include "engine/render/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using NetworkData::SyncPlayer;

namespace {

class TurnSyncTest : public BattleTest {
 protected:
  // Fills only the three fields named here, which the move, action and sync records have in
  // common; a test sets anything further on the result.
  template <class Record>
  static Shared<Record> Result(int id, int hp, Records<NetworkData::Passive> passives = {}) {
    Record record;
    record.id = id;
    record.hp = hp;
    record.passives = std::move(passives);
    return record;
  }
  // Gives the game seconds that it took.
  double Play(Sequence sync) {
    const double start = Time::Now();
    const RunningSequence running = battle.player->Run(std::move(sync));
    StepUntil([&] { return !running.IsRunning(); });
    return Time::Now() - start;
  }
  HeaderPresenter& Header() const { return *battle.menus->HeaderMenu; }
  // Reads the icons in scene order, which makes the string a check of sorting too. Player 102 with
  // three turns to wait and 101 with one give "102x3 101x1 ", with a space after each.
  std::string RebornRow(int groupId) const {
    std::string row;
    for (const auto& icon : Header().GetRebornIconListByGroupId(groupId)->Object().GetAllInChildren<ReboonIcon>()) {
      row += fmt::format("{}{} ", icon->playerId, icon->turn_text->GetText());
    }
    return row;
  }
};

TEST_F(TurnSyncTest, ARepeatedIdIsSkippedAndARosterWithoutTheUserNeverStarts) {
  // Both records carry id 102. The first one stands, so x is 2 and not 5, and with no record for
  // 101 the battle must not count as initialised.
  roster = {Fighter(kAlly, {2, 6}), Fighter(kAlly, {5, 5})};
  log.ExpectError("Attempted to add duplicate player id: 102");
  log.ExpectError("Was not able to init user player. id:101");
  Begin();
  EXPECT_EQ(Model(kAlly).PlayerX, 2);
  EXPECT_FALSE(battle.player->IsInit);
}

TEST_F(TurnSyncTest, AnEmptyOrAbsentRosterIsReportedAsSuch) {
  roster = Records<NetworkData::InitPlayer>::Empty();
  log.ExpectError("unable to init players");
  Begin();
  // Begin has already reported the empty roster; this null one adds the second report counted
  // below.
  battle.player->Run(battle.player->InitPlayers(nullptr));
  Step();
  EXPECT_EQ(log.Count("unable to init players"), 2);
  EXPECT_TRUE(battle.player->Players.empty());
  EXPECT_FALSE(battle.player->IsInit);
}

TEST_F(TurnSyncTest, AfterAnActionTheServersValuesStandAndNobodyDiesTwice) {
  using NetworkData::ActionPlayer;
  Begin();
  log.ExpectError("999");
  // The unknown id 999 comes first, to show that it is logged and passed over without stopping the
  // records behind it.
  const Records<ActionPlayer> results{Result<ActionPlayer>(999, 5), Result<ActionPlayer>(kEnemy, 0),
                                      Result<ActionPlayer>(kUser, 640)};
  EXPECT_GE(Play(battle.player->IESyncWithNetPlayers(results)), 1);
  EXPECT_TRUE(Model(kEnemy).IsDead);
  EXPECT_EQ(Model(kUser).hp, 640);
  EXPECT_TRUE(Sees("640/1000"));
  EXPECT_TRUE(Sees("0/600"));
  // The same results again: the enemy is already dead and the user already at 640, so nothing is
  // played and no time passes.
  EXPECT_EQ(Play(battle.player->IESyncWithNetPlayers(results)), 0);
}

TEST_F(TurnSyncTest, AfterAMoveTheLivingRegenerateOnTopOfTheServersValue) {
  using NetworkData::MovePlayer;
  Begin();
  log.ExpectError("Error passive type parse = mystery");
  const auto regen = PassiveOf("REGEN");
  // The fraction is dropped, not rounded: 500 + 2 = 502.
  regen->value1 = 2.9f;
  // The dead enemy also carries the regeneration and must stay at 0. The unknown passive stands
  // before the user's regeneration, so a parser that gave up on it would leave 500.
  const Records<MovePlayer> results{Result<MovePlayer>(kEnemy, 0, {regen}),
                                    Result<MovePlayer>(kUser, 500, {PassiveOf("mystery"), regen})};
  results[1]->myGroupActionPoint = 250;

  // In the tutorial the record's 500 isn't taken over and the user keeps the full 1000. The same
  // records then count once the flag is off.
  battle.player->IsTutorial = true;
  Play(battle.player->MoveEnd(results, 0));
  EXPECT_EQ(Model(kUser).hp, 1000);
  battle.player->IsTutorial = false;
  Play(battle.player->MoveEnd(results, 0));
  EXPECT_EQ(Model(kEnemy).hp, 0);
  EXPECT_EQ(Model(kUser).hp, 502);
  EXPECT_TRUE(Sees("250/1000"));
}

TEST_F(TurnSyncTest, EachLivingHolderOfASuperPowerIsMarkedInTurn) {
  Begin();
  Model(kAlly).IsDead = true;
  Records<SyncPlayer> records;
  for (const int id : {kUser, kAlly, kEnemy}) records.push_back(Result<SyncPlayer>(id, 1, {PassiveOf("superPower")}));
  // Two living holders at about one second each make 2. Marking the dead ally too would take 3,
  // and marking both at once would take 1.
  EXPECT_NEAR(Play(battle.player->IESuperPower(records)), 2, 0.1);
}

TEST_F(TurnSyncTest, TheFallenAreListedByTheirWait) {
  roster.push_back(Fighter(202, {8, 2}));
  Begin();
  log.ExpectError("999");
  // A wait of 3 gives the values 0, 3 and 6. The row must show 3, so the zero is passed over, the
  // first value above it counts, and "Reborn" matches in spite of its capital.
  const auto waiting = [](int id, int turns) {
    return Result<SyncPlayer>(id, 0,
                              {PassiveOf("reborn", 0), PassiveOf("Reborn", turns), PassiveOf("reborn", turns * 2)});
  };
  Header().SetReboonList({waiting(999, 1), waiting(kUser, 1), waiting(kAlly, 3), waiting(kEnemy, 2), waiting(202, 1)});
  // Group 1 runs from the longest wait to the shortest and group 2 the other way round. Id 999
  // belongs to no player and appears in neither.
  EXPECT_EQ(RebornRow(1), "102x3 101x1 ");
  EXPECT_EQ(RebornRow(2), "202x1 201x2 ");
  // A new list replaces the old one in both groups. The user's wait of 0 means no icon, and the
  // enemies, no longer named, are gone.
  Header().SetReboonList({waiting(kUser, 0), waiting(kAlly, 2)});
  EXPECT_EQ(RebornRow(1) + RebornRow(2), "102x2 ");
}

TEST_F(TurnSyncTest, TheFallenSpeakFromTheirIconsToThoseWhoMayHear) {
  Begin();
  Header().SetReboonList(
      {Result<SyncPlayer>(kAlly, 0, {PassiveOf("reborn")}), Result<SyncPlayer>(kEnemy, 0, {PassiveOf("reborn")})});
  const ReboonIcon& enemy = *Header().reboonLists[1]->reboonIcons.at(kEnemy);
  // The last argument says who may hear: 2 keeps the enemy's words from the user's side, 1 lets
  // the ally's through, and 0 is for everyone.
  Header().SetChatMessage("秘密の策", kEnemy, 2);
  Header().SetChatMessage("後は頼む", kAlly, 1);
  Step();
  EXPECT_FALSE(Sees("秘密の策"));
  EXPECT_TRUE(Sees("後は頼む"));

  // Sent twice on purpose: if the bubble's mirroring were toggled for each message, the second
  // would undo it.
  for (int i = 0; i < 2; ++i) Header().SetChatMessage("まだ負けたわけではないぞ", kEnemy, 0);
  Step();
  EXPECT_TRUE(Sees("まだ負けたわけではないぞ"));
  // The bubble is mirrored for this side, while its text must keep a positive scale or it would
  // read backwards.
  EXPECT_GT(enemy.publicText->Object().WorldScale().x, 0);
  EXPECT_LT(enemy.publicChatImage->Object().WorldScale().x, 0);
  Header().SetChatMessage("stamp_01", kEnemy, 0);
  EXPECT_TRUE(enemy.stampParent->IsActiveSelf());
  EXPECT_FALSE(enemy.publicChatImage->Object().IsActiveSelf());
  StepSeconds(2.1);
  EXPECT_FALSE(Sees("後は頼む"));

  // The user is alive and has no icon to speak from.
  EXPECT_ANY_THROW(Header().SetChatMessage("生きている", kUser, 0));
  EXPECT_TRUE(log.Has("SetChatMessage on Dead Players Exception"));
}

TEST(RebornChat, ALongLineIsBrokenIntoThirds) {
  // Up to 15 characters stay whole. Beyond that a line is a third of the length, rounded down: 16
  // / 3 = 5, which leaves one character for a fourth line. The emoji counts as more than one
  // towards the limit, since that text is wrapped with only 15 characters, but it is never split.
  const std::pair<std::string, std::string> cases[] = {
      {"123456789012345", "123456789012345"},
      {"1234567890123456", "12345\n67890\n12345\n6"},
      {"123456789012345678", "123456\n789012\n345678\n"},
      {"123456789012345678901234567890", "1234567890\n1234567890\n1234567890"},
      {"1234😀1234512345", "1234😀\n12345\n12345\n"},
  };
  for (const auto& [line, wrapped] : cases) EXPECT_EQ(ReboonIcon::Wrap(line), wrapped);
}

}  // namespace
