/*
 * Plays the equipment screen as a player reaches it, from the web pages into the Equipment scene
 * and, at times, back out to a page. The tests act through taps and drags, then compare three
 * sources: the labels and sprites on display, the fields of the screen's components, and the
 * requests that the dev server recorded. Loading is asynchronous, so a change is mostly waited for
 * by its effect, such as a new sprite name, before it is judged.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/assets/resources.h"
#include "engine/scene/find.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/carousel.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/status_displays.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/part_select_button.h"
#include "gear/equipment/weapons_display_manager.h"
#include "support/journey/journey.h"

namespace {

// Several cells match this path; the number given to Tap picks one, counted from 0 as in
// List()->Cells().
constexpr auto kFirstCell = "Grid(Clone)/Cell(Clone)";

class EquipmentJourney : public journey::Journey {
 protected:
  // From my page, through the avatar page's button, as a player goes.
  void OpenEquipment() {
    LaunchToMain();
    Tap("Footer/Buttons/Avatar");
    WaitUntil([this] { return Page("location.pathname").get<std::string>() == "/avatar/avatar"; }, "the avatar page");
    WaitForQuiet();
    Tap("#dress");
    WaitForScene("Equipment");
    WaitForQuiet();
    // The scene is there before the picture is, and tests that compare pictures need a first one
    // to start from.
    WaitUntil([] { return !AvatarPicture().empty(); }, "the avatar's picture");
  }

  // Passes straight through if the guide is not up, as on a later visit. It looks only once, so
  // call it when the screen has settled.
  void CloseGuide() {
    if (Sees("装備の心得")) Tap("心得た");
    WaitForGone("装備の心得");
  }

  // Looked up anew at each call, so a test need not hold on to the component while the screen is
  // rebuilt.
  static Ref<WeaponsDisplayManager> List() { return engine::FindComponent<WeaponsDisplayManager>(); }
  static int CellCount() { return static_cast<int>(List()->Cells().size()); }
  // 30 is the right hand and 31 the left.
  static int SelectedPosition() {
    return engine::FindComponent<PartsInitializer>()->getSelectPartsKind()->intPositionId;
  }
  static bool CanPress(std::string_view button) {
    return engine::FindObject("GearScreen/Actions/Buttons/" + std::string(button))
        ->Get<engine::Button>()
        ->IsInteractable();
  }
  static std::string Shown(std::string_view path) { return engine::FindObject(path)->Get<engine::Text>()->GetText(); }
  // The sprite's name stands for the look: empty until a picture is set, and different for another
  // part or colour.
  static std::string AvatarPicture() {
    return engine::FindComponent<AvatarDisplayController>()->avatar.display->sprite.name;
  }
  nlohmann::json Sent(std::string_view path) { return Server().Get("requests?path=" + std::string(path)); }

  // Drags a row to the left by `pixels`, at the height of `target`.
  void Sweep(std::string_view target, float pixels) {
    // The drag is centred on x 375: 300 pixels run from 525 to 225, and 600 from 675 to 75. Only
    // the height comes from the target.
    const auto at = Locate(target);
    Drag({375 + pixels / 2, at.y}, {375 - pixels / 2, at.y}, 0.4f);
    WaitForQuiet();
  }
};

TEST_F(EquipmentJourney, FromMyPageTheScreenShowsTheLoadoutAndItsListGrowsWhenScrolledToTheEnd) {
  // The screen checks its data behind an overlay until the first state has come.
  Server().Post("faults", {{"path", "/api/equip"}, {"mode", "stall"}});
  // OpenEquipment does not fit here: it waits for the avatar's picture, while this test has to see
  // the overlay with the request still stalled.
  LaunchToMain();
  Tap("Footer/Buttons/Avatar");
  WaitUntil([this] { return Page("location.pathname").get<std::string>() == "/avatar/avatar"; }, "the avatar page");
  WaitForQuiet();
  Tap("#dress");
  WaitFor("データ確認中...");
  Shot("equipment-data-check");
  Server().Post("clear-faults", nlohmann::json::object());
  WaitForGone("データ確認中...");
  WaitFor("装備の心得");
  Shot("equipment-guide");
  CloseGuide();
  EXPECT_TRUE(Sees("装備コスト") && Sees("右手") && Sees("武具"));
  WaitUntil([] { return !AvatarPicture().empty(); }, "the avatar's picture");
  Shot("equipment-weapons");

  // The carousel picks the left hand, and the list follows it.
  const auto rightHand = List()->lstItem.size();
  Sweep("左手", 300);
  WaitUntil([] { return SelectedPosition() == 31; }, "the left hand to be picked");
  EXPECT_EQ(List()->intPositionId, 31);
  EXPECT_EQ(List()->lstItem.size(), rightHand) << "both hands hold the same weapons";

  ASSERT_GT(List()->intMaxCount, 16);
  EXPECT_EQ(CellCount(), 16);
  // Stops at the first sweep that adds cells, so that only one more batch of 16 is loaded: 40
  // items then give 32 cells, and 20 give 20.
  for (int i = 0; i < 4 && CellCount() == 16; ++i) Sweep(kFirstCell, 600);
  EXPECT_EQ(CellCount(), std::min(List()->intMaxCount, 32));
  Shot("equipment-scrolled");

  // The guide was a first visit's.
  Tap("Footer/Buttons/Avatar");
  WaitForScene("Main");
  WaitForQuiet();
  Tap("#dress");
  WaitForScene("Equipment");
  WaitForQuiet();
  EXPECT_FALSE(Sees("装備の心得"));
}

TEST_F(EquipmentJourney, ATrialShowsItsLookAndDifferencesAnOverCostOneCannotBeEquippedAndResetRestores) {
  OpenEquipment();
  CloseGuide();
  const std::string worn = AvatarPicture();
  const std::string name = Shown("NameBar/ItemName");

  Tap(kFirstCell, 1);
  WaitFor("試着中");
  WaitForQuiet();
  WaitUntil([&] { return AvatarPicture() != worn; }, "the avatar in the tried part");
  EXPECT_NE(Shown("NameBar/ItemName"), name);
  EXPECT_THAT(Shown("Side/Status/Attack/Difference"), testing::HasSubstr("<color=yellow>"));
  EXPECT_TRUE(CanPress("Equip") && CanPress("Reset"));
  EXPECT_FALSE(CanPress("Favorite"));

  // Another colour of the same part.
  const auto palette = engine::FindComponent<ColorSelectionManager>();
  // The last colour is tapped below, so there must be another for it to differ from.
  ASSERT_GE(palette->buttons.size(), 2u);
  const std::string dyed = AvatarPicture();
  Tap(palette->buttons.back()->Object().name);
  WaitForQuiet();
  WaitUntil([&] { return AvatarPicture() != dyed; }, "the avatar in the new colour");
  // Recorded form fields are text, so the id is compared as a string.
  EXPECT_EQ(Sent("/api/equip/trial").back().at("fields").at("color_id"),
            std::to_string(palette->buttons.back()->colorIdEn));
  Shot("equipment-trial");

  // Below the limit that the server now keeps, the tried part is over it.
  Server().Post("switches", {{"equipCostLimit", 12}});
  Tap(kFirstCell, 2);
  WaitForQuiet();
  WaitUntil([] { return !CanPress("Equip"); }, "the equip button to turn off");
  EXPECT_TRUE(CanPress("Reset"));
  Shot("equipment-cost-over");

  Tap("元に戻す");
  WaitForQuiet();
  WaitUntil([&] { return AvatarPicture() == worn; }, "the worn look again");
  EXPECT_FALSE(Sees("試着中"));
  EXPECT_EQ(Shown("NameBar/ItemName"), name);

  // Equipping moves the tried part into the slot.
  Server().Post("switches", {{"equipCostLimit", 30}});
  Tap(kFirstCell, 1);
  WaitFor("試着中");
  WaitForQuiet();
  // Noted before the equipping, which may reorder the list.
  const int tried = List()->Cells().at(1)->intOwnedItemId;
  Tap("装備する");
  WaitForQuiet();
  WaitUntil([&] { return List()->armed->button->intOwnedItemId == tried; }, "the part in the slot");
  // The worn part either keeps its place and is marked, or has moved to the front.
  EXPECT_TRUE(List()->Cells().at(1)->IsEquip || List()->Cells().at(0)->intOwnedItemId == tried);
}

TEST_F(EquipmentJourney, ALockSurvivesAChangeOfPartsKind) {
  OpenEquipment();
  CloseGuide();
  Tap("鍵");
  // The id and the lock are copied now, because the tap changes the lock and the change of kind
  // refills the cells.
  const auto cell = List()->Cells().at(2);
  const int owned = cell->intOwnedItemId;
  const bool wasLocked = cell->isItemLock;
  Tap(kFirstCell, 2);
  WaitForQuiet();
  // With the key on, a tap on a cell turns its lock over and starts no trial.
  EXPECT_EQ(Sent("/api/equip/trial").size(), 0u);
  Sweep("左手", 300);
  WaitUntil([] { return SelectedPosition() == 31; }, "the left hand");
  Tap("右手");
  WaitUntil([] { return SelectedPosition() == 30; }, "the right hand again");
  WaitForQuiet();
  const auto again = List()->Cells();
  // Found by its owned id, since its cell may be another one after the refill.
  const auto it = std::ranges::find_if(again, [&](const auto& each) { return each->intOwnedItemId == owned; });
  ASSERT_NE(it, again.end());
  EXPECT_EQ((*it)->isItemLock, !wasLocked);
  EXPECT_EQ((*it)->imgLockLabel->Object().IsActiveSelf(), !wasLocked);
  Shot("equipment-lock");
}

TEST_F(EquipmentJourney, AWeaponsDetailLeadsThroughItsRangesSkillsCrownAndPartnersToTheMarket) {
  OpenEquipment();
  CloseGuide();
  // The finest helmet wears a crown.
  Tap("防具");
  WaitForQuiet();
  Tap("Grid(Clone)/Cell(Clone)/Info");
  WaitFor("冠スキル");
  WaitForQuiet();
  Tap("冠スキル");
  WaitFor("対象職");
  Frames(5);
  Shot("equipment-crown");
  Tap("CrownPopUp/Panel/Close");
  Tap("PartPopUp/Panel/Close");
  Tap("武具");
  WaitForQuiet();

  // The spears, among which one wants a card that the player has not got.
  Tap("並替");
  WaitFor("並び替え・絞り込み");
  // These taps turn the other jobs off and leave the spearman's, 槍術士.
  for (const char* job : {"武士", "狙撃手", "巫女", "忍者", "拳士", "全職"}) Tap(job);
  Tap("決定");
  WaitForQuiet();
  Tap("Grid(Clone)/Cell(Clone)/Info");
  WaitFor("装備詳細");
  WaitForQuiet();
  Shot("equipment-detail");
  for (int i = 0; i < 3; ++i) {
    Tap("Range/Board/Next");
    Frames(2);
  }
  Tap("合戦奥義");
  WaitForQuiet();
  Shot("equipment-skill");
  Tap(platform::Vec2{375, 1250});  // Beside the window.
  ASSERT_FALSE(Sees("消費"));
  Tap("共鳴");
  WaitFor("共鳴一覧");
  WaitForQuiet();
  Shot("equipment-resonance");
  // Another of the weapons has a partner that the player has not got.
  // The cells of the first grid that are wholly in sight.
  for (const int cell : {1, 2, 4, 5}) {
    // Ends the search once a missing partner's market button is in sight. A weapon without the
    // resonance button leaves just its detail open, which is why the resonance list is closed only
    // if it is up.
    if (Sees("楽市へ")) break;
    if (Sees("共鳴一覧")) Tap("ResonancePopUp/Panel/Close");
    Tap("PartPopUp/Panel/Close");
    Tap("Grid(Clone)/Cell(Clone)/Info", cell);
    WaitFor("装備詳細");
    WaitForQuiet();
    if (!Sees("共鳴")) continue;
    Tap("共鳴");
    WaitFor("共鳴一覧");
    WaitForQuiet();
  }
  // The loop looks only at the start of a round, so what the last cell opened is judged here.
  ASSERT_TRUE(Sees("楽市へ"));
  Shot("equipment-resonance-missing");
  Tap("楽市へ");
  WaitForScene("Main");
  WaitUntil([this] { return Page("location.pathname").get<std::string>() == "/market/list-specific/"; }, "the market");
}

TEST_F(EquipmentJourney, AFavouriteIsSavedRenamedMarkedForBattleAndWornAgain) {
  OpenEquipment();
  CloseGuide();
  Tap("お気に入り");
  WaitFor("お気に入り1");
  WaitForQuiet();
  Shot("equipment-favourites");

  // An empty slot saves the loadout.
  Tap("FavoriteTab(Clone)/Open", 2);
  WaitFor("登録する");
  Tap("登録する");
  WaitForQuiet();
  EXPECT_EQ(Sent("/api/equip/favorite-regist").size(), 1u);

  Tap("お気に入り");
  WaitForQuiet();
  // The slot that was empty now holds a favourite, so the same tap leads to its detail with
  // renaming.
  Tap("FavoriteTab(Clone)/Open", 2);
  WaitFor("名前を変える");
  WaitForQuiet();
  Shot("equipment-favourite-detail");
  Tap("名前を変える");
  Tap("FavoriteReName/Panel/Name");
  Type("春の陣");
  Tap("変更する");
  WaitFor("お気に入り登録名を変更しました");
  Tap("閉じる");
  Tap("合戦用に登録");
  WaitFor("合戦用に登録しました");
  Tap("閉じる");
  WaitFor("合戦用から解除");

  // Closed, the detail leads back to the list. The second slot holds another loadout: wearing it rebuilds the screen.
  Tap("FavoriteDetail/Panel/Close");
  // The list shows the new name without being opened again from the screen.
  EXPECT_TRUE(Sees("春の陣"));
  Tap("FavoriteTab(Clone)/Open", 1);
  WaitFor("この装いに着替える");
  Tap("この装いに着替える");
  WaitForQuiet();
  WaitForGone("この装いに着替える");
  EXPECT_EQ(Sent("/api/equip/favorite-change").size(), 1u);
  EXPECT_TRUE(Sees("装備コスト"));
}

TEST_F(EquipmentJourney, TheCardTabShowsTilesAndASortByAttackOfOneJobLightsTheSortButton) {
  OpenEquipment();
  CloseGuide();
  Tap("札");
  WaitForQuiet();
  // The row may not exist yet, so it is looked up before its children are counted.
  WaitUntil([] { return engine::FindObject("Cards/Row") && engine::FindObject("Cards/Row")->ChildCount() == 3; },
            "three card tiles");
  EXPECT_FALSE(engine::FindComponent<AvatarDisplayController>()->avatar.display->Object().IsActiveSelf());
  Shot("equipment-cards");

  Tap("並替");
  WaitFor("並び替え・絞り込み");
  // Turns the other jobs off and leaves 武士; the list may then hold only the job ids 1 and 11 to
  // 13.
  for (const char* job : {"槍術士", "狙撃手", "巫女", "忍者", "拳士", "全職"}) Tap(job);
  Tap("攻撃");
  Shot("equipment-sort");
  Tap("決定");
  WaitForQuiet();
  for (const auto& cell : List()->Cells()) {
    EXPECT_THAT(cell->sortConditionDisplay->GetText(), testing::StartsWith("攻撃 "));
  }
  const auto& items = List()->lstItem;
  // Neighbours are compared, so the attack falls or stays equal down the whole list.
  for (std::size_t i = 1; i < items.size(); ++i) EXPECT_GE(items[i - 1]->current_ap, items[i]->current_ap);
  for (const auto& item : items) EXPECT_TRUE(item->job_id == 1 || (item->job_id >= 11 && item->job_id <= 13));
  // The sort button wears the primary sprite while a sort is in force.
  EXPECT_TRUE(engine::FindObject("FloatingButtons/Sort")->Get<engine::Button>()->image->sprite ==
              engine::Resources::LoadSprite("Theme/ButtonPrimary"));
}

}  // namespace
