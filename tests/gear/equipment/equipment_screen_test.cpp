/*
 * Plays the equipment screen against scripted replies: the fixture loads the scene and answers its
 * first request with a whole state, then the tests tap labels, answer the requests that follow and
 * check their fields, the buttons and the cells. Answer steps before it looks for a request and
 * again after the reply, so both the sending and the showing have their frames. Tests of the older
 * road also call EquipmentUIManager or a cell directly, and a cell there sends to /api/equipment
 * instead of /api/equip. Many checks concern what the screen must keep, or must drop, from one
 * reply to the next.
 */
#include "gear/equipment/layout/equipment_screen.h"

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "engine/text/strings.h"
#include "engine/ui/button.h"
#include "foundation/net/layout/request_road.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/carousel.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/status_displays.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/equipment_base_ui_controller.h"
#include "gear/equipment/equipment_controller.h"
#include "gear/equipment/equipment_ui_manager.h"
#include "gear/equipment/favorites.h"
#include "gear/equipment/part_select_button.h"
#include "gear/equipment/weapons_display_manager.h"
#include "gear/popups/layout/pop_ups.h"
#include "platform/preferences.h"
#include "support/api_replies.h"
#include "support/engine_test.h"
#include "support/headless/fake_display.h"

namespace {

using support::ApiSuccess;

// Twenty swords, the first of them worn in the right hand, and two cards.
std::string Items() {
  std::string items;
  for (int id = 1; id <= 20; ++id) {
    // The level is 100 + id, so the label Lv 118 names sword 18. A sword costs 3, except 19, which
    // costs 9, and none starts out locked.
    items += fmt::format(
        R"({}{{"owned_item_id":{},"item_name":"刀{}","image":"part/{}.png","parts_kind":3,"cost":{},"level":{},)"
        R"("job_id":1,"is_armable":true,"lock_status":"unlock"}})",
        id == 1 ? "" : ",", id, id, id, id == 19 ? 9 : 3, 100 + id);
  }
  return items;
}

constexpr auto kEquipped =
    R"([{"position_id":30,"owned_item_id":1,"item_name":"刀1","cost":3,"image":"part/1.png","level":101,)"
    R"("colors":[{"color_id":1,"color_code":"312d2e"}]},)"
    R"({"position_id":2030,"owned_item_id":92,"is_card":true,"image":"card/92.png","job_id":2},)"
    R"({"position_id":2010,"owned_item_id":90,"is_card":true,"image":"card/90.png","job_id":1}])";

std::string FullState(std::string_view selected = "weapon") {
  // Selecting the card tab also changes the kinds in the reply. Both card places have the kind
  // 2010, so only their positions, 2010 and 2030, tell them apart.
  const bool cards = selected == "card";
  return ApiSuccess(fmt::format(
      R"("avatar_url":"http://x/avatar.png","bg_url":"http://x/bg.png","frame_url":"","resource_url":"http://x/",)"
      R"("status":{{"cost":20,"max_cost":30,"cost_card":4,"max_cost_card":10}},"item":[{}],"equip":{},)"
      R"("select_category":"{}","category":[{{"category_type":"weapon","category_name":"武具"}},)"
      R"({{"category_type":"card","category_name":"札","is_card":true,"is_remove":true}}],"parts_kind":{})",
      Items(), kEquipped, selected,
      cards ? R"([{"parts_kind":2010,"parts_kind_name":"札一","position_id":2010},)"
              R"({"parts_kind":2010,"parts_kind_name":"札三","position_id":2030}])"
            : R"([{"parts_kind":3,"parts_kind_name":"右手","position_id":30},)"
              R"({"parts_kind":3,"parts_kind_name":"左手","position_id":31}])"));
}

// A trial reply: the sword at 30 tried on over the worn set.
std::string Trial(std::string_view result, std::string_view another = "0", std::string_view extra = "") {
  // Cost 31 against a limit of 30 leaves this trial one over, so it cannot be equipped. A test
  // that needs the Equip button usable gives its own reply with a lower cost.
  return ApiSuccess(
      fmt::format(R"("result":"{}","another_position_id":"{}","status":{{"cost":31,"max_cost":30}},)"
                  R"("equip":[{{"position_id":30,"owned_item_id":18,"item_name":"刀18","is_trial":true,"cost":3}}]{})",
                  result, another, extra));
}

class EquipmentScreenTest : public EngineTest {
 protected:
  EquipmentScreenTest() {
    // The templates must be known before the scene is built, as its cells are made from them.
    gear::RegisterTemplates();
    Scenes().Register("Main", [](SceneObject&) {});
    // Runs at each load, so controller belongs to the screen that was opened last.
    Scenes().Register("Equipment", [this](SceneObject& scene) {
      controller = gear::BuildEquipmentScreen(scene, BuildRequestRoad(scene), BuildCallBackPopup(scene));
    });
  }

  void Open(std::string_view selected = "weapon") {
    Scenes().Load("Equipment");
    Step(2);
    phone.http.Waiting("/api/equip").Reply(FullState(selected));
    Step(3);
    // The guide is there on a first visit only, so it is closed only if it is seen; left open, it
    // would stand in front of what the tests tap.
    if (Sees("心得た")) Tap("心得た");
    Step();
  }

