#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "battle/presentation/field_pieces.h"
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/legible_name.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/battle_link.h"
#include "battle/rules/panel.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/assets/image_cache.h"
#include "support/journey/journey.h"

namespace {

constexpr int kUser = 101;
constexpr int kFoe = 201;
constexpr float kCameraSettles = 1.5f;

// What must come on in a match, and how long after its first sight it is photographed, if at all.
struct Sight {
  std::string name;
  float shotAfter = -1;
  std::string shot;
  double seenAt = -1;
};

// Every action, special case, aura, read-out, banner and sound of the scripted match.
std::vector<Sight> ScriptedMatchSights() {
  return {
      {"effect_attack_job1(Clone)"},
      {"effect_attack_job2(Clone)"},
      {"effect_attack_job3(Clone)"},
      {"effect_attack_job4(Clone)"},
      {"effect_attack_job5(Clone)"},
      {"effect_attack_job6(Clone)"},
      {"Critical", 0.3f, "battle-critical"},
      {"Guard"},
      {"Miss"},
      {"Survive"},
      {"Revenge"},
      {"Steal"},
      {"LateBenefit"},
      {"Lucky"},
      {"Combo"},
      {"hunbari(Clone)"},
      {"damagecut(Clone)"},
      {"effect_fire(Clone)"},
      {"effect_ice(Clone)"},
      {"effect_poison(Clone)"},
      {"effect_recovery(Clone)"},
      {"StatusIcon(Clone)", 1, "battle-statuses"},
      {"shidenobjectbreak(Clone)", 0.3f, "battle-rock-breaks"},
      {"card(Clone)", 0.5f, "battle-card"},
      {"skill_slash(Clone)", 0.6f, "battle-skill-cut-in"},
      {"BuddyBlastCutIn", 0.7f, "battle-buddy-cut-in"},
      {"blast_crane(Clone)", 0.8f, "battle-buddy-blast"},
      {"deadly_blade(Clone)", 0.8f, "battle-deadly-cut-in"},
      {"special_water(Clone)", 0.8f, "battle-special"},
      {"special_throw(Clone)"},
      {"special_blaze(Clone)"},
      {"special_eagle(Clone)"},
      {"special_blood(Clone)"},
      {"special_shiden(Clone)"},
      {"raging_flame2(Clone)"},
      {"AuraEffect"},
      {"addDeadlyEffect"},
      {"addDeadlyAttackEffect"},
      {"SpecialDeadlyEffect"},
      {"effect_status_foresight(Clone)"},
      {"super_power(Clone)"},
      {"o-ra(Clone)"},
      {"dead(Clone)", 0.5f, "battle-death"},
      {"ReboonIcon(Clone)", 0.5f, "battle-reborn-icon"},
      {"resurrection(Clone)"},
      {"HpChange", 0.4f, "battle-castle-hit"},
      {"zenkai(Clone)", 0.4f, "battle-castle-breaks"},
      {"PenaltyNotice", 0.6f, "battle-penalty"},
      {"SndEzPly:se_43_castle_attack"},
      {"SndEzPly:se_44_castle_break"},
      {"SndEzPly:se_41_walk_out"},
      {"SndEzPly:se_42_resurrection"},
      {"SndEzPly:se_25_fighter_attack"},
      {"SndEzPly:se_26_lancer_attack"},
      {"SndEzPly:se_27_shooter_attack"},
      {"SndEzPly:se_28_ninja_attack"},
      {"SndEzPly:se_29_shister_attack"},
      {"SndEzPly:se_30_Yin_bill"},
      {"SndEzPly:se_45_fire_damage"},
      {"SndEzPly:se_46_poison_damage"},
      {"SndEzPly:se_50_effect_ice"},
      {"SndEzPly:se_12_fever"},
      {"SndEzPly:se_20_super_skill"},
      {"SndEzPly:jingle_04_war_end"},
      {"SndEzPly:jingle_05_war_win", 1, "battle-scripted-won"},
  };
}

// Whether a participant with more icons than a row holds shows its rows in turn.
class IconRowWatch {
 public:
  void Look() {
    for (const auto& list : engine::FindComponents<StatusIconList>()) {
      const SceneObject& rows = list->Object();
      if (rows.ChildCount() < 2) continue;
      const int shown = ShownRow(rows);
      const auto [entry, isNew] = shownRow_.try_emplace(list.Get(), shown);
      tookTurns_ |= !isNew && entry->second != shown;
      entry->second = shown;
    }
  }
  bool TookTurns() const { return tookTurns_; }

