/*
 * Checks the manager that chooses between the newer and the older pair of bars and hands each page
 * record to them. A record reaches it both as parsed fields and as raw text, and the tests show
 * that the two headers draw on different ones. Most tests change a few fields of the fixture's
 * sample record, display it, and read the bars' texts, gauges and active flags. Stored preferences
 * carry the look and the reported levels from one record to the next.
 */
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/preferences.h"
#include "shell/bars/bars_fixture.h"
#include "shell/bars/footer.h"
#include "shell/bars/mini_gauge_recover.h"
#include "shell/bars/new_header.h"
#include "shell/bars/renewal_footer.h"
#include "shell/bars/renewal_header.h"

namespace {

using bars_test::BarsTest;
using bars_test::MyPageRecord;

bool Shows(const Ref<Component>& bar) { return bar->Object().IsActiveSelf(); }

TEST_F(BarsTest, NoBarShowsUntilAPageSendsARecordAndTheChosenPairShowsAFrameLater) {
  EXPECT_FALSE(Shows(manager->_newHeader) || Shows(manager->_newFooter) || Shows(manager->_oldHeader) ||
               Shows(manager->_oldFooter));
  EXPECT_EQ(manager->GetHeaderHeight(), 0);

  const std::string text = MyPageRecord().dump();
  // Called directly rather than through the fixture's Display, so that the frame between the
  // record and the change of bars can be seen.
  manager->DisplayByIntent(JsonUtility::Deserialize<NetworkData::HeaderInfo>(text), text);
  EXPECT_FALSE(Shows(manager->_newHeader));
  Step();
  EXPECT_TRUE(Shows(manager->_newHeader) && Shows(manager->_newFooter));
  EXPECT_FALSE(Shows(manager->_oldHeader) || Shows(manager->_oldFooter));
  EXPECT_FLOAT_EQ(manager->GetHeaderHeight(), bars::kHeaderHeight);
  EXPECT_FLOAT_EQ(manager->GetFooterHeight(), bars::kFooterHeight);

  auto older = MyPageRecord();
  // Hiding the header takes its height to 0 but leaves the older footer on show at full height.
  older["is_ui_change"] = false;
  older["header_display"] = false;
  Display(older);
  EXPECT_FALSE(Shows(manager->_newHeader) || Shows(manager->_newFooter) || Shows(manager->_oldHeader));
  EXPECT_TRUE(Shows(manager->_oldFooter));
  EXPECT_EQ(manager->GetHeaderHeight(), 0);
  EXPECT_FLOAT_EQ(manager->GetFooterHeight(), bars::kFooterHeight);
}

TEST_F(BarsTest, ChangingTheLookWithoutAPageRecordGivesTheOlderHeaderNothingToRead) {
  auto fromReply = MyPageRecord();
  fromReply["level"] = 31;
  // Only the parsed fields are set here, without a page's raw text. The newer header reads them
  // and shows level 31 even while hidden; the older one reads the text, so its level stays 0.
  HeaderFooterManager::HeaderInfo() = JsonUtility::Deserialize<NetworkData::HeaderInfo>(fromReply.dump());
  HeaderFooterManager::HeaderInfo()->is_ui_change = false;
  manager->setCommon();
  Step();
  EXPECT_TRUE(Shows(manager->_oldHeader));
  EXPECT_EQ(manager->_oldHeader->level, 0);
  EXPECT_EQ(manager->_newHeader->level->GetText(), "Lv31");  // Refreshed while hidden.
}

TEST_F(BarsTest, OnlyTheHeightsFollowTheStoredChoiceOfLook) {
  Display(MyPageRecord());
  EXPECT_FALSE(manager->isNewUI);
  Prefs().SetString("IsNewUI", "on");
  // Asking for a height is what rereads the stored choice: neither displaying a record nor writing
  // the preference changes isNewUI. The returned height does not matter here.
  manager->GetHeaderHeight();
  EXPECT_TRUE(manager->isNewUI);
  Prefs().SetString("IsNewUI", "off");
  manager->GetFooterHeight();
  EXPECT_FALSE(manager->isNewUI);
}

TEST_F(BarsTest, ALevelIsReportedOnceWhenItRisesToAMilestone) {
  struct Case {
    std::optional<int> stored;
    std::vector<int> levels;
    std::vector<std::string> events;
  };
  // A report needs a stored level to rise from, so a first record at 40 sends nothing. A jump from
  // 15 to 45 reports only the higher milestone, and falling back from 40 to 20 reports none,
  // though the stored level still follows down.
  const Case cases[] = {
      {19, {20, 21}, {"levl20"}},
      {15, {45, 46}, {"levl40"}},
      {std::nullopt, {40}, {}},
      {30, {39, 40, 20}, {"levl40"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.levels));
    // Marks left by an earlier case would silence this one. The sent events pile up over the whole
    // test, so each case reads only those past the earlier count.
    for (const auto* key : {"PlayerLevel", "Level20", "Level40"}) Prefs().DeleteKey(key);
    const auto before = phone.analytics.Sent().size();
    if (test.stored) Prefs().SetInt("PlayerLevel", *test.stored);
    for (const int level : test.levels) {
      auto record = MyPageRecord();
      record["level"] = level;
      Display(record);
    }
    std::vector<std::string> sent;
    for (auto i = before; i < phone.analytics.Sent().size(); ++i) sent.push_back(phone.analytics.Sent()[i].token);
    EXPECT_EQ(sent, test.events);
    EXPECT_EQ(Prefs().GetInt("PlayerLevel"), test.levels.back());
  }
  EXPECT_FALSE(Prefs().HasKey("Level20"));  // The jump past it leaves it unreported for good.
}

TEST_F(BarsTest, TheRenewalHeaderShowsTheRecordAndRecoversOnTheServersClock) {
  auto record = MyPageRecord();
  // An empty clan name is replaced by the label for players without a clan.
  record["team_name"] = "";
  Display(record);
  const RenewalHeader& header = *manager->_newHeader;
  EXPECT_EQ(header.level->GetText(), "Lv24");
  EXPECT_EQ(header.playerName->GetText(), "真田の若武者");
  EXPECT_EQ(header.guildName->GetText(), "一門未所属");
  EXPECT_EQ(header.zeni->GetText(), "128,000");
  EXPECT_EQ(header.hpStats->GetText(), "860/1200");
  EXPECT_FLOAT_EQ(header.exp->Value(), 1350.0f / 2400);
  EXPECT_TRUE(header.jobIcon->sprite);

  // The record was taken when the last step was due: the next comes one interval later, in real time.
  StepSeconds(9.5);
  // The interval is 10 seconds and a step adds 12 points: nothing has moved at 9.5 seconds, and at
  // 10.5 the text and the gauge both stand at 872.
  EXPECT_EQ(header.hpStats->GetText(), "860/1200");
  StepSeconds(1);
  EXPECT_EQ(header.hpStats->GetText(), "872/1200");
  EXPECT_FLOAT_EQ(header.hp->Value(), 872.0f / 1200);

  // A directly set amount lasts until the next record, which brings back its own 300. Unlike the
  // zeni amount, it is shown without a thousands separator.
  manager->SetKoban(12345);
  EXPECT_EQ(header.koban->GetText(), "12345");
  Display(record);
  EXPECT_EQ(header.koban->GetText(), "300");
}

TEST_F(BarsTest, AMaximumOfNothingShowsAnEmptyOrAFullGauge) {
  // A maximum of 0 must not lead to a division: a value of 0 gives an empty gauge, and a value
  // above 0, such as 40 of 0, a full one.
  auto record = MyPageRecord();
  record["hp"] = 0;
  record["max_hp"] = 0;
  record["ep"] = 40;
  record["max_ep"] = 0;
  record["exp"] = 5;
  record["next_exp"] = 0;
  Display(record);
  EXPECT_EQ(manager->_newHeader->hp->Value(), 0);
  EXPECT_EQ(manager->_newHeader->emo->Value(), 1);
  EXPECT_EQ(manager->_newHeader->exp->Value(), 1);

  record["is_ui_change"] = false;
  Display(record);
  // The older header settles over several frames. Its dial at 470 degrees is the full position,
  // the match for the newer header's gauge at 1.
  Step(10);
  const NewHeader& older = *manager->_oldHeader;
  EXPECT_EQ(older.hpScore->gauge->Value(), 0);
  EXPECT_EQ(older.emScore->gauge->Value(), 1);
  EXPECT_FLOAT_EQ(older.lvScore->newExp, 470);
}

TEST_F(BarsTest, TheClanBadgeFollowsTheRankAndTheGameMastersSealComesFirst) {
  struct Case {
    bool gameMaster;
    int rank;
    bool clanBadge;
  };
  // Ranks 0 and 6 lie outside those with a badge. The last case has a rank that would show one,
  // but the game master's seal takes its place.
  for (const Case test : {Case{false, 3, true}, Case{false, 0, false}, Case{false, 6, false}, Case{true, 3, false}}) {
    SCOPED_TRACE(test.rank);
    auto record = MyPageRecord();
    record["is_gmteam_player"] = test.gameMaster;
    record["team_rank_id"] = test.rank;
    Display(record);
    const RenewalHeader& header = *manager->_newHeader;
    EXPECT_EQ(header.guildRank->Object().IsActiveSelf(), test.clanBadge);
    EXPECT_EQ(header.gmRank->Object().IsActiveSelf(), test.gameMaster);
    // Ranks count from 1 and sprites from 0, so rank 3 uses entry 2. The condition also keeps rank
    // 0 from indexing before the start of the list.
    if (test.clanBadge) EXPECT_EQ(header.guildRank->sprite, header.guildRankSprites[test.rank - 1]);
  }
}

TEST_F(BarsTest, TheGachaSlotOpensForStatusOneAndTwoAndOnlyTwoIsNew) {
  struct Case {
    int status;
    bool pressable;
    bool isNew;
  };
  // Status 3 closes the slot again, so a larger number does not mean more open.
  for (const Case test : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}, Case{3, false, false}}) {
    SCOPED_TRACE(test.status);
    auto record = MyPageRecord();
    record["gacha_slot_status"] = test.status;
    Display(record);
    const RenewalFooter& footer = *manager->_newFooter;
    EXPECT_EQ(footer.footer[RenewalFooter::kGachaButton]->IsInteractable(), test.pressable);
    EXPECT_EQ(footer.isNewGacha->Object().IsActiveSelf(), test.isNew);
  }
}

TEST_F(BarsTest, WithoutPagesAFooterButtonGoesBackToMainWithItsPage) {
  Display(MyPageRecord());
  // This reference turns false once the manager it points to is destroyed, which tells a rebuilt
  // scene from one that merely stayed.
  const Ref<HeaderFooterManager> before = manager;
  Tap("Footer/Buttons/Battle");
  // Read before the steps, because the page is noted at the tap and the scene change comes later.
  EXPECT_EQ(ShellLink::LoadPage(), "/group-battle/");
  Step(2);
  EXPECT_FALSE(before);  // "Main" was built anew, and would open the page.
  EXPECT_TRUE(manager);
}

}  // namespace
