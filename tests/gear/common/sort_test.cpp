/*
 * Checks how gear lists are filtered and ordered, and how the sort pop-ups store the player's
 * choice. SortParameters reads its flags from the preferences when it is made, the controllers
 * apply them to items, and the pop-ups change them through taps. Making a new SortParameters is
 * therefore how the tests read what was really stored. The equipment screen's own pop-up differs:
 * it keeps its choice to itself and writes no preference.
 */
#include "gear/common/layout/sort_pop_ups.h"
#include "gear/common/sort_controllers.h"
#include "support/engine_test.h"

namespace {

using NetworkData::WebItem;

Shared<WebItem> Item(std::string name, std::string kind, std::string job, std::string rarity, int level, int cost) {
  // attack equals cost, current_ap equals level, and cost_card is the negative of cost. An order
  // by card cost thus runs opposite to one by cost, and a result shows which of the two was used.
  WebItem item{.item_name = name, .attack = cost, .current_ap = level, .cost = cost, .cost_card = -cost};
  item.parts_kind = kind;
  item.job_id = job;
  item.rarity = rarity;
  item.level = level;
  item.owned_item_id_str = name;
  return item;
}

template <class Items>
std::string Names(const Items& items) {
  std::string names;
  for (const auto& item : items) names += item->item_name;
  return names;
}

class SortTest : public EngineTest {
 protected:
  // Item d gets an armed position that is present but empty. That is enough to keep it out of the
  // sell lists, while the owned list still has it.
  SortTest() { items[3]->armed_position_id = ""; }

