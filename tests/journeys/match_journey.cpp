#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/result_menu_presenter.h"
#include "battle/presentation/stage_ui.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"
#include "gear/popups/skill_effect_presenter.h"
#include "realtime/matching/character_information_pop_up.h"
#include "realtime/matching/matching_menu_presenter.h"
#include "realtime/matching/participant_information_display.h"
#include "support/journey/journey.h"

namespace {

using engine::Json;

constexpr int kUser = 101;
constexpr int kEnemyLeader = 201;

// A match that goes at the test's pace: no waiting of the server's own, and no bot that talks.
class MatchJourney : public journey::Journey {
 protected:
  MatchJourney() {
    Server().Post("switches", {{"matchPace", 0},
                               {"matchSeed", 1},
                               {"matchBotsChat", false},
                               {"matchHolds", Json::array({"matching", "input"})}});
  }

  // As a player does: from my page to the lobby page, and its button into a room, until the room is full.
  void EnterFromThePage() {
    LaunchToMain();
    Tap("#go-battle");
    Tap("#enter");
    WaitForScene("stage");
    WaitUntil(IsRoomFull, "ten participants in the room");
  }

  Json Match() { return Server().Get("match"); }
  void WaitForHold(std::string_view hold) {
    WaitUntil([&] { return Match().at("heldAt") == hold; }, fmt::format("the match to hold at \"{}\"", hold));
  }
  void Release(std::string_view hold) {
    WaitForHold(hold);
    Server().Post("match/advance", Json::object());
  }
  // What the chat server carries to every client of the room.
  void Say(int playerId, int groupId, const std::string& message) {
    Server().Post("emit", {{"socket", "chat"},
                           {"event", "sendMessage"},
                           {"data",
                            {{"playerId", playerId},
                             {"groupId", groupId},
                             {"message", message},
                             {"roomId", groupId == 0 ? Match().at("hash") : Json(std::to_string(groupId))},
                             {"free", MenuManager::Instance()->MatchingMenu->Object().IsActiveInScene()}}}});
  }

  static MatchingMenuPresenter& Room() { return *MenuManager::Instance()->MatchingMenu; }
  static bool IsRoomFull() {
    const auto& menu = MenuManager::Instance()->MatchingMenu;
    if (!menu) return false;
    for (const auto& slots : {menu->redParticipants, menu->blueParticipants}) {
      for (const auto& slot : slots) {
        if (!slot->isPlayerDataSet) return false;
      }
    }
    return true;
  }
  static ParticipantInformationDisplay& Slot(int id) {
    const auto& slots = id / 100 == 1 ? Room().redParticipants : Room().blueParticipants;
    return *slots.at(id % 100 - 1);
  }
  static std::string SlotPath(int id) {
    return fmt::format("Players/{}{}", id / 100 == 1 ? "Left" : "Right", id % 100);
  }
  static std::vector<Position> Marked(const SkillEffectPresenter& grid) {
    std::vector<Position> marked;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
      for (std::size_t cell = 0; cell < grid.rows[row]->cells.size(); ++cell) {
        if (grid.rows[row]->cells[cell]->color == SkillRowPresenter::kMarked) {
          marked.push_back({static_cast<int>(cell) - SkillEffectPresenter::kReach,
                            SkillEffectPresenter::kReach - static_cast<int>(row)});
        }
      }
    }
    return marked;
  }
  // The clips that can be heard now.
  static std::vector<std::string> Heard() {
    std::vector<std::string> names;
    for (const auto& source : engine::FindComponents<engine::AudioSource>()) {
      if (source->IsPlaying() && !source->IsMuted() && source->Volume() > 0 && source->Clip()) {
        names.push_back(source->Clip()->Name());
      }
    }
    return names;
  }
  void TapCell(int x, int y) {
    const Panel& cell = *StageBuilder::Instance()->GetPanel(x, y);
    const auto point = engine::Camera::Main()->WorldToScreen(cell.Object().Position());
    Tap(platform::Vec2(point.x, point.y));
  }
  // The hit points that this client shows against the server's, for every fighter.
  void ExpectTheServersHitPoints() {
    const Json match = Match();
    for (const auto& [id, fighter] : match.at("fighters").items()) {
      EXPECT_EQ(Player::Instance()->Players.at(std::stoi(id))->hp, fighter.at("hp")) << id;
    }
  }
};

TEST_F(MatchJourney, TheRoomFillsCountsDownAndTakesTheReadyTap) {
  EnterFromThePage();
  EXPECT_THAT(Heard(), testing::Contains(testing::HasSubstr("bgm_01_mypage_prepro")));
  const auto shown = [] { return Room().countdownTimer->timeText->GetText(); };
  WaitUntil([&] { return !shown().empty(); }, "the countdown");
  const std::string before = shown();
  Seconds(2);
  EXPECT_LT(shown(), before);
  EXPECT_EQ(Slot(kUser).isReady->sprite, Slot(kUser).notReadySprite);
  Shot("match-room");

  Tap("準備完了");
  WaitUntil([] { return Slot(kUser).isReady->sprite == Slot(kUser).readySprite; }, "the user's ready mark");
  EXPECT_FALSE(Room().isReadyButton->Object().IsActiveInScene());
  Shot("match-room-ready");
}

