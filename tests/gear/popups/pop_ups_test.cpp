/*
 * Drives the gear info windows in a running Gear scene: a JSON record goes in, a prepared reply
 * answers the request it causes, and the tests read texts, colours, sprites and request fields
 * back. Two ways lead in: Open goes through the manager and the network, while Show fills one
 * window directly from a detail. One set of windows serves a whole test, so several tests fill the
 * same window repeatedly to prove that nothing of an earlier filling stays.
 */
#include "gear/popups/layout/pop_ups.h"

#include "engine/scene/scenes.h"
#include "foundation/core/shell_link.h"
#include "foundation/net/layout/request_road.h"
#include "gear/popups/crown_skills.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/skill_effect_presenter.h"
#include "gear/popups/skill_pop_up.h"
#include "support/engine_test.h"

namespace {

using NetworkData::WebItem;

// The payload is spliced in as further members of the outer object, so it must be written as
// "name":value without braces of its own. The doubled braces are how fmt prints a single one.
std::string Success(std::string_view payload) { return fmt::format(R"({{"common":{{"success":true}},{}}})", payload); }

class InfoPopUpTest : public EngineTest {
 protected:
  // Main is registered empty because some buttons leave the Gear scene for it. popUps is set by
  // the Gear builder, so it can be used only once that scene has loaded.
  InfoPopUpTest() {
    gear::RegisterTemplates();
    Scenes().Register("Main", [](SceneObject&) {});
    Scenes().Register("Gear", [this](SceneObject& scene) {
      popUps = gear::BuildInfoPopUps(Ui(scene).Canvas("Canvas"), BuildRequestRoad(scene));
    });
    Scenes().Load("Gear");
    Step(2);
  }

  // Asks about a listed item, and answers with that detail.
  support::Exchange& Open(std::string_view item, std::string_view detail, PopupType type = PopupType::PartsShop) {
    const auto record = JsonUtility::Deserialize<WebItem>(item);
    // The second argument tells the manager whether the record is a card, which here means
    // parts_kind "2010"; other kinds go to the equipment window.
    popUps->Show(record, record->parts_kind == "2010", type);
    Step();
    // The address is matched loosely because it depends on the popup type; tests that care about
    // it read the path from the returned exchange.
    auto& request = phone.http.Waiting("/api/*");
    request.Reply(Success(fmt::format(R"("item_detail":{})", detail)));
    Step(4);
    return request;
  }

  // Skips the manager and the request, so what appears comes from this detail alone, with no
  // listed record mixed in.
  template <class PopUp>
  void Show(const Ref<PopUp>& popUp, std::string_view detail) {
    popUp->ShowPopup(*JsonUtility::Deserialize<Equipment::ResponseDetail>(detail));
    Step();
  }

  // Coordinates count from the middle of the grid with y upwards, while rows are stored from the
  // top. So (0, 1) is row 4, cell 5, and (-5, -5) is row 10, cell 0.
  Color CellAt(int x, int y) { return popUps->equipPopUp->skillEffectDisplay->rows.at(5 - y)->cells.at(x + 5)->color; }