  const gear::WebItems items{Item("a", "3", "1", "0", 5, 9),     Item("b", "3", "11", "1", 9, 1),
                             Item("c", "3", "1000", "2", 5, 4),  Item("d", "3", "2", "0", 7, 2),
                             Item("e", "7", "2", "0", 1, 3),     Item("f", "3", "?", "0", 2, 0),
                             Item("g", "2010", "61", "0", 1, 1), Item("h", "2010", "1", "0", 1, 2)};
  Ui canvas = Ui(SceneObject::Create("Scene")).Canvas("Canvas");
  Ref<Button> sortButton = canvas.ImageButton("Sort");
};

TEST_F(SortTest, AStoredChoiceThatIsEmptyOrUnreadableCountsAsAbsentAndAnyOtherIsUsedAsItStands) {
  phone.preferences.SetInt("SortParam", 8);
  // An empty list counts as absent, and so does the number stored below where flags are expected:
  // all seven job slots, which stand for 25 ids, and all four rarities are then shown.
  phone.preferences.SetBools("JobsFilter", {});
  phone.preferences.SetInt("RarityFilter", 3);
  // Readable flags count as they stand: only indexes 1 and 2 are true, so only those ids are
  // shown.
  phone.preferences.SetBools("Resonance", {false, true, true});
  const SortParameters param;
  EXPECT_EQ(param.selectedSortParams, SortParams::DateDESC);
  EXPECT_EQ(param.jobsShown, std::vector<bool>(7, true));
  EXPECT_EQ(param.GetShownJobIds().size(), 25u);
  EXPECT_THAT(param.GetShownRarityIds(), testing::ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(param.GetShownResonanceIds(), testing::ElementsAre(1, 2));
  EXPECT_FALSE(param.isDefaultSort());
}

TEST_F(SortTest, EachScreenFiltersAndOrdersByItsOwnRules) {
  const PSSortController sell;
  const PBSortController buy;
  const EquipmentSortController owned;
  using enum SortParams;
  // Level ties, such as a and c at 5, keep the order of the input. Under Attack the sell screen
  // gives ba, following 9 and 5 in level and current_ap, but the buy screen gives ahb, following
  // attack 9, 2 and 1. By low cost the cards come as gh at the sell screen, by cost, and as hg
  // among the owned, by card cost. Kind 7 and the Armor tab ignore the job slot, and the buy
  // screen ignores the kind.
  const struct {
    const SortController& controller;
    const char* kind;
    PartsBuyType tab;
    SortParams order;
    int onlyJobSlot;
    const char* listed;
  } cases[] = {
      {sell, "3", {}, Level, -1, "bac"},
      {sell, "3", {}, LowCost, -1, "bca"},
      {sell, "3", {}, Attack, 0, "ba"},
      {sell, "3", {}, Level, 6, "c"},
      {sell, "7", {}, Level, 0, "e"},
      {sell, "2010", {}, Level, 5, "g"},
      {sell, "2010", {}, LowCost, -1, "gh"},
      {buy, "3", PartsBuyType::Weapon, Attack, 0, "ahb"},
      {buy, "3", PartsBuyType::Armor, Emotion, 0, "bdacfegh"},
      {owned, "3", {}, Level, -1, "bdac"},
      {owned, "2010", {}, LowCost, -1, "hg"},
  };
  for (const auto& rule : cases) {
    SortParameters param;
    param.partsKind = rule.kind;
    param.partsBuyDisplayedItems = rule.tab;
    param.selectedSortParams = rule.order;
    // A slot of -1 leaves the loop at once, so all jobs stay shown.
    for (int slot = 0; slot < 7 && rule.onlyJobSlot >= 0; ++slot) param.jobsShown[slot] = slot == rule.onlyJobSlot;
    // The ids are held apart from the flags, so they must be worked out again after flags are set
    // by hand.
    param.UpdateShownJobIds();
    EXPECT_EQ(Names(rule.controller.GetSortInfo(items, param).items), rule.listed);
  }
}

TEST_F(SortTest, SetsAndConsumablesPassEveryFilter) {
  SortParameters param;
  // With no rarity shown, the first Sort comes out empty; the Set tab and the item shop then list
  // their items under the very same parameters.
  param.rarityShown.assign(4, false);
  param.UpdateShownRarityIds();
  EXPECT_EQ(Names(PBSortController().Sort(items, param)), "");
  param.partsBuyDisplayedItems = PartsBuyType::Set;
  EXPECT_EQ(PBSortController().Sort(items, param).size(), items.size());

  using enum ItemShopDisplay;
  for (const auto& [tab, listed] : {std::pair{All, "eb"}, {Heal, "e"}, {Materials, "b"}}) {
    param.displayedItems = tab;
    EXPECT_EQ(Names(ISSortController().GetSortInfo({items[4]}, {items[1]}, param).items), listed);
  }
}

TEST_F(SortTest, WhatAFavouriteWearsIsSplitOffWithItsWornValues) {
  NetworkData::WebFavorite favourite;
  favourite.armored_equipments = {
      NetworkData::WebArmedItem{.parts_id = "3", .position_id = "30", .owned_item_id_str = "a", .attack = 77}};
  const auto result = EquipmentSortController().GetSortInfo(items, favourite, SortParameters());
  // Item a is matched by its owned id, and the split-off part carries the 77 it has in the
  // favourite, not the 9 of the list.
  EXPECT_EQ(result.equipedPart->attack, 77);
  EXPECT_EQ(Names(result.items), "bdc");
}

TEST_F(SortTest, OnlyAConfirmedChoiceIsStoredAndItHoldsInTheOtherShop) {
  const auto sell = gear::BuildSellSortPopUp(canvas, sortButton);
  int applied = 0;
  sell->onSaveSortChanges.Add(sell, [&] { ++applied; });
  sell->UpdateSortButtonStatus(Shared<SortParameters>::New());
  sell->Show();
  Step();
  // Close keeps these taps in the pop-up without storing them: the parameters on display still
  // have 25 jobs, yet the confirmation after the next Show stores them.
  for (const char* button : {"気合い", "武士", "極", "Close"}) Tap(button);
  EXPECT_TRUE(SortParameters().isDefaultSort());
  EXPECT_EQ(sell->displayedSelectedSortParams->GetShownJobIds().size(), 25u);

  sell->Show();
  Tap("決定");
  EXPECT_EQ(applied, 1);
  EXPECT_EQ(sortButton->image->sprite, sell->sortOn);
  // One job slot switched off takes four of the 25 ids with it, and the rarity button takes id 3.
  EXPECT_EQ(SortParameters().GetShownJobIds().size(), 21u);
  EXPECT_THAT(SortParameters().GetShownRarityIds(), testing::ElementsAre(0, 1, 2));

  const auto buy = gear::BuildBuySortPopUp(canvas, sortButton);
  buy->SetPopUpInfo(Shared<SortParameters>::New());
  buy->Show();
  Step();
  EXPECT_EQ(buy->orderButtons[static_cast<int>(SortParams::HighCost)]->image->sprite, buy->buttonOn);
  // The reset needs no confirmation: the stored choice is the default at once, for both shops.
  Tap("初期化");
  EXPECT_TRUE(SortParameters().isDefaultSort());
  EXPECT_EQ(sortButton->image->sprite, buy->sortOff);
}

TEST_F(SortTest, ShortStoredFlagsAreNeverWrittenPastTheirEnd) {
  log.ExpectError("Can not update jobs buttons");
  phone.preferences.SetBools("JobsFilter", {true, false});
  const auto sell = gear::BuildSellSortPopUp(canvas, sortButton);
  sell->SetPopUpInfo(Shared<SortParameters>::New());
  sell->Show();
  Step();
  // Only two flags were stored, so the button for all jobs cannot fill seven. It logs the error
  // and leaves the flags, and slot 0 with its four ids is what gets stored.
  Tap("全職");
  Tap("決定");
  EXPECT_THAT(SortParameters().GetShownJobIds(), testing::ElementsAre(1, 11, 12, 13));
}

TEST_F(SortTest, OnTheEquipmentScreenOnlyCardsPassOnASuperiorJob) {
  const auto popUp = gear::BuildEquipmentSortPopUp(canvas, sortButton);
  const EquipmentSortPopupController::Items owned{
      Equipment::Item{.item_name = "a", .cost = 2, .job_id = 1, .level = 1},
      Equipment::Item{.item_name = "b", .cost = 1, .job_id = 11, .level = 2},
      Equipment::Item{.item_name = "c", .cost = 2, .job_id = 1000, .level = 3}};
  // Before any tap the order is by level, c at 3 before a at 1, and b is left out for its job 11.
  EXPECT_EQ(Names(popUp->Sort(owned, 3)), "ca");
  popUp->Show();
  Step();
  // Here Close is enough to apply the taps. Job 1000 is now hidden, so c goes from the first two
  // lists; SortCard lets b pass with job 11, and kind 7 is not filtered by job at all, only
  // ordered by cost.
  for (const char* button : {"全職", "高コスト", "Close"}) Tap(button);
  EXPECT_EQ(Names(popUp->Sort(owned, 3)), "a");
  EXPECT_EQ(Names(popUp->SortCard(owned)), "ab");
  EXPECT_EQ(Names(popUp->Sort(owned, 7)), "acb");
  EXPECT_FALSE(phone.preferences.HasKey("SortParam"));

  popUp->HideAndReset();
  EXPECT_EQ(Names(popUp->SortCard(owned)), "cba");
}

TEST_F(SortTest, TheOlderEquipmentSortShowsTheStoredResonanceAndLeavesItsLastRarityUnbound) {
  phone.preferences.SetBools("Resonance", {false, true});
  const auto older = gear::BuildOlderEquipmentSortPopUp(canvas, sortButton);
  EXPECT_EQ(older->getSelectedSort(), SortParams::Level) << "before it has any parameters";
  older->initSelectedSortParams();
  older->Show();
  Step();
  EXPECT_EQ(older->resonanceButtons[0]->image->sprite, older->buttonOff);
  EXPECT_EQ(older->resonanceButtons[1]->image->sprite, older->buttonOn);
  // This tap changes nothing, since rarity 3 is still stored; only the next one takes rarity 0
  // away.
  Tap("極");
  Tap("並");
  Tap("決定");
  EXPECT_THAT(SortParameters().GetShownRarityIds(), testing::ElementsAre(1, 2, 3));
}

}  // namespace
