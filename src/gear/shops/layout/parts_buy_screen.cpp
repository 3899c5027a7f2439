/*
 * Builds the parts shop's screen, where goods are tried on before they are bought. Tapping a cell
 * calls Equip, while its info button opens the details; buying goes through the separate buy bar,
 * whose button opens the purchase dialog. The manager, the bar, the dialog and the cells refer to
 * one another, so they are created first and linked afterwards. The floating buttons must exist
 * before the sort pop-up, which takes one of them.
 */
#include "engine/assets/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/cost_display_controller.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/layout/sort_pop_ups.h"
#include "gear/common/paged_list.h"
#include "gear/common/status_displays.h"
#include "gear/common/tab_strip.h"
#include "gear/common/widgets.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/layout/pop_ups.h"
#include "gear/shops/layout/shop_pop_ups.h"
#include "gear/shops/layout/shop_screens.h"
#include "gear/shops/parts_buy_ui_manager.h"
#include "gear/shops/parts_shop_buy_controller.h"
#include "gear/shops/pb_part_select_button.h"

namespace gear {
namespace {

// The tab strip reports a choice by position, as the item shop's SelectTab shows, so reordering
// these names changes what each number means to PartsBuyUIManager::SelectTab.
const std::vector<std::string> kTabs{"武器", "防具", "衣装", "一式", "化粧", "背景"};
constexpr Vec2 kCurrencyButton{250, 84};

// Beside a currency's button while the money does not reach its price.
Ref<SceneObject> ShortfallMark(Ui button) {
  // The negative offsets push the 70 by 28 tag 12 above the button and 8 past its right edge, so
  // it sits over the corner.
  return Tag(button, "Short", "不足", theme::kVermilionDeep, {70, 28}).Top(-12).Right(-8).Hidden();
}

Ref<BuyPopUp> BuildBuyPopUp(Ui canvas) {
  const auto dialog = BuildConfirmation(canvas, "BuyPopUp", "購入確認", 250);
  const auto popUp = dialog.root.Add<BuyPopUp>();
  popUp->confirmationText = dialog.text;
  dialog.text->SetStyle(theme::kInkBody.Sized(26));
  theme::CloseButton(dialog.panel).OnClick(popUp, &BuyPopUp::Hide);

  // Offers both currencies, each button with its own handler; the group below has a single button
  // for BuyAction. The pop-up gets both groups, and neither is hidden here.
  const Ui both = dialog.buttons.Group("BuyWithBoth").Size(kDialogInner, kCurrencyButton.y).Row(20);
  const auto zeni = DialogButton(both, "Zeni", "ゼニで購入").OnClick(popUp, &BuyPopUp::BuyWithZeni);
  const auto koban =
      DialogButton(both, "Koban", "コバンで購入", theme::kGilded).OnClick(popUp, &BuyPopUp::BuyWithKoban);
  popUp->buyWithBoth = both.Object();
  popUp->zeniBuy = zeni;
  popUp->kobanBuy = koban;
  popUp->coinNeeded = ShortfallMark(zeni);
  popUp->kobanNeeded = ShortfallMark(koban);

  const Ui one = dialog.buttons.Group("BuyWithOnlyOne").Size(kDialogInner, kCurrencyButton.y).Row(20);
  const auto buy = DialogButton(one, "Buy", "購入する").OnClick(popUp, &BuyPopUp::BuyAction);
  popUp->onlyOneLabel = buy->label;
  popUp->buyWithOnlyOne = one.Object();
  return popUp;
}

Ref<BuySuccessPopUp> BuildBuySuccessPopUp(Ui canvas) {
  const auto dialog = BuildConfirmation(canvas, "BuySuccessPopUp", "購入完了", 150);
  const auto popUp = dialog.root.Add<BuySuccessPopUp>();
  dialog.text->SetStyle(theme::kInkBody.Sized(26));
  dialog.text->SetText("お買い上げありがとうございます。\n早速装備してみましょう！");
  theme::CloseButton(dialog.panel).OnClick(popUp, &BuySuccessPopUp::Hide);
  DialogButton(dialog.buttons, "Close", "閉じる", theme::kSecondary).OnClick(popUp, &BuySuccessPopUp::Hide);
  DialogButton(dialog.buttons, "ToEquipment", "装備へ").OnClick(popUp, &BuySuccessPopUp::SendToEquipmentScene);
  return popUp;
}

// The chosen part's name and prices, and the buy button.
Ref<PartsShopBuyController> BuildBuyBar(Ui actions) {
  const Ui bar = actions.Image("BuyBar", "Theme/PanelLacquer").Size(726, 92);
  const auto controller = bar.Add<PartsShopBuyController>();
  // In from the fretwork in the bar's corners.
  constexpr float kInset = 34;
  controller->weaponName =
      bar.Text("Name", theme::kHeading.Sized(25).Aligned(Align::Left)).Size(440, 36).Top(10).Left(kInset);
  // The row takes 44 to 84 of the bar's 92, just under the name, which takes 10 to 46. Both end at
  // 474 across, clear of the buy button, which starts at 726 - 14 - 200 = 512.
  const Ui prices = bar.Group("Prices").Size(440, 40).Bottom(8).Left(kInset);
  const auto price = [&](std::string name, bool isKoban) {
    const Ui label = CoinLabel(prices, std::move(name), isKoban, 34).Width(210);
    // The returned text is the number alone, so the coin label around it is reached through Parent
    // below.
    return label.Text("Price", theme::kNumber.Sized(23).Aligned(Align::Left)).StretchX(42, 0);
  };
  controller->buyPriceZeni = price("Zeni", false);
  controller->buyPriceKoban = price("Koban", true);
  // The group lays nothing out itself, so the labels are pinned to its ends; two of 210 in 440
  // leave 20 between them.
  Ui(*controller->buyPriceKoban->Object().Parent()).Right();
  Ui(*controller->buyPriceZeni->Object().Parent()).Left();

  const auto buy = bar.Button("Buy", "購入", theme::kSmallPrimary).Size(200, 72).Right(14);
  // Here sell holds the buy button itself, while buy holds the sprite that button is built with
  // and notEnough the other one.
  controller->sell = buy;
  controller->buy = buy->image->sprite;
  controller->notEnough = Resources::LoadSprite("Theme/ButtonSecondary");
  buy.OnClick(controller, &PartsShopBuyController::ShowBuyPopUp);
  return controller;
}

}  // namespace

Ref<PartsBuyUIManager> BuildPartsBuyScreen(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  const GearScreen screen = BuildGearScreen(scene, "武具屋", WithCarousel::No);
  const auto uiMan = screen.canvas.Add<PartsBuyUIManager>();
  const auto controller = screen.canvas.Add<PartsBuyController>();
  controller->webReq = road;
  controller->uiMan = uiMan;

  uiMan->avatar = BuildAvatarDisplay(screen.picture.Stretch());
  uiMan->costCont = BuildCostDisplay(screen.side);
  uiMan->equipmentStatus = BuildStatusDisplay(screen.side, {.part = "(試着品)", .difference = ""});
  Ui(uiMan->equipmentStatus->Object()).StretchY(100, 0);
  uiMan->weaponName = screen.itemName;
  HintWhileNothingIsNamed(screen, "装備を選ぶと試着できます");

  const auto floatBtn = BuildFloatingButtons(screen);
  uiMan->floatBtn = floatBtn;
  SetShown(false, floatBtn->favoriteStatus);
  // hideStats and avatarButton form a pair: one brings up the full avatar, the other ends it.
  floatBtn->hideStats->onClick.Add(uiMan, &PartsBuyUIManager::ShowAvatarFull);
  floatBtn->avatarButton->onClick.Add(uiMan, &PartsBuyUIManager::HideAvatarFull);
  floatBtn->sort->onClick.Add(uiMan, &PartsBuyUIManager::ShowSortPopUp);

  uiMan->tabCont = BuildTabStrip(screen.tabs, kTabs);
  uiMan->tabCont->onTabChosen.Add(uiMan, &PartsBuyUIManager::SelectTab);

  const auto infoPopUp = BuildInfoPopUps(screen.canvas, road);
  const auto buyBar = BuildBuyBar(screen.actions);
  uiMan->buyBar = buyBar;
  buyBar->uiMan = uiMan;
  buyBar->wrFact = road;
  buyBar->buyPop = BuildBuyPopUp(screen.canvas);
  // The link back can only be made here, because the pop-up is built without knowing the bar.
  buyBar->buyPop->buyController = buyBar;
  uiMan->succesPopup = BuildBuySuccessPopUp(screen.canvas);

  const auto list = BuildPagedList(screen.list, [](Ui grid) { return BuildListCell<PBPartSelectButton>(grid); });
  uiMan->weaponsDisplay = list;
  list->pagesOfEmptyList = 1;
  for (const auto& cell : list->weaponButtons) {
    const auto button = cell.As<PBPartSelectButton>();
    button->uiMan = uiMan;
    button->wrFact = road;
    button->infoPopUp = infoPopUp;
    button->pbBuy = buyBar;
    button->list = list;
    button->button->onClick.Add(button, &PBPartSelectButton::Equip);
    // Relies on BuildListCell making an info button by default; the item shop turns it off.
    button->infoButton->onClick.Add(button, &PBPartSelectButton::ShowWeaponInfoPopUp);
  }
  list->fillCell = [uiMan](ListCell& cell, const Shared<NetworkData::WebItem>& item, int index) {
    // sortPar is read through the manager at every fill, so parameters replaced later are used; it
    // must be set before a cell is first filled.
    static_cast<PBPartSelectButton&>(cell).SetData(item, uiMan->sortPar->selectedSortParams, index);
  };

  uiMan->sortCont = BuildBuySortPopUp(screen.canvas, floatBtn->sort);
  uiMan->sortCont->onSaveSortChanges.Add(uiMan, &PartsBuyUIManager::SaveSortChanges);
  return uiMan;
}

}  // namespace gear
