/*
 * Builds the screen where the player sells owned parts and links its views to the objects that run
 * it: PartsShopUIManager for the list and the shown part, PartsShopSellController for the basket.
 * A press on a list cell goes to its AddToSellList, and the basket bar opens the sell pop-up. That
 * pop-up sends the sale back through the controller, which announces the result in the success
 * pop-up. The code runs once per screen and keeps no state of its own. Order matters where one
 * view is handed to the next, as the status display and the item name are to the cells.
 */
#include "engine/assets/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/layout/sort_pop_ups.h"
#include "gear/common/paged_list.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/status_displays.h"
#include "gear/common/tab_strip.h"
#include "gear/common/widgets.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/layout/pop_ups.h"
#include "gear/shops/layout/shop_pop_ups.h"
#include "gear/shops/layout/shop_screens.h"
#include "gear/shops/parts_shop_sell_controller.h"
#include "gear/shops/parts_shop_ui_manager.h"
#include "gear/shops/ps_part_select_button.h"

namespace gear {
namespace {

// Weapons, armour, costumes, looks, backgrounds and cards. The strip gets the labels alone, so
// reordering them changes which position carries which label.
const std::vector<std::string> kTabs{"武器", "防具", "衣装", "容姿", "背景", "札"};
constexpr float kCautionHeight = 34;
constexpr ToggleStyle kConsent{
    "Theme/CheckBox", "Theme/Check", theme::kInkLabel.Sized(23).Aligned(Align::Left), {420, 52}};
constexpr TextStyle kCaution = theme::kInkLabel.Sized(21).Colored(theme::kVermilionDeep).Aligned(Align::Left);

// Each line starts hidden, and SellPopUp::BuildText shows those that the sale calls for. A new
// caution therefore needs a line here and a SetShown there.
Ref<SceneObject> Caution(Ui column, std::string name, std::string text) {
  const Ui line = column.Group(std::move(name)).Size(440, kCautionHeight);
  line.Image("Mark", "Theme/Lock").Size(28, 28).Left(8);
  line.Text("Text", kCaution, std::move(text)).StretchX(46, 0);
  return line.Hidden().Object();
}

// The pop-up comes back without its sellController, which the caller must set before anything can
// be sold.
Ref<SellPopUp> BuildSellPopUp(Ui canvas) {
  constexpr float kConsentHeight = 4 * kCautionHeight + 64;
  const auto dialog = BuildConfirmation(canvas, "SellPopUp", "売却確認", 230, kConsentHeight);
  const auto popUp = dialog.root.Add<SellPopUp>();
  popUp->confirmationText = dialog.text;
  // A line that is too long gets smaller rather than leaving its last words alone on the next.
  dialog.text->SetStyle(theme::kInkBody.Sized(25).Overflowing(Overflow::Shrink));
  theme::CloseButton(dialog.panel).OnClick(popUp, &SellPopUp::Hide);

  const Ui consent = dialog.panel.Image("Consent", "Theme/PanelWashi").Size(kDialogInner, kConsentHeight);
  // Repeats the foot margin of 36 and the button height of 96 from BuildConfirmation, plus half of
  // its gap of 24. With a height of 656 the consent spans 144 to 344 from the foot and the
  // question begins at 356, so 12 stays free on both sides. Change these numbers together.
  consent.Bottom(36 + 96 + 12);
  // What is shown of it stands in the middle: the warning, the cautions that apply, and the consent they need.
  const Ui cautions = consent.Group("Cautions").Stretch(6).Column(2, Align::Center);
  cautions.Text("Final", theme::kInkLabel.Sized(21), "売却した装備は元に戻せません").Size(kDialogInner, kCautionHeight);
  popUp->protectionCautionText = Caution(cautions, "Protection", "加護の付いた装備が含まれています");
  popUp->favoriteCautionText = Caution(cautions, "Favorite", "合戦のお気に入りの装備が含まれています");
  popUp->lockCautionText = Caution(cautions, "Lock", "鍵を掛けた装備が含まれています");
  const auto toggle = cautions.Toggle("Accept", "承知の上で売却する", kConsent);
  // SellPopUp::OnWake subscribes to this toggle, so it has to be set by the time the pop-up wakes.
  popUp->acceptFavoriteItemSellToggle = toggle;

  // Two rows for the same place, of which BuildText shows one: the first for a basket of several
  // or an item without copies, the second for a single item that has copies.
  const Ui one = dialog.buttons.Group("SellIndividually").Size(kDialogInner, kDialogButton.y).Row(20);
  const Ui many = dialog.buttons.Group("SellMoreThanOne").Size(kDialogInner, kDialogButton.y).Row(20);
  popUp->sellIndividually = one.Object();
  popUp->sellMoreThanOne = many.Object();
  // The one button of an item without copies sells it alone; that of a basket of several sells the basket.
  const auto sellShown = [popUp] {
    // Show fills infoForSale before it makes the window visible, so a press finds it set.
    if (popUp->infoForSale->itemsToSell->size() > 1) return popUp->SellIndividualGroupAction();
    popUp->SellIndividuallyAction();
  };
  // The order is part of the contract: ChangedSellButtons treats index 1, the button that sells a
  // single piece, differently from the other two.
  popUp->sellButtons = {
      DialogButton(one, "Sell", "売却する").OnClick(popUp, sellShown),
      DialogButton(many, "SellOne", "1個だけ売却", theme::kSecondary)
          .OnClick(popUp, &SellPopUp::SellIndividuallyAction),
      DialogButton(many, "SellAll", "まとめて売却").OnClick(popUp, &SellPopUp::SellManyAction),
  };
  return popUp;
}

Ref<SellSuccessPopUp> BuildSellSuccessPopUp(Ui canvas) {
  const auto dialog = BuildConfirmation(canvas, "SellSuccessPopUp", "売却完了", 150);
  const auto popUp = dialog.root.Add<SellSuccessPopUp>();
  popUp->confirmationText = dialog.text;
  dialog.text->SetStyle(theme::kInkBody.Sized(27));
  theme::CloseButton(dialog.panel).OnClick(popUp, &SellSuccessPopUp::Hide);
  DialogButton(dialog.buttons, "Close", "閉じる", theme::kSecondary).OnClick(popUp, &SellSuccessPopUp::Hide);
  DialogButton(dialog.buttons, "ToEquipment", "装備へ").OnClick(popUp, &SellSuccessPopUp::SendToEquipmentScene);
  return popUp;
}

// The basket's sum and count, select-all and the sell button. It keeps this look until the first mark.
Ref<PartsShopSellController> BuildBasketBar(Ui actions) {
  const Ui bar = actions.Image("BasketBar", "Theme/PanelLacquer").Size(726, 92);
  const auto controller = bar.Add<PartsShopSellController>();
  const Ui sum = CoinLabel(bar, "Sum", false, 40).Width(220).Left(18);
  controller->totalSellPrice =
      sum.Text("Text", theme::kNumber.Sized(25).Aligned(Align::Left), "ゼニ: 0").StretchX(48, 0);
  const Ui count = bar.Image("Count", "Theme/PanelInset").Size(104, 52).Left(244);
  controller->itemsToSellCount = count.Text("Text", theme::kNumber.Sized(25), "0/15").Stretch(4);

  const auto all = bar.Button("SelectAll", "全て選択", theme::kSmall).Size(168, 68).Right(196);
  controller->itemCont = all;
  // The sprite that the button was built with is kept as the select-all look, so it must be read
  // before UpdateMe first swaps in resetAll.
  controller->selectAll = all->image->sprite;
  controller->resetAll = Resources::LoadSprite("Theme/ButtonPrimary");
  all.OnClick(controller, &PartsShopSellController::SelectResetAll);

  const auto sell = bar.Button("Sell", "売却", theme::kSmallPrimary).Size(168, 68).Right(16);
  controller->sell = sell;
  // Set by hand because UpdateMe returns early while the controller has no basket list, and the
  // first successful Add is what creates it.
  sell->SetEnabled(false);
  sell->SetInteractable(false);
  sell.OnClick(controller, &PartsShopSellController::ShowSellPopUp);
  return controller;
}

// The last marked part or card, by itself in the alcove.
void BuildMainPicture(Ui picture, PartsShopUIManager& uiMan) {
  uiMan.item = picture.Image("Item").Size(300, 300).KeepAspect();
  uiMan.card = picture.Image("Card").Size(288, 360).KeepAspect();
}

}  // namespace

// Both components go on the canvas before the other views, because the buttons, cells and pop-ups
// wired further down take them as click targets or keep references to them.
Ref<PartsShopUIManager> BuildPartsShopScreen(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  const GearScreen screen = BuildGearScreen(scene, "買取屋", WithCarousel::Yes);
  const auto uiMan = screen.canvas.Add<PartsShopUIManager>();
  const auto controller = screen.canvas.Add<PartsShopController>();
  controller->webReq = road;
  controller->uiMan = uiMan;

  BuildMainPicture(screen.picture.Stretch(), *uiMan);
  uiMan->equipmentStatus = BuildOneItemStatusDisplay(screen.side);
  // The cells get this same text as partNameDisplay, so manager and cells share one label.
  uiMan->weaponName = screen.itemName;
  HintWhileNothingIsNamed(screen, "売る装備を選んでください");
  FaintWhileNothingIsNamed(screen, uiMan->equipmentStatus->Object());

  const auto floatBtn = BuildFloatingButtons(screen);
  uiMan->floatBtn = floatBtn;
  SetShown(false, floatBtn->favoriteStatus);
  // The names run crosswise: hiding the stats shows the avatar in full, and the avatar button ends
  // that view.
  floatBtn->hideStats->onClick.Add(uiMan, &PartsShopUIManager::ShowAvatarFull);
  floatBtn->avatarButton->onClick.Add(uiMan, &PartsShopUIManager::HideAvatarFull);
  floatBtn->sort->onClick.Add(uiMan, &PartsShopUIManager::ShowSortPopUp);

  uiMan->tabCont = BuildTabStrip(screen.tabs, kTabs);
  uiMan->partsMan = BuildPartsKindRow(screen.carousel);

  const auto infoPopUp = BuildInfoPopUps(screen.canvas, road);
  const auto basket = BuildBasketBar(screen.actions);
  basket->shopUIMan = uiMan;
  basket->wrFact = road;
  basket->sellPop = BuildSellPopUp(screen.canvas);
  // The two need each other: ShowSellPopUp hands the sale to the pop-up, and SellPopUp::Sell sends
  // its request through the controller.
  basket->sellPop->sellController = basket;
  basket->successPop = BuildSellSuccessPopUp(screen.canvas);

  // The cells must be PSPartSelectButton. The fillCell below casts to that type without a check,
  // and the sell controller's Buttons() expects it as well.
  const auto list = BuildPagedList(screen.list, [](Ui grid) { return BuildListCell<PSPartSelectButton>(grid); });
  uiMan->weaponsDisplay = list;
  basket->wpDisplay = list;
  // Wires the cells that the list holds at this moment; one added later would lack these links and
  // handlers.
  for (const auto& cell : list->weaponButtons) {
    const auto button = cell.As<PSPartSelectButton>();
    button->uiMan = uiMan;
    button->infoPopUp = infoPopUp;
    button->psSell = basket;
    button->status = uiMan->equipmentStatus;
    button->partNameDisplay = screen.itemName;
    button->button->onClick.Add(button, &PSPartSelectButton::AddToSellList);
    button->infoButton->onClick.Add(button, &PSPartSelectButton::ShowWeaponInfoPopUp);
  }
  // Kind and sort choice are read at each fill, so a cell follows the manager's present state. The
  // manager must have its sortPar before the list fills a first cell.
  list->fillCell = [uiMan](ListCell& cell, const Shared<NetworkData::WebItem>& item, int index) {
    static_cast<PSPartSelectButton&>(cell).SetData(item, uiMan->IsCard(), uiMan->sortPar->selectedSortParams, index);
  };

  // Takes the floating sort button, so it can only be built after BuildFloatingButtons.
  uiMan->sortCont = BuildSellSortPopUp(screen.canvas, floatBtn->sort);
  uiMan->sortCont->onSaveSortChanges.Add(uiMan, &PartsShopUIManager::SaveSortChanges);
  return uiMan;
}

}  // namespace gear
