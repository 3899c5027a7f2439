#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

#include "battle/presentation/field_pieces.h"
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/panel.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "battle/presentation/result_menu_presenter.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/journey/journey.h"

namespace {

constexpr int kUser = 101;
constexpr int kFoe = 201;
constexpr float kCameraSettles = 1.5f;

class BattleJourney : public journey::Journey {
 protected:
  // From the lobby's button of that id. The server holds each turn's input open until the test closes it.
  void Enter(std::string_view button, const engine::Json& switches = engine::Json::object()) {
    engine::Json all = {{"matchPace", 0}, {"matchSeed", 1}, {"matchBotsChat", false}, {"matchHolds", {"input"}}};
    all.update(switches);
    Server().Post("switches", all);
    LaunchToMain();
    Page("location.href = '/group-battle/'");
    Tap(button);
    WaitForScene("stage");
    WaitUntil([] { return Player::Instance() && Player::Instance()->Players.size() == 10; }, "ten figures");
  }

  void WaitForInput(std::string_view turn) {
    WaitUntil(
        [turn] {
          const auto& turns = BattleLink::Turns();
          return turns.clientCurrentTurn == turn && turns.clientPhase == GroupBattlePhase::StartCountdown;
        },
        fmt::format("the input of a turn \"{}\"", turn));
    Seconds(kCameraSettles);
  }
  void CloseInput() { Server().Post("match/advance", engine::Json::object()); }
  // Until the client asks for the phase after this replay.
  void WaitForReplay() {
    WaitUntil([] { return BattleLink::Turns().clientPhase != GroupBattlePhase::EndCountdown; }, "the replay's end");
  }

  static PlayerModel& Model(int id) { return *Player::Instance()->Players.at(id); }
  static Panel& Cell(Position cell) { return *StageBuilder::Instance()->GetPanel(cell); }
  static platform::Vec2 OnScreen(Vec3 world) {
    const Vec3 point = Camera::Main()->WorldToScreen(world);
    return {point.x, point.y};
  }
  void TapCell(Position cell) {
    Tap(OnScreen(Cell(cell).Object().Position()));
    Frames(2);
  }
  // A quick stroke across the middle of the field.
  void Flick(platform::Vec2 direction) {
    const platform::Vec2 middle{375, 650};
    Drag(middle, {middle.x + direction.x * 120, middle.y + direction.y * 120}, 0.15f);
    Frames(2);
  }
  static bool IsLit(Position cell) { return Cell(cell).tileRenderer->IsEnabled(); }
  static std::string Explanation() {
    const auto& menu = *MenuManager::Instance()->StatusMenu;
    return menu.actionExplain->IsActiveInScene() ? menu.actionExplainText->GetText() : "";
  }
  // Until a sound whose name begins so is played.
  void WaitToHear(std::string_view sound) {
    const std::string name = fmt::format("SndEzPly:{}", sound);
    WaitUntil([&] { return Count(name, true) > 0; }, name);
  }
  static int Count(std::string_view name, bool isPrefix = false) {
    int count = 0;
    engine::VisitActiveObjects(
        [&](SceneObject& object) { count += isPrefix ? object.name.starts_with(name) : object.name == name; });
    return count;
  }
};

// Entering, a move and an action, and the end, against bots.
TEST_F(BattleJourney, AMatchWithBotsIsPlayedByTappingAndFlicking) {
  Enter("#enter");
  WaitUntil([] { return StageBuilder::Instance()->visibleRoot->IsActiveInScene(); }, "the field");
  Seconds(kCameraSettles);

  // The field: grid, castles, a picture for each large rock, and every figure framed by the camera.
  EXPECT_EQ(Count("group1_castle_large(Clone)"), 1);
  EXPECT_EQ(Count("group2_castle_large(Clone)"), 1);
  EXPECT_EQ(Count("stone_normal(Clone)"), 2);
  EXPECT_EQ(engine::FindComponent<GridlineDrawer>()->Object().ChildCount(), StageBuilder::Width() + StageBuilder::Height() + 2);
  for (const auto& [id, model] : Player::Instance()->Players) {
    const platform::Vec2 place = OnScreen(model->Object().Position());
    EXPECT_TRUE(place.x > 0 && place.x < 750 && place.y > 300 && place.y < 1180) << id;
    EXPECT_TRUE(Sees(model->InitPlayer->name)) << id;
  }
  // Blue looks right, red left: they face each other.
  EXPECT_LT(Model(kUser).avatarRoot->LocalScale().x, 0);
  EXPECT_GT(Model(kFoe).avatarRoot->LocalScale().x, 0);
  EXPECT_TRUE(Sees("西軍"));
  EXPECT_TRUE(Sees("東軍"));
  Shot("battle-entered");

  WaitForInput(kMoveTurn);
  Shot("battle-move-turn");

  // A tap on a lit cell shows the ghost there with its attack range; a second tap shows another range.
  const Position start = Model(kUser).Position();
  const auto reachable = Model(kUser).GetMovablePanels();
  ASSERT_FALSE(reachable.empty());
  const auto farthest = std::ranges::max(reachable, {}, [&](const Ref<Panel>& cell) {
    return std::abs(cell->x - start.x) + std::abs(cell->y - start.y);
  });
  const Position goal{farthest->x, farthest->y};
  EXPECT_TRUE(IsLit(goal));
  TapCell(goal);
  WaitUntil([&] { return Model(kUser).avatarImage->color.a < 1; }, "the ghost");
  Seconds(1);
  Shot("battle-ghost");
  TapCell(goal);
  Seconds(1);
  CloseInput();
  WaitUntil([&] { return Model(kUser).Position() == goal; }, "the move");
  EXPECT_NE(start, goal);
  WaitForReplay();

  // An action turn: a flick down chooses the right skill and tells its cost, a flick left the plain attack.
  WaitForInput(kActionTurn);
  Flick({0, -1});
  EXPECT_EQ(BattleLink::Instance()->actionType, "RS");
  EXPECT_THAT(Explanation(), testing::HasSubstr("消費気合："));
  Shot("battle-skill-chosen");
  Flick({-1, 0});
  EXPECT_EQ(BattleLink::Instance()->actionType, "A");
  EXPECT_EQ(Explanation(), "");
  CloseInput();
  WaitForReplay();

  // The end: the banner and its jingle, then the server's page in "Main".
  Server().Post("match/end", {{"outcome", "win"}});
  WaitToHear("jingle_05");
  const auto result = MenuManager::Instance()->ResultMenu();
  EXPECT_TRUE(result->winScenery->IsActiveInScene());
  Seconds(1);
  Shot("battle-won");
  const double shown = engine::Time::Now();
  WaitForScene("Main");
  EXPECT_NEAR(engine::Time::Now() - shown, 4, 0.5);
  WaitFor("通算");
}

}  // namespace