 private:
  static int ShownRow(const SceneObject& rows) {
    int shown = -1;
    for (int i = 0; i < rows.ChildCount(); ++i) {
      if (rows.Child(i).IsActiveInScene()) shown = i;
    }
    return shown;
  }

  std::map<const StatusIconList*, int> shownRow_;
  bool tookTurns_ = false;
};

// A castle's rising change in the header, whenever it shows, leaves the castle's status icons in sight.
class CastleChangeWatch {
 public:
  void Look() {
    const auto menus = MenuManager::Instance();
    if (!menus || !menus->HeaderMenu) return;
    const HeaderPresenter& header = *menus->HeaderMenu;
    for (const int side : {0, 1}) {
      const Text& change = *header.castleHpChangeTexts[side];
      if (!change.Object().IsActiveInScene()) continue;
      const auto list = side == 0 ? header.team1StatusIconList : header.team2StatusIconList;
      const auto icons = list->Object().GetAllInChildren<StatusIcon>();
      if (icons.empty()) continue;
      ++seen_;
      const Rect box = ScreenRectOf(change.Object());
      const Rect letters = change.LetterArea();
      const Rect local = change.Object().LocalRect();
      const Rect shown{box.x + letters.x - local.x, box.y + letters.y - local.y, letters.width, letters.height};
      for (const auto& icon : icons) covered_ += !shown.Intersection(ScreenRectOf(icon->Object())).IsEmpty();
    }
  }
  int Seen() const { return seen_; }
  int Covered() const { return covered_; }

 private:
  int seen_ = 0;     // Frames in which a change rose beside a castle's icons.
  int covered_ = 0;  // Icons that one covered, frame by frame.
};

// A broken castle with a reraise comes back, and its side of the header rises by a "+N".
bool ACastleCameBack() {
  return std::ranges::any_of(engine::FindComponents<Text>(), [](const auto& change) {
    return change->Object().name == "HpChange" && change->GetText().starts_with("+");
  });
}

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
  std::string HeldAt() { return Server().Get("match").at("heldAt").get<std::string>(); }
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
  // Notes when each sight first comes on, and photographs it when its moment has come.
  void Watch(std::vector<Sight>& sights) {
    const double now = engine::Time::Now();
    for (Sight& sight : sights) {
      if (sight.seenAt < 0 && Count(sight.name) > 0) sight.seenAt = now;
      if (sight.seenAt >= 0 && sight.shotAfter >= 0 && now >= sight.seenAt + sight.shotAfter) {
        Shot(sight.shot);
        sight.shotAfter = -1;
      }
    }
  }
  static int Count(std::string_view name, bool isPrefix = false) {
    int count = 0;
    engine::VisitActiveObjects(
        [&](SceneObject& object) { count += isPrefix ? object.name.starts_with(name) : object.name == name; });
    return count;
  }

