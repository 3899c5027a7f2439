/*
 * Plays the user's side of a battle turn and checks three things: which cells are lit, what goes
 * out over the link, and what the models and widgets then hold. Changes to the roster come before
 * Begin, which builds the battle from it; Open then enters a turn, "M" or "A", and starts input
 * for it. Taps act through the running scene, so game time is stepped before most results are
 * read. StopInput closes a turn, and several tests go on after it to show what must cease and what
 * must last.
 */
#include "battle/battle_test.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/ui_count_down.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "foundation/config/vexa_settings.h"

namespace {

using testing::ElementsAre;

class StageInputTest : public BattleTest {
 protected:
  // A reference into the record now in slot 0. The tutorial test puts a new record there, so don't
  // hold on to the result across such a change.
  NetworkData::InitPlayer& User() { return *roster[0]; }

  void ArmUser() {
    User().rightSkillWeaponId = 1;
    // The position is an offset from the cell the skill is used from, not a cell of the board:
    // from (3, 5), the offset (3, 0) lights (6, 5).
    User().rightSkillWeapon = Master::Weapon{.name = "遠矢", .useEp = 100, .effectablePositions = {Position{3, 0}}};
  }
  // Needs Begin first. The turn is entered before input starts, so that StartInput runs with the
  // battle already in that turn.
  void Open(std::string_view turn) {
    EnterTurn(turn);
    battle.stageUi->StartInput(turn);
  }
  bool IsLit(int x, int y) { return Cell(x, y).tileRenderer->IsEnabled(); }
  // The member pointer picks the expected colour out of the settings, so the tests name a role
  // such as move or attack and survive a change of palette. A cell whose renderer is off fails,
  // whatever colour it holds.
  bool IsLit(int x, int y, Color TileColours::* colour) {
    return IsLit(x, y) && Cell(x, y).tileRenderer->color == VexaSettings::Instance()->tileColours.*colour;
  }
  void TapCellAndSettle(int x, int y) {
    TapCell(x, y);
    StepSeconds(1);
  }
};

TEST_F(StageInputTest, ATapSendsOnePreMoveAndMoreTapsCycleTheRanges) {
  ArmUser();
  Begin();
  Open("M");
  // The rock turns half transparent while input is open and must be opaque again after StopInput.
  const auto rock = battle.stage->visibleRoot->FindChild("stone_small(Clone)")->GetInChildren<SpriteRenderer>();
  EXPECT_EQ(rock->color.a, 0.5f);
  EXPECT_TRUE(IsLit(3, 5, &TileColours::move));
  EXPECT_FALSE(IsLit(2, 3));

  // This tap must leave no trace: the list of pre-moves at the end holds (3, 5) alone.
  TapCellAndSettle(8, 8);
  TapCellAndSettle(3, 5);
  EXPECT_TRUE(IsLit(3, 5, &TileColours::selected));
  EXPECT_TRUE(IsLit(4, 5, &TileColours::attack));

  // A second tap on the chosen cell swaps the attack range for the skill range, 3 + 3 = 6 along x,
  // and a third swaps back. Neither may send another pre-move.
  TapCellAndSettle(3, 5);
  EXPECT_TRUE(IsLit(6, 5, &TileColours::rightSkill));
  EXPECT_FALSE(IsLit(4, 5));
  TapCellAndSettle(3, 5);
  EXPECT_TRUE(IsLit(4, 5, &TileColours::attack));

  battle.stageUi->StopInput("M");
  // The next test shows that (2, 5) can be chosen while input is open, so it is the closed input
  // that refuses it here.
  TapCellAndSettle(2, 5);
  EXPECT_THAT(link->preMoves, ElementsAre(Position{3, 5}));
  EXPECT_EQ(battle.stageUi->selectedPanel, battle.stage->GetPanel(3, 5));
  EXPECT_FALSE(IsLit(3, 5));
  EXPECT_EQ(rock->color.a, 1);
}

TEST_F(StageInputTest, WithNothingToPreviewATapStillChoosesTheCell) {
  // ArmUser isn't called either, so there is neither an attack range nor a skill range to show.
  // The second tap then has nothing to cycle and must not send the move again.
  User().attackablePositions = nullptr;
  Begin();
  Open("M");
  TapCell(2, 5);
  TapCell(2, 5);
  EXPECT_THAT(link->preMoves, ElementsAre(Position{2, 5}));
}

TEST_F(StageInputTest, TheTutorialMovesOnlyToItsArrow) {
  // From (6, 5) both cells tapped below are one step away: (7, 5) in x, (6, 4) in y. Distance is
  // therefore no reason to refuse either.
  roster[0] = Fighter(kUser, {6, 5});
  Begin();
  StageUI& input = *battle.stageUi;
  // The stage UI and the player each keep a tutorial flag of their own, so both are set.
  input.isTutorial = battle.player->IsTutorial = true;
  // Doubled braces are fmt's escape for single ones: (7, 5) gives {"playerId":101,"x":7,"y":5}.
  // These two functions supply the texts of the pre-move and the move locally, which is why the
  // link stays silent below.
  input.preMoveInfo = [](int x, int y) { return fmt::format(R"({{"playerId":101,"x":{},"y":{}}})", x, y); };
  input.moveInfo = [](int x, int y) { return fmt::format(R"({{"movePlayers":[{{"id":101,"x":{},"y":{}}}]}})", x, y); };
  Open("M");
  // The right cell is tapped before arrow input is allowed, then a wrong cell after it is. The one
  // check that follows covers both refusals.
  TapCellAndSettle(7, 5);
  input.isArrowInputAllowed = true;
  TapCellAndSettle(6, 4);
  EXPECT_FALSE(input.selectedTutorialPanel);

  TapCell(7, 5);
  StepSeconds(6);
  EXPECT_TRUE(input.selectedTutorialPanel);
  EXPECT_EQ(Model(kUser).Position(), (Position{7, 5}));
  EXPECT_TRUE(link->preMoves.empty());
  EXPECT_EQ(link->phaseRequests, 0);
}

TEST_F(StageInputTest, TheFlyingArrowAddsItsRingToTheSkillRangeThatIsShown) {
  User().jobId = 33;
  ArmUser();
  Begin();
  Open("A");
  battle.stageUi->ShowRightSkillRange();
  EXPECT_FALSE(IsLit(7, 4));

  Tap("SelectArrowButton");
  StepSeconds(0.5);
  Tap("Arrow3/Button");
  EXPECT_EQ(Player::SelectArrowNum(), 3);
  EXPECT_TRUE(Sees(Player::HISHO_NO_HIYA));
  // The skill's own cell keeps its colour and the ring gets another. Tapping the arrow repaints
  // the range already on show, with no second call to ShowRightSkillRange.
  EXPECT_TRUE(IsLit(5, 4, &TileColours::rightSkill));
  EXPECT_TRUE(IsLit(7, 4, &TileColours::specialDeadly));

  Tap("Arrow0/Button");
  EXPECT_FALSE(IsLit(7, 4));
}

TEST_F(StageInputTest, TheBuddyIsChosenWithEnoughPointsInAnActionCountdownAndLapsesAfterIt) {
  User().buddy = NetworkData::Buddy{.buddySkillBlast = NetworkData::BuddySkillBlast{.useAp = 300}};
  Begin();
  EXPECT_FALSE(CanTap("BuddyBlast"));
  // Exactly the cost of 300 is enough.
  battle.player->Group1ActionPoint = 300;
  Open("M");
  Step();
  // The points suffice here, so it's the "M" turn alone that keeps the choice from being made.
  Tap("BuddyBlast");
  EXPECT_FALSE(Model(kUser).IsUseBuddyBlast);

  battle.stageUi->StopInput("M");
  Open("A");
  Tap("BuddyBlast");
  StepSeconds(0.5);
  EXPECT_TRUE(Model(kUser).IsUseBuddyBlast);
  EXPECT_EQ(link->actionType, "B");

  // The end of the countdown is announced only by this phase value; the steps after it give the
  // running battle time to notice and take the choice back.
  BattleLink::Turns().clientPhase = GroupBattlePhase::EndCountdown;
  StepSeconds(0.2);
  EXPECT_FALSE(Model(kUser).IsUseBuddyBlast);
}

TEST_F(StageInputTest, TheCountdownRestsOnZeroUntilInputCloses) {
  Begin();
  const auto digit = battle.stageUi->uiCountDown->Object().Get<Image>();
  battle.stageUi->uiCountDown->StartCount(2);
  // Samples fall in the middle of each second, at 0.5, 1.5, 2.5 and 3.5, clear of the moments when
  // the digit changes. The second "0" shows that the count neither goes below zero nor hides
  // itself.
  for (const char* shown : {"2", "1", "0", "0"}) {
    StepSeconds(0.5);
    EXPECT_THAT(digit->sprite.name, testing::EndsWith(shown));
    StepSeconds(0.5);
  }
  battle.stageUi->StopInput("M");
  EXPECT_FALSE(digit->IsEnabled());
}

TEST_F(StageInputTest, ADrawIsALossAndTheShellFollowsFiveCountedSecondsLater) {
  Begin();
  // An empty scene is enough as a target for the change at the end.
  Scenes().Register("Main", [](SceneObject&) {});
  const auto result = battle.menus->ResultMenu();
  result->openresult(0, true, false, [] { ADD_FAILURE() << "Recording is not supported"; });
  Step();
  EXPECT_TRUE(Sees("残り5秒"));
  // With about 0.2 seconds left the text still says 1, so the remaining time is rounded up. The
  // scene must then change within the next half second.
  StepSeconds(4.8);
  EXPECT_TRUE(result->loseScenery->IsActiveInScene());
  EXPECT_TRUE(Sees("残り1秒"));
  StepUntilScene("Main", 0.5);
}

TEST_F(StageInputTest, ABrokenRocksCellIsOfferedAtTheNextMove) {
  Begin();
  Open("M");
  EXPECT_FALSE(IsLit(2, 3)) << "the small rock";
  battle.stageUi->StopInput("M");

  // The cell changes while input is closed; the move range has to be worked out afresh when the
  // next turn opens.
  battle.stage->ChangeMapMass(Master::Panels{.x = 2, .y = 3, .code = "square_normal", .typeCode = "square_normal"});
  Step();
  Open("M");
  EXPECT_TRUE(IsLit(2, 3, &TileColours::move));
}

}  // namespace
