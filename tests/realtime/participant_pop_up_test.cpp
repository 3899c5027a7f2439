/*
 * Tests the window that opens on a tap on a participant in the matching room, with values,
 * equipment, skills and ranges. Open lists the given players, Show taps a slot and Close shuts the
 * window, which has to happen before another slot is tapped. The window is reused from one
 * participant to the next, so several checks look for remains of the one shown before. Marked
 * turns the coloured cells of a range grid back into positions for comparison.
 */
#include <nlohmann/json.hpp>

#include "battle/presentation/menu_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gear/popups/skill_effect_presenter.h"
#include "realtime/match_test.h"
#include "realtime/matching/character_information_pop_up.h"
#include "realtime/matching/matching_menu_presenter.h"
#include "realtime/matching/participant_information_display.h"

using engine::Json;

namespace {

Json Cells(std::initializer_list<std::pair<int, int>> cells) {
  // Starting from an array keeps an empty list as [], where a default Json would be sent as null.
  Json list = Json::array();
  for (const auto& [x, y] : cells) list.push_back({{"x", x}, {"y", y}});
  return list;
}

class ParticipantPopUp : public MatchTest {
 protected:
  void Open(Json players) {
    Enter();
    AnswerRoomStatus();
    Emit("startMatchmaking",
         {{"status", true}, {"matchSecondsLeft", 40}, {"matchTypeCode", "personal"}, {"initPlayers", players}});
    Step();
  }
  void Show(int slot) {
    // Slots are counted from 1 here, while redParticipants starts at 0.
    Tap(fmt::format("MatchingMenu/Players/Left{}", slot));
    Step();
  }
  void Close() {
    Tap("ParticipantPopUp/Panel/Close");
    Step();
  }
  // Reached through the first slot, yet it also shows the others: a tap on slot 2 fills this same
  // window.
  CharacterInformationPopUp& PopUp() const {
    return *MenuManager::Instance()->MatchingMenu->redParticipants[0]->userInfo->window;
  }
  static std::vector<Position> Marked(const SkillEffectPresenter& grid) {
    std::vector<Position> marked;
    for (std::size_t row = 0; row < grid.rows.size(); ++row) {
      for (std::size_t cell = 0; cell < grid.rows[row]->cells.size(); ++cell) {
        if (grid.rows[row]->cells[cell]->color == SkillRowPresenter::kMarked) {
          // The fighter stands at row 5, cell 5, and y grows upwards: row 4, cell 5 is (0, 1), and
          // row 5, cell 6 is (1, 0). Positions come out from the top row down and left to right,
          // so expected lists must keep that order.
          marked.push_back({static_cast<int>(cell) - 5, 5 - static_cast<int>(row)});
        }
      }
    }
    return marked;
  }
  // Only the right hand, one card and the buddy are filled in. The left weapon and the other card
  // stay out, to show how empty places look.
  static Json Armed(int id, Json weaponRange, Json buddyRange) {
    Json fighter = Fighter(id, 0, id % 100);
    fighter["rightSkillWeaponId"] = 1;
    fighter["rightSkillWeaponItemName"] = "斬馬刀";
    fighter["rightSkillWeapon"] = {{"name", "岩砕き"}, {"explain", "小岩を砕く"}, {"effectablePositions", weaponRange}};
    fighter["skillCardId"] = 3;
    fighter["skillCardItemName"] = "軍師の札";
    fighter["skillCardLevel"] = 2;
    fighter["skillCard"] = {{"name", "千成瓢箪"}, {"explain", "奥義に加勢する"}};
    fighter["protectionSkills"] = {{{"name", "不動"}, {"lv", "3"}, {"description", "守りが固い"}}};
    fighter["crownSkillUtilitySkills"] = {{{"id", 4}, {"name", "早駆け"}}};
    fighter["buddy"] = {{"buddyName", "虎"},
                        {"buddySkillBlast", {{"contentExplain", "範囲内の敵を薙ぐ"}, {"rangeInfo", buddyRange}}}};
    return fighter;
  }
};

TEST_F(ParticipantPopUp, ShowsTheParticipantsValuesEquipmentAndTheirRanges) {
  Open({Armed(kUser, Cells({{1, 0}, {0, 1}}), Cells({{2, 2}})), Fighter(kAlly, 0, 6)});
  Show(1);
  CharacterInformationPopUp& popUp = PopUp();
  EXPECT_EQ(popUp.nameLabel->GetText(), "武者101");
  EXPECT_EQ(popUp.hpLabel->GetText(), "1000");
  EXPECT_EQ(popUp.rightWeaponName->GetText(), "斬馬刀");
  EXPECT_EQ(popUp.rightWeaponAttackNameLabel->GetText(), "岩砕き");
  EXPECT_EQ(popUp.leftWeaponName->GetText(), "") << "No left weapon";
  EXPECT_EQ(popUp.leftWeaponThumbnail->sprite, popUp.noSetCard);
  // GetText keeps the colour tags, while PlainText gives what the player reads.
  EXPECT_EQ(popUp.cardSkillNameLevel->GetText(), "<color=red>千成瓢箪</color> <color=orange>  Lv </color>2");
  EXPECT_EQ(popUp.cardSkillNameLevel->PlainText(), "千成瓢箪   Lv 2");
  EXPECT_EQ(popUp.card1Name->GetText(), "");
  EXPECT_EQ(Marked(*popUp.rightSkillEffectDisplay), (std::vector<Position>{{0, 1}, {1, 0}}));

  Tap("加護");
  EXPECT_TRUE(Sees("不動 Lv3"));
  Tap("冠スキル");
  EXPECT_TRUE(Sees("早駆け"));
  Tap("相棒");
  EXPECT_TRUE(Sees("範囲内の敵を薙ぐ"));
  EXPECT_EQ(Marked(*popUp.buddyBlastEffectDisplay), (std::vector<Position>{{2, 2}}));

  Close();
  Show(2);
  EXPECT_EQ(popUp.nameLabel->GetText(), "武者102");
  EXPECT_TRUE(Sees("相棒がいません")) << "It opens on the tab chosen last";
  Tap("冠スキル");
  EXPECT_TRUE(Sees("冠スキルはありません"));
  Tap("加護");
  EXPECT_TRUE(Sees("加護はありません"));
  // The first participant had marks for the right weapon and the buddy; this one has no ranges, so
  // those marks must be gone.
  for (const SkillEffectPresenter* grid :
       {&*popUp.rightSkillEffectDisplay, &*popUp.leftSkillEffectDisplay, &*popUp.buddyBlastEffectDisplay}) {
    EXPECT_THAT(Marked(*grid), testing::IsEmpty()) << "Only the second participant's ranges";
  }
}

TEST_F(ParticipantPopUp, WithoutABuddyItSaysWhyOrShowsNothingOfTheLastOne) {
  Json players = Json::array({Armed(kUser, Cells({}), Cells({{1, 1}}))});
  for (int order = 2; order <= 4; ++order) {
    Json fighter = Fighter(100 + order, 0, order);
    // Slots 2, 3 and 4 get the statuses 0, 1 and 2. The first two each have a reason to show, the
    // last has none.
    fighter["buddySkillOpenStatus"] = order - 2;
    players.push_back(fighter);
  }
  Open(players);
  Show(1);
  Tap("相棒");
  const std::pair<int, const char*> cases[] = {
      {2, "相棒がいません"}, {3, "装備中の相棒のレアリティが\n[極上]に達していません"}, {4, nullptr}};
  for (const auto& [slot, reason] : cases) {
    Close();
    // Going back to the first participant puts the buddy on show before each case, so anything not
    // cleared would be seen.
    Show(1);
    Close();
    Show(slot);
    EXPECT_FALSE(PopUp().buddyBlastSkillView->IsActiveInScene()) << slot;
    EXPECT_EQ(PopUp().noBuddyBlastText->Object().IsActiveInScene(), reason != nullptr) << slot;
    if (reason) EXPECT_EQ(PopUp().noBuddyBlastText->GetText(), reason);
    EXPECT_FALSE(Sees("虎"));
  }
}

TEST_F(ParticipantPopUp, RangesBeyondTheBoardArePassedOver) {
  // The grid reaches five cells from its centre: (6, 0) is one column too far and (0, -9) four
  // rows too low, while (5, 5) is the corner cell and stays.
  Open(Json::array({Armed(kUser, Cells({{6, 0}, {0, -9}, {5, 5}}), Cells({}))}));
  Show(1);
  EXPECT_EQ(Marked(*PopUp().rightSkillEffectDisplay), (std::vector<Position>{{5, 5}}));
}

}  // namespace