  // Each name over a figure, grown or not, is read whole on the screen and apart from the others; over the whole
  // field those with room about them have grown.
  static void ExpectNamesApartAndWhole() {
    std::vector<std::pair<int, Rect>> names;
    int grown = 0;
    for (const auto& [id, model] : Player::Instance()->Players) {
      grown += model->nameLabel->Object().Get<LegibleName>()->Growth() > 1;
      const Text& name = *model->nameLabel;
      const Rect area = name.LetterArea();
      const auto seen = [&](Vec2 corner) {
        return Vec2(Camera::Main()->WorldToScreen(name.Object().ToWorld({corner, 0})));
      };
      names.emplace_back(id, Rect::Between(glm::min(seen(area.Min()), seen(area.Max())),
                                           glm::max(seen(area.Min()), seen(area.Max()))));
      EXPECT_TRUE(names.back().second.x >= 0 && names.back().second.Max().x <= 750) << id;
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
      for (std::size_t j = i + 1; j < names.size(); ++j) {
        EXPECT_TRUE(names[i].second.Intersection(names[j].second).IsEmpty())
            << names[i].first << " and " << names[j].first;
      }
    }
    EXPECT_GT(grown, 0);
  }

  // The field: grid, castles, a picture for each large rock, and every figure framed by the camera.
  void SeeTheField() {
    EXPECT_EQ(Count("group1_castle_large(Clone)"), 1);
    EXPECT_EQ(Count("group2_castle_large(Clone)"), 1);
    EXPECT_EQ(Count("stone_normal(Clone)"), 2);
    engine::VisitActiveObjects([](SceneObject& object) {
      // Cells lie on whole x, so a picture over two columns stands halfway.
      if (object.name == "stone_normal(Clone)") EXPECT_FLOAT_EQ(std::abs(std::fmod(object.Position().x, 1.0f)), 0.5f);
    });
    EXPECT_EQ(engine::FindComponent<GridlineDrawer>()->Object().ChildCount(),
              StageBuilder::Width() + StageBuilder::Height() + 2);
    for (const auto& [id, model] : Player::Instance()->Players) {
      const platform::Vec2 place = OnScreen(model->Object().Position());
      EXPECT_TRUE(place.x > 0 && place.x < 750 && place.y > 300 && place.y < 1180) << id;
      // Whole, if on two lines.
      const std::string shown = model->nameLabel->GetText();
      EXPECT_EQ(engine::Replace(shown, "\n", ""), model->InitPlayer->name) << id;
      EXPECT_TRUE(Sees(shown)) << id;
    }
    // Blue looks right, red left: they face each other.
    EXPECT_LT(Model(kUser).avatarRoot->LocalScale().x, 0);
    EXPECT_GT(Model(kFoe).avatarRoot->LocalScale().x, 0);
    EXPECT_TRUE(Sees("西軍"));
    EXPECT_TRUE(Sees("東軍"));
    ExpectNamesApartAndWhole();
    Shot("battle-entered");
  }

  // A move turn. A tap on a lit cell shows the ghost there with its attack range; a second tap shows another range.
  void MoveAsFarAsTheUserCan() {
    WaitForInput(kMoveTurn);
    Shot("battle-move-turn");
    const auto digit = engine::FindObject("InputCountDown/Digit")->Get<Image>();
    const std::string firstDigit = digit->sprite.name;
    for (const auto& rock : engine::FindObject("stone_normal(Clone)")->GetAllInChildren<SpriteRenderer>()) {
      EXPECT_EQ(rock->color.a, 0.5f);
    }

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
    EXPECT_NE(digit->sprite.name, firstDigit) << "the seconds count down";
    CloseInput();
    WaitUntil([&] { return Model(kUser).Position() == goal; }, "the move");
    EXPECT_NE(start, goal);
    WaitForReplay();
  }

  // An action turn: a flick down chooses the right skill and tells its cost, a flick left the plain attack.
  void ChooseByFlicking() {
    WaitForInput(kActionTurn);
    Flick({0, -1});
    EXPECT_GT(Count("SndEzPly:se_23_select"), 0);
    EXPECT_EQ(BattleLink::Instance()->actionType, "RS");
    EXPECT_THAT(Explanation(), testing::HasSubstr("消費気合："));
    Shot("battle-skill-chosen");
    Flick({-1, 0});
    EXPECT_EQ(BattleLink::Instance()->actionType, "A");
    EXPECT_EQ(Explanation(), "");
  }