  support::Exchange& Answer(std::string_view path, std::string body) {
    // Gives the tap or call before it a frame in which to send its request.
    Step();
    auto& request = phone.http.Waiting(path);
    request.Reply(std::move(body));
    Step(3);
    // The exchange is handed back so that a test can read the fields that were sent, even after
    // the reply.
    return request;
  }

  Ref<PartSelectButton> CellOf(int ownedItemId) {
    for (const auto& cell : engine::FindComponents<PartSelectButton>()) {
      // The name is checked as well as the id, because the component alone does not say that the
      // object is a cell of the list.
      if (cell->intOwnedItemId == ownedItemId && cell->Object().name == "Cell(Clone)") return cell;
    }
    return nullptr;
  }

  bool Interactable(std::string_view label) {
    // Looked up by path, since the button must be found even when it cannot be tapped.
    return engine::FindObject("GearScreen/Actions/Buttons/" + std::string(label))->Get<Button>()->IsInteractable();
  }

  Ref<EquipmentController> controller;
};

TEST_F(EquipmentScreenTest, TheGuideShowsOnTheFirstVisitOnly) {
  Open();
  // The visit is remembered in the preferences, which outlast the loading of the scene again.
  EXPECT_EQ(engine::Prefs().GetInt("GuideImage"), 1);
  Open();
  EXPECT_FALSE(Sees("装備の心得"));
  EXPECT_TRUE(Sees("20/30") && Sees("刀1") && Sees("Lv 116"));
}

TEST_F(EquipmentScreenTest, ASignBesideTheListsRightEdgeShowsWhileTheRowGoesOnAndNotAtItsEnd) {
  const auto signShown = [] { return static_cast<bool>(engine::FindObject("GearScreen/List/More/Sign")); };
  Open();
  EXPECT_TRUE(signShown());
  // Each drag pulls the row 500 to the left and has 30 frames to settle. Six are the limit, so a
  // sign that never goes out fails the test instead of hanging it.
  for (int drag = 0; drag < 6 && signShown(); ++drag) {
    Drag({650, 420}, {150, 420});
    Step(30);
  }
  EXPECT_FALSE(signShown());
  EXPECT_TRUE(CellOf(1) && CellOf(20)) << "all twenty are in the row";
}

TEST_F(EquipmentScreenTest, ARefusedTrialOrOneMeantForAnotherPlaceIsTakenBackBeforeAnythingShows) {
  Open();
  // Counts the remove-trial requests expected so far, so that each shown trial can prove it sent
  // none of its own.
  int takenBack = 0;
  struct Case {
    std::string_view result;
    std::string_view another;
    std::string_view rolledBackAt;  // Empty when the trial is shown.
  };
  // A failure is taken back at 30, the place that was tried, whatever other place it names. A
  // success naming place 5 is taken back at 5. With -1 or an unreadable place the trial stands and
  // is shown.
  for (const auto& [result, another, rolledBackAt] :
       {Case{"failure", "31", "30"}, Case{"success", "5", "5"}, Case{"success", "-1", ""}, Case{"success", "x", ""}}) {
    Tap("Lv 118");
    const auto& trial = Answer("/api/equip/trial", Trial(result, another));
    EXPECT_EQ(trial.Field("owned_item_id") + "/" + trial.Field("position_id"), "18/30");
    if (rolledBackAt.empty()) {
      EXPECT_EQ(phone.http.Count("/api/equip/remove-trial"), takenBack) << another;
      EXPECT_TRUE(Sees("試着中")) << another;
      Tap("Lv 118");  // Its check mark takes it off again.
      Answer("/api/equip/remove-trial", ApiSuccess(R"("result":"success","another_position_id":"0","equip":[])"));
      ++takenBack;
      continue;
    }
    ++takenBack;
    // Looked at before the roll-back is answered: already at this point the trial must not have
    // been shown.
    const auto& rollBack = phone.http.Waiting("/api/equip/remove-trial");
    EXPECT_FALSE(Sees("試着中"));
    EXPECT_EQ(rollBack.Field("owned_item_id") + "/" + rollBack.Field("position_id"), "18/" + std::string(rolledBackAt));
    Answer("/api/equip/remove-trial", ApiSuccess(R"("result":"success","another_position_id":"0","equip":[])"));
  }
}

TEST_F(EquipmentScreenTest, ACostOverTrialAllowsOnlyTakingItOffAndAFullStateEndsIt) {
  Open();
  EXPECT_TRUE(Interactable("Favorite"));
  EXPECT_FALSE(Interactable("Equip") || Interactable("Reset"));
  Tap("Lv 118");
  Answer("/api/equip/trial", Trial("success"));
  // Taking the trial off is the only way out: 31 of 30 can be neither equipped nor saved as a
  // favourite.
  EXPECT_TRUE(Interactable("Reset"));
  EXPECT_FALSE(Interactable("Equip") || Interactable("Favorite"));
  // The tried sword would be replaced, so its 3 comes back: 31 - 3 = 28 leaves 2, too little for a
  // cost of 3 or 9.
  EXPECT_TRUE(CellOf(19)->IsCostOver && CellOf(17)->IsCostOver) << "2 remain with the tried sword given back";

  // Saving a favourite sends the whole state back: no mark of the trial may stay.
  controller->FavoriteRegist(3);
  Answer("/api/equip/favorite-regist", FullState());
  EXPECT_TRUE(Interactable("Favorite"));
  EXPECT_FALSE(Interactable("Equip") || Interactable("Reset"));
  // Now 20 - 3 = 17 leaves 13, enough even for the 9 of sword 19.
  EXPECT_FALSE(Sees("試着中") || CellOf(19)->IsCostOver) << "13 remain with the worn sword given back";
}

TEST_F(EquipmentScreenTest, ALockThatTheServerTookStaysWhenTheListIsBuiltAgain) {
  Open();
  // From here on a tap on a cell asks for its lock, not for a trial.
  Tap("鍵");
  Tap("Lv 116");
  Answer("/api/equip/equipment-lock", ApiSuccess(R"("result":"failure","error_type":"db_error")"));
  EXPECT_TRUE(Sees("データベースエラーが発生しました"));
  // The cell may change only after the server agrees; a refusal leaves it open and shows the
  // reason.
  EXPECT_FALSE(CellOf(16)->isItemLock);
  Tap("閉じる");

  Tap("Lv 116");
  Answer("/api/equip/equipment-lock", ApiSuccess(R"("result":"success")"));
  EXPECT_TRUE(CellOf(16)->isItemLock);
  // Changing the place and coming back builds the cells again. The first state called every sword
  // unlocked, so the lock can be there only if the screen kept it with its held items and not just
  // on the cell.
  Tap("左手");
  Step(20);
  Tap("右手");
  Step(20);
  EXPECT_TRUE(CellOf(16)->isItemLock && CellOf(16)->imgLockLabel->Object().IsActiveSelf());
  EXPECT_EQ(phone.http.Count("/api/equip/trial"), 0) << "lock mode tries nothing on";
}

TEST_F(EquipmentScreenTest, ColoursThatCannotBeReadAreLeftOutAndATapTriesTheColourOn) {
  Open();
  Tap("Lv 118");
  Answer("/api/equip/trial",
         Trial("success", "0",
               R"(,"colors":[{"color_id":3,"color_code":"004f0e"},{"color_id":16,"color_code":"zz"},)"
               R"({"color_id":12,"color_code":"49c8db"}])"));
  const auto palette = engine::FindComponent<ColorSelectionManager>();
  // Colour 16 has a code that is no hex number and gets no button, so 12 moves up to the second
  // place.
  ASSERT_EQ(palette->buttons.size(), 2u);
  EXPECT_EQ(palette->buttons[1]->buttonColor, Color::Hex(0x49c8db));
  Tap("Color12");
  EXPECT_EQ(phone.http.Waiting("/api/equip/trial").Field("color_id"), "12");
}

TEST_F(EquipmentScreenTest, TheCardTabShowsTilesInPlaceOrderAndATilePicksItsKindWithoutMovingTheRow) {
  Open("card");
  EXPECT_FALSE(Sees("刀1") && engine::FindObject("AvatarDisplay/Avatar")->IsActiveSelf());
  // The state lists the worn card of 2030 before that of 2010, so this order shows that the tiles
  // are sorted by position.
  const auto tiles = engine::FindObject("Cards/Row")->Children();
  ASSERT_EQ(tiles.size(), 2u);
  const auto kinds = engine::FindComponent<PartsInitializer>();
  // Taken before the tap, for the row must stay exactly here.
  const float rowX = kinds->partsButtonCarousel->Object().Position().x;
  EXPECT_EQ(tiles[0]->name + tiles[1]->name, "Card2010Card2030");
  Tap("Card2030");
  EXPECT_EQ(kinds->getSelectPartsKind()->intPositionId, 2030);
  // The carousel's own pick has to follow the tile too, or the row and the selected kind would
  // disagree about where the next step starts.
  EXPECT_EQ(kinds->partsButtonCarousel->PickupNode, kinds->getSelectPartsKind().As<CarouselNode>());
  EXPECT_EQ(kinds->partsButtonCarousel->Object().Position().x, rowX);

  // The addresses of the first state wait for the avatar's showing.
  EXPECT_EQ(phone.http.Count("/avatar.png"), 0);
  // The tab change asks for the state again, yet the avatar is loaded once, not once for each
  // state received.
  Tap("武具");
  Answer("/api/equip", FullState("weapon"));
  EXPECT_EQ(phone.http.Count("/avatar.png"), 1);
}

TEST_F(EquipmentScreenTest, AResetOnTheCardTabLeavesTheAvatarItsLookNotOneKeptFromBefore) {
  Open("card");
  controller->ResetTrial();
  // Only the avatar's address differs in this reply, so the counts tell which state the look came
  // from.
  Answer("/api/equip/reset", Replace(FullState("card"), "/avatar.png", "/reset.png"));
  Tap("武具");
  Answer("/api/equip", FullState("weapon"));
  EXPECT_EQ(phone.http.Count("/reset.png"), 1);
  // The reply to the tab change names /avatar.png as well, so the zero also shows that a tab
  // change does not bring a look of its own.
  EXPECT_EQ(phone.http.Count("/avatar.png"), 0) << "the first state's look, kept while the cards showed, is older";
}

TEST_F(EquipmentScreenTest, TheFixedCardSlotsShowTheFavouriteOnDisplayAndAnEmptySlotAsNoCard) {
  Open("card");
  const auto uiMan = engine::FindComponent<EquipmentUIManager>();
  // Only place 2020 is filled, which is the slot Card2; Card1 and Card3 have nothing in the
  // favourite.
  uiMan->favoriteOnDisplay = NetworkData::WebFavorite{.armored_equipments = {NetworkData::WebArmedItem{
                                                          .position_id = "2020",
                                                          .image = "http://x/card/7.png",
                                                          .owned_item_id_str = "7",
                                                      }}};
  // The favourite's entry names no job, so the owned card with the same id has to supply it.
  uiMan->ownedItems = {
      NetworkData::WebItem{.owned_item_id_str = "7", .card_skills = NetworkData::WebCardSkill{.job_id = "2"}}};
  engine::FindComponent<EquipmentBaseUIController>()->DisplayCards();
  const auto slots = engine::FindObject("Cards/Slots");
  const auto slot = [&](std::string_view name) { return slots->FindChild(name); };
  for (const char* empty : {"Card1", "Card3"}) {
    EXPECT_TRUE(slot(empty)->IsActiveSelf()) << empty;
    EXPECT_EQ(slot(empty)->Get<Button>()->image->sprite, Resources::LoadSprite("Gear/NotEquip")) << empty;
  }
  // The card's slot waits for its picture; its job comes from the owned card.
  EXPECT_FALSE(slot("Card2")->IsActiveSelf());
  EXPECT_TRUE(slot("Card2")->FindChild("Job")->IsActiveSelf());
  phone.http.Waiting("/card/7.png").Reply(support::SolidPng(160, 200));
  Step(3);
  EXPECT_TRUE(slot("Card2")->IsActiveSelf());
  // The cards take the avatar's place, so its display is switched off.
  EXPECT_FALSE(engine::FindComponent<AvatarDisplayController>()->avatar.display->Object().IsActiveSelf());
  // The row of tiles is left as it was.
  EXPECT_EQ(engine::FindObject("Cards/Row")->ChildCount(), 2u);
}

TEST_F(EquipmentScreenTest, ARefusedOrLostRequestLeavesTheScreenAsItWasAndUsable) {
  Open();
  // A refused trial leaves its cell uncovered, as it was.
  Tap("Lv 117");
  Answer("/api/equip/trial", support::ApiRefusal("E2", "ただいま混み合っています。"));
  Tap("閉じる");
  Step(2);
  // Neither the mark nor the cover of a trial may stay on the cell, or it would look tried on
  // while nothing is.
  EXPECT_FALSE(CellOf(17)->IsTrial);
  EXPECT_FALSE(CellOf(17)->imgCover->Object().IsActiveSelf());

  Tap("Lv 118");
  // Cost 25 is within 30, so that Equip can be tapped and it is the server that refuses.
  Answer("/api/equip/trial",
         ApiSuccess(R"("result":"success","another_position_id":"0","status":{"cost":25,"max_cost":30},)"
                    R"("equip":[{"position_id":30,"owned_item_id":18,"is_trial":true,"cost":3}])"));
  Tap("装備する");
  Answer("/api/equip/equip", support::ApiRefusal("E1", "コストが上限を超えています。"));
  EXPECT_TRUE(Sees("コストが上限を超えています。"));
  Tap("閉じる");
  Step(2);
  // The refusal ends only the request: the trial is still worn and can be equipped again.
  EXPECT_TRUE(Sees("試着中") && Interactable("Equip"));

  // A reset that is lost on the way is sent again from the retry prompt.
  Tap("元に戻す");
  Step();
  // Fail without a status is a request that got no answer at all, unlike the refusals above, and
  // it leads to the retry prompt.
  phone.http.Waiting("/api/equip/reset").Fail();
  Step(3);
  Tap("リトライ");
  Answer("/api/equip/reset", FullState());
  // Two in all: the lost one and the one sent from the prompt.
  EXPECT_EQ(phone.http.Count("/api/equip/reset"), 2);
  EXPECT_FALSE(Sees("試着中"));
  EXPECT_TRUE(Interactable("Favorite"));
}

// Slot 1 is empty; slot 2 holds a loadout without a name or a card, marked for the group battle.
constexpr auto kFavourites =
    R"("favorite":[{"favorite_id":1,"favorite_name":"","is_exists":false,"is_group_battle_favorite":false},)"
    R"({"favorite_id":2,"favorite_name":"","is_exists":true,"avatar_url":"http://x/a.png","card_url":"",)"
    R"("job_id":1,"card_job_id":2,"is_group_battle_favorite":true}])";

std::string FavouriteDetail(bool exists, int favoriteId) {
  // The first card has the owned id 0, which means an empty place; the second is card 90.
  return ApiSuccess(fmt::format(
      R"("is_exists":{},"favorite_id":{},"avatar_url":"http://x/a.png","bg_url":"http://x/b.png","frame_url":"",)"
      R"("resource_url":"http://x/","status":{{"attack":41,"cost":20,"max_cost":30,"cost_card":4,"max_cost_card":10}},)"
      R"("card":[{{"owned_item_id":0,"image":""}},{{"owned_item_id":90,"image":"card/90.png"}}])",
      exists, favoriteId));
}

TEST_F(EquipmentScreenTest, FavouriteSlotsShowWhatTheyHoldAndRepliesChangeOnlyTheSlotsOnShow) {
  // Set before the screen opens, so the held slot's avatar picture fails whenever it is asked for.
  phone.http.Fail("/a.png", 404);
  Open();
  Tap("GearScreen/Actions/Buttons/Favorite");
  EXPECT_EQ(Answer("/api/equip/favorite", ApiSuccess(kFavourites)).Field("show_page"), "1");
  const auto& list = *controller->uiMan->favoriteDisplay;
  ASSERT_EQ(list.tabs.size(), 2u);
  const auto& empty = *list.tabs[0];
  const auto& held = *list.tabs[1];
  EXPECT_EQ(empty.registeredButtonText->GetText(), "登録");
  // An empty slot hides its mark and both jobs, so nothing of a loadout is suggested.
  EXPECT_FALSE(empty.checkGroupBattleFavoriteObj->IsActiveSelf() || empty.userJob->Object().IsActiveSelf() ||
               empty.cardJob->Object().IsActiveSelf());
  EXPECT_EQ(held.registeredButtonText->GetText(), "詳細");
  EXPECT_TRUE(held.checkGroupBattleFavoriteObj->IsActiveSelf() &&
              held.checkGroupBattleFavoriteImage->Object().IsActiveSelf());
  // The reply does give a card job of 2, but the empty card address decides.
  EXPECT_FALSE(held.cardJob->Object().IsActiveSelf()) << "no card, so no card job";
  EXPECT_EQ(held.cardImage->sprite, held.fudanashi);
  // The reply's name is empty, so the slot is called after its number.
  EXPECT_EQ(held.favoriteNameText->GetText(), "お気に入り2");
  // Only the empty slot says so; the held one does not, though its picture never comes.
  EXPECT_TRUE(empty.emptyNote->IsActiveSelf());
  EXPECT_FALSE(held.emptyNote->IsActiveSelf() || held.avatarThumb->Object().IsActiveSelf());

  // The page on show is not asked for again, and a reply for a slot of another page says nothing.
  controller->uiMan->favoriteDisplay->ShowPage(1);
  // Favourite 7 is not among the two slots on show. Its reply is a success, and still no message
  // may appear.
  controller->FavoriteGroupBattle(7, false);
  Answer("/api/equip/update-group-battle-favorite",
         ApiSuccess(R"("favorite_id":7,"update_type":"add","result":"success")"));
  EXPECT_FALSE(Sees("合戦用に登録しました"));
  EXPECT_EQ(phone.http.Count("/api/equip/favorite"), 1);

  // The unnamed slot's detail carries its tab's name, and a card that is not owned shows as an empty place.
  Tap("詳細");
  EXPECT_EQ(Answer("/api/equip/favorite-detail", FavouriteDetail(true, 2)).Field("favorite_id"), "2");
  const auto& detail = *controller->uiMan->favoriteDetail;
  EXPECT_EQ(detail.TitleText->GetText(), "お気に入り2");
  // The pop-up writes its costs without the padding used elsewhere.
  EXPECT_EQ(detail.attack->GetText() + " " + detail.cost->GetText() + " " + detail.costCard->GetText(),
            "41 20/30 4/10");
  std::vector<std::string> places;
  for (const auto& place : detail.CardDisplay->Children()) places.push_back(place->name);
  // The order of the places follows the reply, with an empty place standing first and not left
  // out.
  EXPECT_THAT(places, testing::ElementsAre("NotCard(Clone)", "Card(Clone)"));
  EXPECT_TRUE(Sees("合戦用から解除"));

  // A name is the player's own: what looks like a tag in it is shown as written.
  controller->FavoriteReName(2, "<b>春</b>");
  Answer("/api/equip/update-favorite-name", ApiSuccess(R"("result":"success")"));
  // Both texts that carry the name must change with one reply, the slot in the list and the title
  // of the open pop-up. PlainText gives what the player sees, so the tags must appear in it.
  EXPECT_EQ(held.favoriteNameText->PlainText() + detail.TitleText->PlainText(), "<b>春</b><b>春</b>");
  Tap("閉じる");

  // Closed, it leads back to the list; an empty slot's pop-up, opened twice, saves once for one tap.
  EXPECT_FALSE(list.Object().IsActiveSelf());
  Tap("FavoriteDetail/Panel/Close");
  EXPECT_TRUE(list.Object().IsActiveSelf());
  // Opening twice would give the button two handlers if the pop-up added one each time; one tap
  // would then save twice.
  for (int shown = 0; shown < 2; ++shown) {
    controller->FavoriteDetail(1, false, "お気に入り1");
    Answer("/api/equip/favorite-detail", FavouriteDetail(false, 1));
  }
  Tap("登録する");
  Step();
  EXPECT_EQ(phone.http.Count("/api/equip/favorite-regist"), 1);
  EXPECT_EQ(phone.http.Last("/api/equip/favorite-regist").Field("favorite_id"), "1");
}

TEST_F(EquipmentScreenTest, EachRefusalOfAMarkOrANameTellsItsOwnReasonAndAnUnknownOneNothing) {
  Open();
  struct Case {
    bool isMark;
    std::string_view errorType;
    std::string_view text;  // Empty: nothing is shown.
  };
  // The same error type can have a text for one request and none for the other: overflow speaks
  // only for a mark, no_armor_id only for a name.
  const Case cases[] = {
      {true, "overflow", "合戦用登録は10件までです"},
      {true, "db_error", "データベースエラーが発生しました"},
      {true, "no_armor_id", ""},
      {false, "no_armor_id", "装備情報の取得に失敗しました"},
      {false, "no_favorite_id", "お気に入り情報の取得に失敗しました"},
      {false, "no_favorite_name", "文字を入力してください"},
      {false, "max_snapshot_name", "名前は全角半角12文字以内です"},
      {false, "ng_favorite_name", "登録できない文字が含まれています"},
      {false, "overflow", ""},
  };
  for (const auto& [isMark, errorType, text] : cases) {
    isMark ? controller->FavoriteGroupBattle(2, false) : controller->FavoriteReName(2, "春");
    const auto path = isMark ? "/api/equip/update-group-battle-favorite" : "/api/equip/update-favorite-name";
    Answer(path, ApiSuccess(fmt::format(R"("result":"failure","error_type":"{}")", errorType)));
    if (text.empty()) {
      // No close button means that no pop-up is open, so there is nothing to close before the next
      // case.
      EXPECT_FALSE(Sees("閉じる")) << errorType;
      continue;
    }
    EXPECT_TRUE(Sees(text)) << errorType;
    Tap("閉じる");
    Step(2);
  }
}

TEST_F(EquipmentScreenTest, TheOlderRoadEquipsSomeKindsAtOnceAndTriesOthersBeforeTheirSecondTap) {
  Open();
  const auto cell = CellOf(18);
  cell->wrFact = engine::FindComponent<WebRequestFactory>();
  // Makes the part anew each time, so no state of a former try is left on it when Equip decides by
  // the kind.
  const auto send = [&](std::string_view kind) {
    cell->armedPart = NetworkData::WebItem{.item_name = "刀18", .owned_item_id_str = "18"};
    cell->armedPart->parts_kind = kind;
    cell->armedPart->default_color_id = "2";
    cell->Equip();
    Step();
  };
  send("1010");
  // Kind 1010 is equipped at the first tap, in the part's default colour since no other was
  // chosen.
  EXPECT_EQ(phone.http.Waiting("/api/equipment/equip").Field("color_id"), "2");
  send("10000");
  const auto& skin = phone.http.Waiting("/api/equipment/change-skin-color");
  // Kind 10000 has an address of its own and goes out at the first tap too.
  EXPECT_EQ(skin.Field("favorite_id") + "/" + skin.Field("position_id"), "1/30");

  // Kind 3 is only tried on by this first Equip; the one at the end of the test is the second tap
  // that equips it.
  send("3");
  Answer("/api/equipment/try",
         ApiSuccess(
             R"("result":{"avatar_url":"http://x/tried.png","status":{"attack":40},)"
             R"("colors":[{"color_id":"0"},{"color_id":"3"},{"color_id":"9"},{"color_id":"12"},{"color_id":"16"}]})"));
  EXPECT_EQ(phone.http.Count("/tried.png"), 1);
  const auto palette = engine::FindComponent<ColorSelectionManager>();
  // The reply gives ids without codes, so the colours come from a fixed table. Of the five ids
  // only 3 and 12 get a button.
  ASSERT_EQ(palette->buttons.size(), 2u);
  EXPECT_EQ(palette->buttons[0]->buttonColor, Color::Hex(0x004f0e));
  // Its palette, like every other, tries on the part at the picked place: the sword worn at 30.
  Tap("Color12");
  const auto& trial = phone.http.Waiting("/api/equip/trial");
  EXPECT_EQ(trial.Field("owned_item_id") + "/" + trial.Field("position_id") + "/" + trial.Field("color_id"), "1/30/12");
  EXPECT_EQ(phone.http.Count("/api/equipment/try"), 1) << "the older try is not sent again";
  // The cell's own colour tap tries it again in that colour, which its second tap then keeps.
  cell->TryColor(13);
  Step();
  EXPECT_EQ(phone.http.Last("/api/equipment/try").Field("color_id"), "13");
  // The part is already being tried, so this call equips it and sends 13, the colour tried last,
  // and not the default 2.
  cell->Equip();
  Step();
  EXPECT_EQ(phone.http.Last("/api/equipment/equip").Field("color_id"), "13");
}

TEST_F(EquipmentScreenTest, TheOlderRoadsResetGoesBackToTheFavouriteTheEquippedPartAndThePlayersValues) {
  Open();
  const auto uiMan = engine::FindComponent<EquipmentUIManager>();
  const auto status = engine::FindComponent<EquipmentStatusDisplayManager>();
  const auto attack = [&] {
    const auto& row = *status->atkObj;
    return row.defaultWeaponStatus->GetText() + " " + row.currentWeaponStatus->GetText() + " " +
           row.differenceWeaponStatus->GetText();
  };
  // Puts a trial in place by hand, so that there is something for ResetTry to undo.
  uiMan->UpdateTry({.status = NetworkData::WebPlayer{.attack = 40}}, NetworkData::WebItem{.item_name = "刀18"});
  uiMan->tryingOwnedItemIdStr = "18";
  Step();
  ASSERT_NE(attack(), "20 (0) 0");

  // Each part of the reset has its own source: the look comes from the favourite, the name and the
  // bracketed 5 from the equipped item, and the 30 from the player's status.
  uiMan->favoriteOnDisplay =
      NetworkData::WebFavorite{.avatar_url = "http://x/favourite.png", .bg_url = "http://x/favourite-bg.png"};
  uiMan->equippedItem = NetworkData::WebItem{.item_name = "刀1", .attack = 5};
  uiMan->playerStatus = NetworkData::PlayerStatus{.attack = 30};
  uiMan->ResetTry();
  Step();
  EXPECT_EQ(phone.http.Count("/favourite.png") + phone.http.Count("/favourite-bg.png"), 2);
  EXPECT_EQ(uiMan->weaponName->GetText(), "刀1");
  // Cleared as well, otherwise the next tap on sword 18 would count as its second.
  EXPECT_EQ(uiMan->tryingOwnedItemIdStr, "");
  EXPECT_EQ(attack(), "30 (5) 0");

  // With nothing held, the look stays and the values go to nothing.
  uiMan->favoriteOnDisplay = nullptr;
  uiMan->equippedItem = nullptr;
  uiMan->playerStatus = nullptr;
  uiMan->ResetTry();
  Step();
  // Still one request: without a favourite there is no address to load, so the picture on show
  // remains.
  EXPECT_EQ(phone.http.Count("/favourite.png"), 1);
  EXPECT_EQ(uiMan->weaponName->GetText(), "");
  // Missing sources count as zero in the texts and must not keep the 30 and 5 of the reset before.
  EXPECT_EQ(attack(), "0 (0) 0");
}

TEST_F(EquipmentScreenTest, TheOlderRoadsQueriesReadTheKindTheLoadoutOnDisplayAndTheCostThatWouldBeWorn) {
  Open();
  const auto uiMan = engine::FindComponent<EquipmentUIManager>();
  EXPECT_FALSE(uiMan->IsCard()) << "this screen's kind is the right hand's";
  EXPECT_FALSE(uiMan->IsEquipped("1")) << "with no loadout on display nothing is worn";
  uiMan->favoriteOnDisplay = NetworkData::WebFavorite{.armored_equipments = {
                                                          NetworkData::WebArmedItem{.owned_item_id_str = "7"},
                                                          NetworkData::WebArmedItem{.position_id = "2020"},
                                                      }};
  EXPECT_TRUE(uiMan->IsEquipped("7"));
  EXPECT_FALSE(uiMan->IsEquipped("8"));
  // The entry at 2020 has an empty owned id. Compared plainly it would match an empty question, so
  // that case has to be ruled out.
  EXPECT_FALSE(uiMan->IsEquipped("")) << "an empty slot wears nothing";

  struct Case {
    std::string kind;
    std::optional<NetworkData::PlayerStatus> status;
    NetworkData::WebItem item;
    std::optional<NetworkData::WebItem> worn;
    bool over;
  };
  // The limits are 30 for parts and 10 for cards, and the worn item's cost is given back first: 20
  // - 1 + 12 = 31 is over, 20 - 2 + 12 = 30 is not. A card counts 4 + 7 = 11 as over and 4 - 1 + 7
  // = 10 as within. Each kind looks at its own cost alone, so a card cost of 50 does not stop a
  // sword, and a missing or empty cost counts as 0.
  const std::vector<Case> cases{
      {"3", NetworkData::PlayerStatus{.cost = 20}, {.cost = 12}, NetworkData::WebItem{.cost = 1}, true},
      {"3", NetworkData::PlayerStatus{.cost = 20}, {.cost = 12}, NetworkData::WebItem{.cost = 2}, false},
      {"3", std::nullopt, {.cost = 31}, std::nullopt, true},
      {"3", std::nullopt, {.cost = 30}, std::nullopt, false},
      {"3", NetworkData::PlayerStatus{.cost = 0, .cost_card = "50"}, {.cost_card = 9}, std::nullopt, false},
      {"2010", NetworkData::PlayerStatus{.cost_card = "4"}, {.cost_card = 7}, NetworkData::WebItem{}, true},
      {"2010",
       NetworkData::PlayerStatus{.cost_card = "4"},
       {.cost_card = 7},
       NetworkData::WebItem{.cost_card = 1},
       false},
      {"2010", NetworkData::PlayerStatus{.cost = 90}, {.cost = 40, .cost_card = 10}, std::nullopt, false},
      {"2010", NetworkData::PlayerStatus{.cost_card = ""}, {.cost_card = 11}, std::nullopt, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& c = cases[i];
    uiMan->partsKind = c.kind;
    // A missing status or worn item is passed as null, which IsCostOver has to accept.
    uiMan->playerStatus = c.status ? Shared<NetworkData::PlayerStatus>(*c.status) : nullptr;
    uiMan->equippedItem = c.worn ? Shared<NetworkData::WebItem>(*c.worn) : nullptr;
    EXPECT_EQ(uiMan->IsCostOver(c.item), c.over) << "case " << i;
  }
  // The last case left the kind at 2010, a card kind.
  EXPECT_TRUE(uiMan->IsCard());
}

TEST_F(EquipmentScreenTest, ASetPageBuildsTheListAgainFromTheHeldState) {
  Open();
  const auto view = engine::FindComponent<EquipmentBaseUIController>();
  // Changes the held state behind the screen's back. Nothing is answered after this, so the new
  // item can be seen only if setPage builds from the held state.
  view->ResponseInit->item = Records<Equipment::Item>{Equipment::Item{
      .item_name = "脇差", .job_id = 1, .parts_kind = 3, .owned_item_id = 50, .is_armable = true, .level = 7}};
  view->setPage(0);
  Step(2);
  EXPECT_TRUE(Sees("Lv 7"));
  EXPECT_FALSE(Sees("Lv 118"));
  // The page is kept by WeaponsDisplayManager, and the view must report that same number.
  EXPECT_EQ(view->getPage(), engine::FindComponent<WeaponsDisplayManager>()->intShowNum);
}

TEST_F(EquipmentScreenTest, ABackgroundSwappedForAPictureIsOutOfSightWhileItChanges) {
  Open();
  const auto& background = engine::FindComponent<AvatarDisplayController>()->background;
  const Sprite picture = Resources::LoadSprite("Gear/NotEquip");
  engine::FindComponent<EquipmentBaseUIController>()->ChangeBackground(picture);
  // Two separate questions, because the order matters: the picture may change only while the
  // display is hidden.
  const auto seen = [&] { return background.display->Object().IsActiveSelf(); };
  const auto swapped = [&] { return background.display->sprite == picture; };
  EXPECT_FALSE(seen());
  Step();
  // After one frame it is hidden but still holds the old picture; after the second it has the new
  // one and stays hidden; only the third shows it.
  EXPECT_FALSE(seen() || swapped());
  Step();
  EXPECT_FALSE(seen());
  EXPECT_TRUE(swapped());
  Step();
  EXPECT_TRUE(seen());
}

TEST_F(EquipmentScreenTest, APartCellsPaletteTriesItsOwnPartOnAtItsPlace) {
  Open();
  const auto cell = CellOf(18);
  cell->intColors = Records<Equipment::Colors>{Equipment::Colors{3, "004f0e"}, Equipment::Colors{12, "49c8db"}};
  // The cell's present colour decides which button is framed when the palette opens.
  cell->intColorId = 12;
  cell->setColorPalet();
  Step();
  const auto palette = engine::FindComponent<ColorSelectionManager>();
  ASSERT_EQ(palette->buttons.size(), 2u);
  EXPECT_TRUE(palette->buttons[1]->frame->Object().IsActiveSelf());
  Tap("Color3");
  const auto& trial = phone.http.Waiting("/api/equip/trial");
  // The trial must name the cell's own sword 18 and its place. A palette bound to the picked place
  // instead would send the worn sword 1.
  EXPECT_EQ(trial.Field("owned_item_id") + "/" + trial.Field("position_id") + "/" + trial.Field("color_id"),
            fmt::format("18/{}/3", cell->intPositionId));
}

TEST_F(EquipmentScreenTest, TheFixedPaletteOfAPartsBuyCellTakesAwayOnlyItsOwnButtons) {
  Open();
  const auto palette = engine::FindComponent<ColorSelectionManager>();
  // A child that the palette did not make, to see what each way of showing clears away.
  SceneObject& stranger = palette->grid->AddChild("Stranger");
  const Records<NetworkData::WebColor> colors{
      NetworkData::WebColor{.color_id = "0"}, NetworkData::WebColor{.color_id = "3"},
      NetworkData::WebColor{.color_id = "9"}, NetworkData::WebColor{.color_id = "12"}};
  // The cell is null, and its type alone chooses the overload. Shown twice, so buttons left from
  // the first time would be counted.
  palette->Show(Ref<PBPartSelectButton>(), colors, "12");
  palette->Show(Ref<PBPartSelectButton>(), colors, "12");
  Step();
  // Ids 0 and 9 get no button, which leaves 3 and 12.
  ASSERT_EQ(palette->buttons.size(), 2u);
  EXPECT_EQ(palette->buttons[0]->buttonColor, Color::Hex(0x004f0e));
  EXPECT_TRUE(palette->buttons[1]->frame->Object().IsActiveSelf());
  EXPECT_EQ(palette->grid->ChildCount(), 3u) << "the two buttons and what was there before them";
  EXPECT_EQ(stranger.name, "Stranger");

  // The overload for PartSelectButton clears the whole grid, so the stranger goes too and only its
  // own two buttons remain.
  palette->Show(Ref<PartSelectButton>(), colors, "3");
  Step();
  EXPECT_EQ(palette->grid->ChildCount(), 2u) << "the older road's palette starts from an empty grid";
}

TEST(ColorSelection, AColourIsWrittenAsTheSixDigitsItIsReadFrom) {
  // 0043BC begins with zeros, so it fails if a channel is written without padding to two digits,
  // and the letters show that capitals are written.
  for (const char* hex : {"000000", "FFFFFF", "49C8DB", "0043BC", "7E0E0C"}) {
    EXPECT_EQ(ColorSelectionManager::ColorToHex(*ColorSelectionManager::HexToColor(hex)), hex);
  }
  EXPECT_EQ(ColorSelectionManager::ColorToHex(Color::Hex(0x312d2e, 0.5f)), "312D2E") << "alpha has no digits";
}

}  // namespace