  Ref<InfoPopUpManager> popUps;
};

TEST_F(InfoPopUpTest, EachScreenAsksAtItsOwnAddressAndGoodsCannotBeTuned) {
  constexpr auto kArmour = R"({"parts_kind":"9","owned_item_id_str":"7","item_id_str":"601","item_set_id":"2"})";
  const auto& sold = Open(kArmour, "{}");
  EXPECT_EQ(sold.path, "/api/sell/item-detail-popup");
  EXPECT_EQ(sold.Field("owned_item_id"), "7");
  EXPECT_TRUE(Sees("強化Lv") && Sees("0/0 +0") && Sees("破損率 0%"));
  EXPECT_EQ(Open(kArmour, "{}", PopupType::Equipment).path, "/api/equipment/item-detail-popup");

  // The reply names a maximum level of 9, so the missing tuning text below comes from the PartsBuy
  // type and not from a lack of data.
  const auto& offered = Open(kArmour, R"({"item_tune_max_level":9})", PopupType::PartsBuy);
  EXPECT_EQ(offered.path, "/api/equipment-shop/item-detail-popup");
  // Goods on offer have no owner yet: owned_item_id carries the item's own id 601 here, not the 7
  // that the sell screen sent.
  EXPECT_EQ(offered.Field("owned_item_id") + "," + offered.Field("item_set_id"), "601,2");
  EXPECT_FALSE(Sees("強化"));
  EXPECT_TRUE(CanTap("Close"));

  Open(R"({"parts_kind":"1040"})", "{}");
  EXPECT_FALSE(Sees("強化") || Sees("破損率") || Sees("範囲"));
}

TEST_F(InfoPopUpTest, AListedWeaponShowsItsRangesAndTheSkillsOfTheReply) {
  // The empty move_range in the reply logs this error, so it has to be announced before Open.
  log.ExpectError("DisplayJobMoveZone itemPopupInfo.item_detail.move_range is an empty array!");
  Open(R"({"parts_kind":"3","owned_item_id":7})", R"({
    "item_tune_level":9,"item_tune_max_level":9,"item_tune_exp_gauge":5,"is_tune_star":true,
    "weapon_skill_range":[{"x":0,"y":1},{"x":6,"y":0}],"attack_range":[{"x":-5,"y":-5}],"move_range":[],
    "skills":[{"skill_id":"1","name":"兜割り","level":"0","special_comment":"痛い"}]})");
  // The part is at level 9 of 9 and has its star, so the gauge reads full although the reply gives
  // 5.
  EXPECT_EQ(popUps->equipPopUp->itemTuneGauge->Value(), 100);
  // With skills present the skill range comes up first. Its other point, x = 6, would be cell 11,
  // beyond the grid's edge, and must do no harm.
  EXPECT_EQ(CellAt(0, 1), colors::kMagenta);
  Tap("Previous");
  EXPECT_TRUE(Sees("移動範囲"));
  Tap("Previous");
  // The second step back reaches the attack range, where the skill's cell has to be white again.
  EXPECT_EQ(CellAt(0, 1), colors::kWhite);
  EXPECT_EQ(CellAt(-5, -5), (Color{0.75f, 0, 0, 1}));

  EXPECT_FALSE(Sees("合戦奥義"));
  Tap("決戦奥義");
  // Level "0" is told as not yet learned instead of as a number.
  EXPECT_TRUE(Sees("兜割り(未取得)") && Sees("痛い"));
  Tap("SkillPopUp/Panel/Close");
  Tap("強化する");
  // The 7 comes from the listed record, as the reply carries no id.
  EXPECT_EQ(ShellLink::LoadPage(), "/item-tune/select-parts/?owned_item_id=7");
}

TEST_F(InfoPopUpTest, NothingOfOnePartIsLeftOnTheNext) {
  const auto popUp = popUps->equipPopUp;
  Show(popUp, R"({"is_skill":true,"crown_skill_job_skills":[{"name":"好敵手","jobId":1}]})");
  EXPECT_NE(popUp->itemName->color, colors::kWhite);

  Show(popUp, R"({"image":"http://host/blade","is_weapon":true,"job_id":1,"attack_range":[{"x":1,"y":0}],
    "weapon_skill_range":[{"x":2,"y":0}],"crown_skill_status_skills":[{"name":"一騎当千","attackChange":5,"speedChange":-3}]})");
  EXPECT_TRUE(popUp->armedPartImage->IsLive() && popUp->armedPartImage->sprite);
  EXPECT_TRUE(Sees("攻撃範囲") && !Sees("決戦奥義"));
  // Without skills the weapon opens on its attack range, so a cell named only by
  // weapon_skill_range stays blank.
  EXPECT_EQ(CellAt(2, 0), colors::kWhite);
  Tap("冠スキル");
  EXPECT_TRUE(Sees("一騎当千") && Sees("+5") && Sees("-3"));
  EXPECT_EQ(popUp->crownPopUp->crownSpeed->color, colors::kRed);
  Tap(engine::Vec2{375, 60});
  EXPECT_FALSE(popUp->crownPopUp->Object().IsActiveSelf()) << "a tap beside the window";

  // An empty detail sets nothing, so whatever is still coloured, pictured or offered now would be
  // left over from the two fillings before.
  Show(popUp, "{}");
  EXPECT_EQ(popUp->itemName->color, colors::kWhite);
  EXPECT_FALSE(Sees("冠スキル") || popUp->armedPartImage->sprite);
}