TEST_F(MatchJourney, ASlotTellsOfItsParticipantAndOnlyOfThatOne) {
  EnterFromThePage();
  const CharacterInformationPopUp& popUp = *Slot(kUser).userInfo->window;
  Tap(SlotPath(kUser));
  WaitFor("武将情報");
  EXPECT_EQ(popUp.nameLabel->GetText(), Slot(kUser).characterName->GetText());
  EXPECT_THAT(Marked(*popUp.rightSkillEffectDisplay), testing::Not(testing::IsEmpty()));
  Shot("match-participant");
  for (const auto& [tab, shot] : {std::pair{"冠スキル", "crowns"}, {"加護", "protections"}, {"相棒", "buddy"}}) {
    Tap(tab);
    Seconds(0.5f);
    Shot(fmt::format("match-participant-{}", shot));
  }
  Tap("装備");

  Tap("ParticipantPopUp/Panel/Close");
  WaitForGone("武将情報");
  Tap(SlotPath(kEnemyLeader));
  WaitFor("武将情報");
  const auto& enemy = *Slot(kEnemyLeader).userInfo->information;
  EXPECT_EQ(popUp.nameLabel->GetText(), Slot(kEnemyLeader).characterName->GetText());
  std::vector<Position> expected;
  for (const Position& cell : enemy.rightSkillWeapon->effectablePositions.OrEmpty()) {
    if (std::abs(cell.x) <= SkillEffectPresenter::kReach && std::abs(cell.y) <= SkillEffectPresenter::kReach) {
      expected.push_back(cell);
    }
  }
  EXPECT_THAT(Marked(*popUp.rightSkillEffectDisplay), testing::UnorderedElementsAreArray(expected));
}

TEST_F(MatchJourney, PhrasesTextAndStampsShowInTheSlotsAndMuteSilencesTheOtherSide) {
  EnterFromThePage();
  MatchingChatText& bubble = *Slot(kUser).chatText;
  Tap("こんにちは〜");
  WaitUntil([&] { return bubble.textObject->GetText() == "こんにちは〜"; }, "the greeting in the user's bubble");
  EXPECT_EQ(bubble.messageBg->sprite, bubble.yellowBg);
  Shot("match-chat-world");

  Seconds(1.1f);
  Tap("Input/Field");
  Type("右翼は任せよ");
  Tap("送信");
  WaitUntil([&] { return bubble.textObject->GetText() == "右翼は任せよ"; }, "the team line in the user's bubble");
  EXPECT_EQ(bubble.messageBg->sprite, bubble.blueBg);

  Seconds(1.1f);
  Tap("スタンプ");
  Tap("Lines2/Stamp(Clone)");
  WaitUntil([&] { return bubble.img->Object().IsActiveInScene(); }, "the stamp in the user's bubble");
  Shot("match-chat-stamp");

  Tap("MatchingChatMenu/Mute");
  Say(kEnemyLeader, 0, "臆したか");
  Say(kUser + 1, 0, "怯むな");
  WaitFor("怯むな");
  EXPECT_FALSE(Sees("臆したか"));
  Tap("MatchingChatMenu/Mute");
  Say(kEnemyLeader, 0, "掛かって参れ");
  WaitFor("掛かって参れ");
}

TEST_F(MatchJourney, AMatchRunsFromTheRoomThroughAMoveAndAnActionToTheResultPage) {
  Server().Post("switches", {{"matchHolds", Json::array({"matching", "countdown", "input"})}});
  EnterFromThePage();
  Tap("準備完了");
  Release("matching");
  WaitUntil([] { return !MenuManager::Instance()->MatchingMenu; }, "the room's end");
  WaitForHold("countdown");
  Seconds(5);  // As long as the server lets the countdown run, and the room's music takes to fade.
  Shot("match-countdown");
  Release("countdown");
  WaitForHold("input");
  EXPECT_THAT(Heard(), testing::Contains(testing::HasSubstr("BGM_007_wars_Master")));
  ASSERT_EQ(Match().at("turn"), "M");
  Shot("match-move-turn");

  TapCell(3, 4);
  WaitUntil([&] { return StageUI::Instance()->selectedPanel->x == 3; }, "the chosen cell");
  Release("input");
  WaitUntil([&] { return Match().at("turn") == "A" && Match().at("heldAt") == "input"; }, "the action turn");
  EXPECT_EQ(Match().at("fighters").at("101").at("x"), 3);
  EXPECT_EQ(Player::Instance()->Players.at(kUser)->RealPosition.x, 3);
  Shot("match-action-turn");

  Release("input");
  WaitUntil([&] { return Match().at("turn") == "M" && Match().at("heldAt") == "input"; }, "the next move turn");
  ExpectTheServersHitPoints();

  Server().Post("match/end", {{"outcome", "win"}});
  WaitUntil(
      [] {
        const auto menus = MenuManager::Instance();
        return menus && menus->ResultMenu() && menus->ResultMenu()->Object().IsActiveInScene();
      },
      "the result");
  Seconds(1);
  Shot("match-result");
  WaitForScene("Main");
  WaitFor("勝利");
  Shot("match-result-page");
}

TEST_F(MatchJourney, ALostServerShowsTheErrorWhoseButtonLeadsToMyPage) {
  log.AllowError("Socket error");
  log.AllowError("Webview");
  EnterFromThePage();
  Release("matching");
  WaitForHold("input");
  Server().Stop();
  WaitFor("マイページに戻ります。");
  Shot("match-lost-server");
  Tap("OK");
  WaitForScene("Main");
}

}  // namespace
