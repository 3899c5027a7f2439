/*
 * Builds the item shop's screen and ties its parts together: the list of goods, the tabs, the side
 * links and two dialogs. The manager is created first because the dialogs, links and cells all
 * keep a reference to it. Cells are given their manager, dialog and request factory once, here;
 * after that they are only refilled with other items. A tap on a cell opens the one shared buy
 * dialog, and a purchase that succeeds ends in the second dialog, which leads to where the goods
 * are used.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/paged_list.h"
#include "gear/common/parts_initializer.h"
#include "gear/common/tab_strip.h"
#include "gear/common/widgets.h"
#include "gear/shops/is_parts_select_button.h"
#include "gear/shops/items_shop_ui_manager.h"
#include "gear/shops/layout/shop_pop_ups.h"
#include "gear/shops/layout/shop_screens.h"

namespace gear {
namespace {

// Only the position of a tab is passed on, so the order must match kTabNames and DisplayOfTab in
// the manager: 素材 at position 2 becomes display value 3.
const std::vector<std::string> kTabs{"全て", "回復", "素材"};
constexpr Vec2 kQuantityButton{84, 72};

Ref<Text> Count(Ui row, std::string name, std::string caption) {
  const Ui well = row.Image(std::move(name), "Theme/PanelInset").Size(182, 52);
  well.Text("Caption", theme::kCaption.Sized(21).Aligned(Align::Left), std::move(caption)).StretchX(12, 60);
  return well.Text("Count", theme::kNumber.Sized(25).Aligned(Align::Right)).StretchX(90, 12);
}

// The picture, name, effect and description of the item, and what the player owns of it.
void BuildItemCard(Ui panel, ISBuyPopUp& popUp) {
  const Ui card = panel.Group("Item").Size(kDialogInner, 220).Top(66);
  const Ui frame = card.Image("Frame", "Gear/Cell").Size(170, 196).Left().Top(4);
  popUp.itemToBuy = frame.Image("Picture").Size(150, 150).Top(10).KeepAspect();
  // Tag gives back the badge, so the text inside it is looked up; ISBuyPopUp::Show replaces the
  // empty wording for the item at hand.
  popUp.itemEffect = Tag(frame, "Effect", "", theme::kIndigo, {140, 30}).Bottom(6)->Object().GetInChildren<Text>();

  const Ui about = card.Group("About").StretchX(186, 0).StretchY(0, 0);
  popUp.itemName = about.Text("Name", theme::kHeading.Sized(28).Aligned(Align::Left)).Height(44).Top();
  // Fills what the 44 high name and the 52 high owned row leave: 220 less 48 above and 60 below is
  // 112.
  popUp.itemDescription =
      about.Text("Description", theme::kBody.Sized(22).Aligned(Align::TopLeft)).StretchY(48, 60).StretchX();
  const Ui owned = about.Group("Owned").Height(52).Bottom().Row(10, Align::Left);
  popUp.possesedTotalItemNumber = Count(owned, "Total", "所持");
  popUp.possesedPersonalItemNumber = Count(owned, "Personal", "うち自分");
}

// Minus, the quantity, plus and max.
void BuildQuantityRow(Ui panel, ISBuyPopUp& popUp) {
  const Ui row = panel.Group("Quantity").Size(kDialogInner, 76).Top(300).Row(14);
  const Ref<ISBuyPopUp> self = &popUp;
  theme::IconButton(row, "Minus", "Theme/Minus", kQuantityButton.y).OnClick(self, &ISBuyPopUp::SubstractItemsToBuy);
  const Ui well = row.Image("Number", "Theme/PanelInset").Size(150, 64);
  popUp.numberOfItemsToBuy = well.Text("Text", theme::kNumber.Sized(32), "1").Stretch(4);
  theme::IconButton(row, "Plus", "Theme/Plus", kQuantityButton.y).OnClick(self, &ISBuyPopUp::AddItemsToBuy);
  row.Button("Max", "最大", theme::kSmall).Size(130, 64).OnClick(self, &ISBuyPopUp::MaxNumber);
}

Ref<ISBuyPopUp> BuildItemBuyPopUp(Ui canvas, const Ref<ItemsShopUIManager>& uiMan) {
  const auto dialog = BuildConfirmation(canvas, "ItemBuyPopUp", "道具の購入", 110, 330);
  // The same 330 is passed to BuildConfirmation above, so the two change together. The space holds
  // the item card, from 66 to 286, and the quantity row, from 300 to 376; the question starts at
  // 400.
  Ui(*dialog.text->Object().Parent()).Top(70 + 330);
  const auto popUp = dialog.root.Add<ISBuyPopUp>();
  popUp->uiman = uiMan;
  popUp->confirmationText = dialog.text;
  dialog.text->SetStyle(theme::kInkBody.Sized(26));
  theme::CloseButton(dialog.panel).OnClick(popUp, &ISBuyPopUp::Hide);
  BuildItemCard(dialog.panel, *popUp);
  BuildQuantityRow(dialog.panel, *popUp);

  const Ui buy = dialog.buttons.Group("BuyButtons").Size(kDialogInner, kDialogButton.y).Row(20);
  DialogButton(buy, "Cancel", "やめる", theme::kSecondary).OnClick(popUp, &ISBuyPopUp::Hide);
  DialogButton(buy, "Buy", "購入する").OnClick(popUp, &ISBuyPopUp::BuyAction);
  // Alternates with the buy group: BuildText shows one and hides the other at each opening and
  // quantity change. Its second button leaves for the koban page instead of buying.
  const Ui koban = dialog.buttons.Group("KobanBuyButtons").Size(kDialogInner, kDialogButton.y).Row(20);
  DialogButton(koban, "Cancel", "やめる", theme::kSecondary).OnClick(popUp, &ISBuyPopUp::Hide);
  DialogButton(koban, "BuyKoban", "コバンを買う", theme::kGilded).OnClick(uiMan, &ItemsShopUIManager::MoveToKobanBuy);
  popUp->buyButtons = buy.Object();
  popUp->kobanBuyButtons = koban.Hidden().Object();
  return popUp;
}

// The wording is fixed; only the display type given to Show varies, and it decides where Redirect
// goes.
Ref<ItemUsePopUp> BuildItemUsePopUp(Ui canvas, const Ref<ItemsShopUIManager>& uiMan) {
  const auto dialog = BuildConfirmation(canvas, "ItemUsePopUp", "購入完了", 150);
  const auto popUp = dialog.root.Add<ItemUsePopUp>();
  popUp->uiMan = uiMan;
  dialog.text->SetStyle(theme::kInkBody.Sized(26));
  dialog.text->SetText("お買い上げありがとうございます。\n早速使ってみましょう！");
  theme::CloseButton(dialog.panel).OnClick(popUp, &ItemUsePopUp::Hide);
  DialogButton(dialog.buttons, "Close", "閉じる", theme::kSecondary).OnClick(popUp, &ItemUsePopUp::Hide);
  DialogButton(dialog.buttons, "Redirect", "使いに行く").OnClick(popUp, &ItemUsePopUp::Redirect);
  return popUp;
}

// The links beside the counter.
void BuildLinks(Ui side, const Ref<ItemsShopUIManager>& uiMan) {
  const Ui column = side.Group("Links").Column(16, Align::Top, Insets::All(8));
  column.Button("Avatar", "姿絵", theme::kSecondary).Size(200, 84).OnClick(uiMan, &ItemsShopUIManager::MoveToAvatarTop);
  column.Button("Koban", "コバン購入", theme::kGilded)
      .Size(200, 84)
      .OnClick(uiMan, &ItemsShopUIManager::MoveToKobanBuy);
}

}  // namespace

Ref<ItemsShopUIManager> BuildItemShopScreen(SceneObject& scene, const Ref<WebRequestFactory>& road) {
  const GearScreen screen = BuildGearScreen(scene, "道具屋", WithCarousel::Yes);
  const auto uiMan = screen.canvas.Add<ItemsShopUIManager>();
  // Its OnStart runs the manager's Init, which uses the list, the tabs and the kind row, so those
  // must be assigned by then.
  const auto controller = screen.canvas.Add<ItemsShopController>();
  controller->webReq = road;
  controller->uiMan = uiMan;

  screen.picture.Stretch().Image("Counter", "Shop/Counter").Stretch();
  BuildLinks(screen.side, uiMan);
  screen.itemName->SetText("薬も素材も取り揃えております");
  // No handler is added here, since ItemsShopUIManager::Init subscribes SelectTab itself; a second
  // one would run it twice per tap.
  uiMan->tabCont = BuildTabStrip(screen.tabs, kTabs);
  uiMan->partsMan = BuildPartsKindRow(screen.carousel);
  uiMan->successPopup = BuildItemUsePopUp(screen.canvas, uiMan);
  const auto buyPopUp = BuildItemBuyPopUp(screen.canvas, uiMan);

  const auto list = BuildPagedList(screen.list, [](Ui grid) {
    return BuildListCell<ISPartsSelectButton>(grid, {.infoButton = false, .valueStrip = false});
  });
  uiMan->weaponsDisplay = list;
  list->logsBackFromEmpty = true;
  for (const auto& cell : list->weaponButtons) {
    const auto button = cell.As<ISPartsSelectButton>();
    button->uiMan = uiMan;
    button->infoPopUp = buyPopUp;
    button->wrFact = road;
    button->button->onClick.Add(button, &ISPartsSelectButton::ShowBuyPopUp);
  }
  list->fillCell = [](ListCell& cell, const Shared<NetworkData::WebItem>& item, int index) {
    // The cast holds because the builder above makes only ISPartsSelectButton cells; another cell
    // type needs both places changed.
    static_cast<ISPartsSelectButton&>(cell).SetData(item, index);
  };
  return uiMan;
}

}  // namespace gear