TEST_F(InfoPopUpTest, ProtectionsListTheirStepsAndFitTheirRows) {
  // This first row must be gone after the next filling; otherwise the count below would be 3.
  Show(popUps->equipPopUp, R"({"protection_skills":[{"name":"前の加護"}]})");
  Show(popUps->equipPopUp, R"({"protection_skills":[
    {"lv":"3","description":"守る","player_limit_effect_param":30,"grow_info":[
      {"protection_lv":1,"type":2,"effect":5},{"protection_lv":3,"type":1,"effect":2.5},{"protection_lv":5,"type":1,"effect":0.1}]},
    {"description":"秘す","is_hidden_growth":true}]})");
  Tap("加護");
  Step(2);
  const auto rows = popUps->skillPopUp->protectionContent->GetAllInChildren<ProtectionViewListItem>();
  ASSERT_EQ(rows.size(), 2u);
  // Type 1 values get a percent sign and type 2 values do not. The protection stands at level 3,
  // so the step at level 5 is greyed, and the limit of 30 adds the closing line.
  EXPECT_EQ(rows[0]->Description->GetText(), "守る\nLv1 5\nLv3 2.5%\n<color=#636363>Lv5 0.1%</color>\n※上限30まで");
  EXPECT_TRUE(Sees("効果はUPします"));
  EXPECT_GT(rows[0]->Object().LocalRect().height, rows[1]->Object().LocalRect().height);
}

TEST_F(InfoPopUpTest, AListedCardZoomsAndSurvivesAReplyWithoutItsSkill) {
  constexpr auto kCard =
      R"({"parts_kind":"2010","item_name":"虎 & 龍","break_rate":"0.253","image":"http://host/1_thum.png"})";
  Open(kCard, R"({"card_skills":{"name":"風林火山","skill_level":"3"}})");
  // The break rate is a fraction, 0.253 shown as 25.3%, and a card words it as intimacy where
  // other parts speak of damage.
  EXPECT_TRUE(Sees("親密度 25.3%") && Sees("Lv.3") && CanTap("陰陽秘術"));
  Open(kCard, "{}");
  EXPECT_FALSE(Sees("陰陽秘術") || Sees("Lv.") || Sees("範囲"));

  Tap("ZoomButton");
  // The zoom asks for the large picture, whose address is the listed one without "_thum".
  EXPECT_EQ(phone.http.Last().path, "/1.png");
  Tap("タップで閉じる");
  Tap("楽市で探す");
  // The & is escaped because a bare one would end the id parameter; the space and the Japanese
  // characters go through as they are.
  EXPECT_EQ(ShellLink::LoadPage(), "/market/list-specific/?id=虎 %26 龍");
}

TEST_F(InfoPopUpTest, ASkillIsToldOnAPanelThatItsCloseOrATapBesideItPutsAway) {
  const auto& panel = popUps->skillPopUp->panel->Object();
  constexpr engine::Vec2 kBeside{375, 60};
  Open(R"({"parts_kind":"2010","item_name":"虎"})", R"({"card_skills":{"name":"風林火山","description":"風の如く"}})");
  EXPECT_TRUE(Sees("Lv.0")) << "a level that the record leaves out";
  Tap("陰陽秘術");
  EXPECT_TRUE(Sees("風林火山") && Sees("風の如く") && Sees("Lv0"));
  Tap("SkillPopUp/Panel");
  EXPECT_TRUE(panel.IsActiveSelf()) << "a tap on the window itself keeps it";
  Tap(kBeside);
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_TRUE(popUps->cardPopUp->Object().IsActiveSelf()) << "the card stays under it";
  Tap("CardPopUp/Panel/Close");

  // A skill without a cost or a text costs 0 and shows nothing of the last one.
  Open(
      R"({"parts_kind":"9","weapon_skills":{"group_battle_skill_weapon_id":5,"group_battle_skill_weapon_name":"紅蓮"}})",
      "{}");
  Tap("合戦奥義");
  // The one character 風 occurs in both the name and the description of the card's skill, so this
  // check covers both.
  EXPECT_TRUE(Sees("紅蓮") && !Sees("風"));
  EXPECT_EQ(popUps->skillPopUp->skillCost->GetText(), "0");
  EXPECT_EQ(popUps->skillPopUp->cardSkillName->GetText(), "") << "not even under the hidden card name";
  Tap("SkillPopUp/Panel/Close");
  EXPECT_FALSE(panel.IsActiveSelf());
  EXPECT_FALSE(CanTap("決戦奥義")) << "a part without that skill offers no button for it";
}