  // With a foe beside the user, the countdown's end brings the lunge, a number over the foe and a shorter bar.
  void HitTheFoeBeside() {
    const Position user = Model(kUser).Position();
    const Position beside{user.x + (user.x + 1 < StageBuilder::Width() ? 1 : -1), user.y};
    Server().Post("match/arrange", {{"fighters", {{std::to_string(kFoe), {{"x", beside.x}, {"y", beside.y}}}}}});
    CloseInput();
    WaitUntil([] { return Model(kFoe).Object().FindChild("DamageDisplay(Clone)") != nullptr; }, "a number on the foe");
    Shot("battle-hit");
    WaitUntil([] { return Model(kFoe).healthBarFore->fillAmount < 1; }, "the foe's bar going down");
    EXPECT_LT(Model(kFoe).hp, Model(kFoe).maxHp);
    WaitForReplay();
  }

  // The end: the banner and its jingle, then the server's page in "Main".
  void WinAndGoBackToMain() {
    Server().Post("match/end", {{"outcome", "win"}});
    WaitToHear("jingle_05");
    const auto result = MenuManager::Instance()->ResultMenu();
    EXPECT_TRUE(result->winScenery->IsActiveInScene());
    Seconds(2);  // Its caption has landed.
    Shot("battle-won");
    const double shown = engine::Time::Now();
    WaitForScene("Main");
    EXPECT_NEAR(engine::Time::Now() - shown, 3, 0.5);
    WaitFor("通算");
  }
};

// Entering, a move and an action, and the end, against bots.
TEST_F(BattleJourney, AMatchWithBotsIsPlayedByTappingAndFlicking) {
  Enter("#enter");
  WaitUntil([] { return StageBuilder::Instance()->visibleRoot->IsActiveInScene(); }, "the field");
  Seconds(kCameraSettles);
  SeeTheField();
  ASSERT_NO_FATAL_FAILURE(MoveAsFarAsTheUserCan());
  ChooseByFlicking();
  HitTheFoeBeside();
  WinAndGoBackToMain();
  ExpectNoWarningsButRoutine();
}

// The scripted match: every action, special case, aura, read-out and banner comes on, and each replay ends, so the
// match runs to its end.
TEST_F(BattleJourney, TheScriptedMatchShowsEverythingAndPlaysToItsEnd) {
  std::vector<Sight> sights = ScriptedMatchSights();
  Enter("#showcase", {{"matchHolds", engine::Json::array()}});
  patience = std::chrono::minutes(15);
  const auto started = std::chrono::steady_clock::now();
  bool froze = false;  // A castle's heavy blow stops time for a moment.
  bool castleReturned = false;
  IconRowWatch rows;
  CastleChangeWatch castleChanges;
  while (engine::Scenes().ActiveName() != "Main") {
    ASSERT_LT(std::chrono::steady_clock::now() - started, patience) << "the match did not end";
    Frames(1);
    froze |= engine::Time::Scale() < 1;
    castleReturned |= ACastleCameBack();
    rows.Look();
    castleChanges.Look();
    Watch(sights);
  }
  for (const Sight& sight : sights) EXPECT_GE(sight.seenAt, 0) << sight.name << " never came on";
  EXPECT_TRUE(froze);
  EXPECT_TRUE(castleReturned);
  EXPECT_TRUE(rows.TookTurns());
  EXPECT_GT(castleChanges.Seen(), 0);
  EXPECT_EQ(castleChanges.Covered(), 0);
  EXPECT_EQ(engine::Time::Scale(), 1);
  ExpectNoWarningsButRoutine();
}