TEST_F(InfoPopUpTest, OnlyAMissingPartnerLeadsToTheMarket) {
  Show(popUps->cardPopUp, R"({"owned_item_id":7,"is_resonance":true})");
  phone.http.Answer("/api/equip/resonance", Success(R"("resonance":[{"item_name":"打刀","is_stock":true}])"));
  Tap("共鳴");
  StepUntilSeen("打刀");
  EXPECT_EQ(phone.http.Last().Field("owned_item_id"), "7");
  EXPECT_FALSE(Sees("楽市へ"));
  Tap("ResonancePopUp/Panel/Close");

  // is_stock is left out, which has to count as not owned and bring up the way to the market.
  phone.http.Answer("/api/equip/resonance", Success(R"("resonance":[{"item_name":"槍 #1+"}])"));
  Tap("共鳴");
  StepUntilSeen("未所持");
  EXPECT_FALSE(Sees("打刀"));
  Tap("楽市へ");
  // Both # and + are escaped, since a bare # would cut the address short and a + may be read as a
  // space.
  EXPECT_EQ(ShellLink::LoadPage(), "/market/list-specific/?name=槍 %231%2B");
  EXPECT_EQ(Scenes().ActiveName(), "Main");
}

TEST_F(InfoPopUpTest, APartnerListThatCannotBeReadIsDroppedAndNotTakenForANetworkFault) {
  Show(popUps->cardPopUp, R"({"owned_item_id":7,"is_resonance":true})");
  // The request road reads past the stray comma; the list's own reader does not.
  phone.http.Answer("/api/equip/resonance", Success(R"("resonance":[{"item_name":"打刀","is_stock":true}],)"));
  Tap("共鳴");
  Step(4);
  EXPECT_TRUE(log.Has("An equipment reply cannot be read"));
  EXPECT_FALSE(Sees("リトライ"));
  EXPECT_FALSE(Sees("打刀"));
  // A single request shows that the unreadable list was not asked for again behind the player's
  // back.
  EXPECT_EQ(phone.http.Count("/api/equip/resonance"), 1);
  EXPECT_TRUE(CanTap("CardPopUp/Panel/Close")) << "the card stays as it was";

  // The same button must work again with a readable list, so the failure may leave nothing
  // blocked.
  phone.http.Answer("/api/equip/resonance", Success(R"("resonance":[{"item_name":"打刀","is_stock":true}])"));
  Tap("共鳴");
  StepUntilSeen("打刀");
}

TEST_F(InfoPopUpTest, AContainerHoldsOneButtonForEachCrownSkillOfTheLatestFilling) {
  const Ui list = Ui(popUps->Object()).Group("Crowns").Column();
  const Template<Button> button = gear::BuildCrownSkillButton;
  const auto window = popUps->equipPopUp->crownPopUp;
  const Records<Master::CrownSkillUtilitySkill> utility{
      Master::CrownSkillUtilitySkill{{.name = "商い上手", .rarity = -1}}};
  const Records<Master::CrownSkillJobSKill> job{Master::CrownSkillJobSKill{{.name = "好敵手"}, 12}};
  // Filling the same container twice must replace the buttons: two texts are expected, not four,
  // with the utility skill ahead of the job skill.
  for (int filling = 0; filling < 2; ++filling)
    CrownSkillLib::SetCrownSkillJobSkillInfo({}, utility, job, button, list, window);
  Step();
  EXPECT_THAT(VisibleTexts(), testing::ElementsAre("商い上手", "好敵手"));

  Tap("好敵手");
  EXPECT_TRUE(window->jobSkillIcon->IsLive() && window->jobSkillIcon->sprite && window->crownSkillRarityBadge->sprite);
  Tap("Close");
  Tap("商い上手");
  // The utility skill, whose rarity is -1, is opened after one that had both pictures, so an icon
  // or badge seen here would be the job skill's.
  EXPECT_FALSE(window->jobSkillIcon->IsLive() || window->crownSkillRarityBadge->sprite);
}

}  // namespace