// The server sends the next phase while the client still replays a turn: the client says so, shows the server's
// final values, and plays on.
TEST_F(BattleJourney, WhenTheServerRunsAheadTheFinalValuesStandAndPlayGoesOn) {
  Enter("#enter", {{"matchRunAhead", true}, {"matchHolds", {"input", "turn"}}});
  const auto nextPhase = [this] {
    WaitUntil([this] { return HeldAt() == "turn"; }, "the server before its next phase");
    Server().Post("match/advance", engine::Json::object());
  };
  nextPhase();
  WaitForInput(kMoveTurn);
  CloseInput();
  nextPhase();
  WaitForInput(kActionTurn);
  CloseInput();
  WaitUntil([] { return Count("DamageDisplay(Clone)") > 0; }, "the first hit");
  nextPhase();
  WaitUntil([] { return Player::Instance()->connectionProblemIcon->IsActiveInScene(); }, "the warning");
  Shot("battle-out-of-step");

  WaitForInput(kMoveTurn);
  const auto fighters = Server().Get("match").at("fighters");
  for (const auto& [id, model] : Player::Instance()->Players) {
    EXPECT_EQ(model->hp, fighters.at(std::to_string(id)).at("hp").get<int>()) << id;
  }
}

// Cut down, the user fades, waits under an icon that carries their chat, and comes back whole.
TEST_F(BattleJourney, AFallenUserWaitsUnderAnIconAndReturnsAtFullStrength) {
  Enter("#enter");
  WaitForInput(kMoveTurn);
  CloseInput();
  WaitForInput(kActionTurn);
  Server().Post("match/kill", engine::Json::object());
  CloseInput();
  WaitUntil([] { return Model(kUser).IsDead; }, "the fall");
  WaitUntil([] { return Count("ReboonIcon(Clone)") > 0; }, "the reborn icon");
  EXPECT_FALSE(Model(kUser).billboardRoot->IsActiveInScene());
  Tap("味方へのメッセージ");
  Type("無念");
  Tap("送信");
  WaitFor("無念");
  Shot("battle-fallen");

  WaitUntil(
      [this] {
        if (HeldAt() == "input") CloseInput();
        return !Model(kUser).IsDead;
      },
      "the return");
  WaitUntil([] { return Model(kUser).hp == Model(kUser).maxHp; }, "full strength");
  EXPECT_TRUE(Model(kUser).billboardRoot->IsActiveInScene());
}

// With the points for it the buddy's button tells the cost, and the blast shows the user with their own buddy.
TEST_F(BattleJourney, TheBuddyBlastShowsItsCostAndTheUsersOwnPair) {
  Enter("#enter", {{"matchBotsIdle", true}});
  WaitForInput(kMoveTurn);
  // A foe stands where the blast reaches, or it would show nothing.
  const auto reach = Model(kUser).GetBuddyBlastPanels();
  ASSERT_FALSE(reach.empty());
  const auto& cell = *reach.front();
  Server().Post("match/arrange", {{"actionPoints", {{"1", 1000}}},
                                  {"fighters", {{std::to_string(kFoe), {{"x", cell.x}, {"y", cell.y}}}}}});
  CloseInput();
  WaitForInput(kActionTurn);
  ASSERT_EQ(Model(kFoe).Position(), (Position{cell.x, cell.y}));
  Tap("BuddyBlast");
  EXPECT_EQ(BattleLink::Instance()->actionType, "B");
  EXPECT_THAT(Explanation(), testing::HasSubstr("消費AP："));
  Seconds(0.3f);  // The explanation slides in.
  Shot("battle-buddy-chosen");
  CloseInput();
  WaitUntil([] { return Count("BuddyBlastCutIn") > 0; }, "the cut-in");
  Seconds(0.6f);
  Shot("battle-own-buddy-cut-in");
  const auto& user = *Model(kUser).InitPlayer;
  const auto picture = [](ImageCache::ImageType type, const std::string& url) {
    return ImageCache::Instance()->FetchAvatarImage(type, url);
  };
  const auto& hud = *MainUICanvas::Instance();
  EXPECT_EQ(hud.BuddyBlast_avatarImage->sprite.name, picture(ImageCache::ImageType::avatar, user.avatarUrl).name);
  EXPECT_EQ(hud.BuddyBlast_buddyImage->sprite.name,
            picture(ImageCache::ImageType::background, user.buddy->buddyUrl).name);
}

}  // namespace
