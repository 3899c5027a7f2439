/*
 * Builds the whole equipment screen in code and returns its controller. The main roles are created
 * first and kept in one shared Roles object, which the builders read and the templates capture, so
 * cells and tiles made much later are wired to the same objects. The stage, tabs, list, palette,
 * buttons and pop-ups follow, and BuildEquipmentScreen then joins them through the UI manager.
 * Order matters: some builders read what an earlier one has stored. At the end the canvas is
 * hidden and the controller moved behind its siblings.
 */
#include "gear/equipment/layout/equipment_screen.h"

#include <memory>

#include "engine/assets/resources.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "foundation/net/connection_manager.h"
#include "foundation/net/web_request_factory.h"
#include "gear/common/avatar_display_controller.h"
#include "gear/common/cards_display_controller.h"
#include "gear/common/equipment_sort_popup_controller.h"
#include "gear/common/floating_button_controller.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/layout/sort_pop_ups.h"
#include "gear/common/more_to_the_right.h"
#include "gear/common/parts_initializer.h"
#include "gear/equipment/color_selection_manager.h"
#include "gear/equipment/equipment_base_ui_controller.h"
#include "gear/equipment/equipment_controller.h"
#include "gear/equipment/equipment_tabs.h"
#include "gear/equipment/equipment_ui_manager.h"
#include "gear/equipment/favorites.h"
#include "gear/equipment/part_select_button.h"
#include "gear/equipment/weapons_display_manager.h"
#include "gear/popups/info_pop_up_manager.h"
#include "gear/popups/layout/pop_ups.h"
#include "gear/popups/layout/windows.h"
#include "sound/shell_sounds.h"

namespace gear {
namespace {

// One tab is made for each label, in this order.
constexpr std::array kTabLabels{"武具", "防具", "容姿", "札"};
// Width of the worn item's slot at the left of the list; the scrolling view and the empty note
// start 14 further on, at 156 + 14 = 170.
constexpr float kSlotWidth = 156;
// Strip kept free at the right of the list for the sign that more items follow.
constexpr float kMoreGutter = 32;
constexpr Vec2 kCardTile{150, 188};
constexpr Vec2 kColorDot{40, 40};
constexpr ButtonStyle kAction{"Theme/ButtonSecondary", theme::kButtonLabel.Sized(25), {176, 84}};
constexpr ButtonStyle kMainAction{"Theme/ButtonPrimary", theme::kButtonLabel.Sized(25), {176, 84}};
constexpr ButtonStyle kPopUpButton{"Theme/ButtonSecondary", theme::kButtonLabel.Sized(24), {260, 76}};
constexpr ButtonStyle kPopUpMain{"Theme/ButtonPrimary", theme::kButtonLabel.Sized(24), {260, 76}};
// The favourites share one order, 5 above the ordinary pop-ups; renaming adds 2 more, as it opens
// over the details.
constexpr int kFavoritePopUps = theme::order::kPopUp + 5;

// The roles that the cells and pop-ups are wired to. They are all placed before any copy is made.
struct Roles {
  Ref<EquipmentController> controller;
  Ref<EquipmentUIManager> uiMan;
  Ref<EquipmentBaseUIController> baseUi;
  Ref<ColorSelectionManager> colors;
  // Filled in by BuildTabs, after BuildCards has captured the wiring. The card tiles read it only
  // when a copy is made, which is why the templates hold the shared pointer and not the value.
  Ref<PartsInitializer> kinds;
};
using Wiring = std::shared_ptr<Roles>;

// A tap is heard; a weighty one, such as equipping, more firmly.
constexpr std::string_view kFirmTap = "tap_hard";
// Without a name, the ordinary button sound is played.
void Heard(const Ref<Button>& button, std::string_view sound = {}) {
  button->onClick.Add(button, [sound] { sound.empty() ? SoundSE::PlayButtonSound() : SoundSE::Play(sound); });
}

// Every button below the root, and those that its copies will have, are heard.
void HearTaps(SceneObject& root, const Ref<Button>& firm = nullptr) {
  // Hidden buttons are included because the pop-ups, the guide and others start hidden. Each call
  // adds a listener, so a button should be reached by one sweep only; a template calls this for
  // its own copies, which don't exist yet when the finished screen is swept.
  for (const auto& button : root.GetAllInChildren<Button>(Search::IncludeHidden))
    Heard(button, button == firm ? kFirmTap : "");
}

// Copies the references as they are now, so all four roles must be set before a cell is wired.
void Wire(PartSelectButton& cell, const Roles& roles) {
  cell.uiMan = roles.uiMan;
  cell.equipCont = roles.baseUi;
  cell.colorManager = roles.colors;
  cell.objEquipController = roles.controller;
}

// A list cell: a tap tries it on (or locks it), the check mark takes it off again, the sign tells of it.
Template<PartSelectButton> CellTemplate(Wiring wiring) {
  // The captured pointer keeps the roles alive for as long as the template can make copies.
  return [wiring](SceneObject& parent) {
    const auto cell = BuildListCell<PartSelectButton>(Ui(parent), {.infoButton = true, .checkButton = true});
    Wire(*cell, *wiring);
    // Copies are made after the sweeps over the finished screen, so each one gets its sound here.
    HearTaps(cell->Object());
    cell->button->onClick.Add(cell, &PartSelectButton::selectItem);
    cell->infoButton->onClick.Add(cell, &PartSelectButton::detailPopup);
    cell->checkButton->onClick.Add(cell, &PartSelectButton::removeTrial);
  };
}

// Tells that the row goes on to the right. Its word stands upright, one letter under the other, between chevrons that
// point the way the row goes.
void BuildMoreArrow(SceneObject& parent) {
  const Ui hint = Ui(parent).Image("MoreArrow", "Gear/MoreArrow").Size(44, kGridSize.y);
  hint.Text("Hint", theme::kCaption.Colored(theme::kInk).With(&TextStyle::lineHeight, 1.15f), "ス\nク\nロ\n︱\nル")
      .Size(30, 140);
}

void BuildGrid(SceneObject& parent) { BuildCellGrid(Ui(parent)); }

Ref<WeaponsDisplayManager> BuildList(const GearScreen& screen, const Wiring& wiring) {
  const Ui list = screen.list;
  // The slot for what is worn now, which stays in place while the owned items scroll beside it.
  const Ui slot = list.Image("Slot", "Theme/PanelInset").Width(kSlotWidth).StretchY(8, 12).Left(6);
  slot.Text("Caption", theme::kCaption.Sized(21), "装備中").Height(30).Top(6);
  const auto armed = slot.Add<ArmedPartButton>();
  // Seen while the well is hidden, with nothing worn.
  const Ui none = slot.Image("None", "Theme/PanelInsetLight").Size(kCellSize.x, kCellSize.y).Top(42);
  none.Image("Crest", "Theme/Crest").Size(70, 70).Tinted(colors::kWhite.WithAlpha(0.25f)).Y(14);
  none.Text("Caption", theme::kCaption.Sized(22), "未装備").Height(34).Bottom(18);
  // The well is 8 larger each way than the picture for nothing worn and starts 4 higher (38
  // against 42), so the two share a centre and the well covers the picture.
  const auto well = slot.Image("Well", "Gear/SlotWell").Size(kCellSize.x + 8, kCellSize.y + 8).Top(38);
  armed->weaponImage = well;
  // This cell is made on the spot, not by CellTemplate. It has no check mark, and its tap sound
  // comes from the sweep over the canvas.
  armed->button = BuildListCell<PartSelectButton>(well, {.infoButton = true});
  Wire(*armed->button, *wiring);
  // What is worn can't be tried on, so a tap on the cell opens the details just as the sign does.
  armed->button->button->onClick.Add(armed->button, &PartSelectButton::detailPopup);
  armed->button->infoButton->onClick.Add(armed->button, &PartSelectButton::detailPopup);
  const auto remove = slot.Button("Remove", "外す", theme::kSmall).Size(136, 58).Bottom(10);
  // Acts on the worn cell, so what is removed is whatever item that cell holds at the time.
  remove.OnClick(armed->button, &PartSelectButton::remove);

  // The margins leave 156 + 14 = 170 for the slot at the left and 32 + 2 = 34 for the sign at the
  // right.
  const auto view = list.ScrollView("Owned", ScrollView::Direction::Horizontal, "Theme/ScrollThumb")
                        .StretchX(kSlotWidth + 14, kMoreGutter + 2)
                        .StretchY(8, 12);
  const Ui row = Ui(*view->content).Row(12, Align::Left);
  // Beside the view, over nothing that it shows, a sign tells that the row goes on past its right edge.
  const Ui more = list.Group("More").Width(kMoreGutter).StretchY(8, 12).Right(2);
  const auto hint = more.Add<MoreToTheRight>();
  // The hint watches over this view, and the sign is what it has to show or hide.
  hint->view = view;
  hint->sign = more.Image("Sign", "Gear/MoreRight").Size(kMoreGutter, kGridSize.y).Object();
  const auto display = list.Add<WeaponsDisplayManager>();
  display->ScrollView = view;
  display->ItemList = row;
  // The display manager gets templates and not finished cells, as it makes the cells itself. Items
  // and cards are given the same kind of cell.
  display->ItemGrid = BuildGrid;
  display->Item = CellTemplate(wiring);
  display->Card = CellTemplate(wiring);
  display->imgArrow = BuildMoreArrow;
  display->armed = armed;
  display->imgRemove = remove;
  display->emptyNote = list.Text("Empty", theme::kCaption.Sized(24), "この種類の装備は所持していません")
                           .StretchX(kSlotWidth + 14, 6)
                           .Hidden();
  // Not complete yet: BuildEquipmentScreen still sets the colour manager, the item name, the tabs
  // and the UI manager.
  return display;
}

// The row of colour dots in the name bar, hidden to begin with. Its link to the equipment
// controller is set later by BuildEquipmentScreen.
Ref<ColorSelectionManager> BuildPalette(const GearScreen& screen) {
  const Ui palette = screen.nameBar.Group("Palette").Size(320, kColorDot.y).Right(10);
  const auto manager = palette.Add<ColorSelectionManager>();
  manager->grid = palette.Group("Colors").Row(6, Align::Right);
  manager->colorBtnTemplate = [](SceneObject& parent) {
    const auto button = Ui(parent).ImageButton("Color", "Gear/ColorDot").Size(kColorDot);
    const auto color = button.Add<ColorSelectButton>();
    color->btn = button;
    // The negative margin makes the ring reach 5 beyond the dot on each side, 50 across for a dot
    // of 40. It stays hidden until the dot is picked.
    color->frame = button.Image("Ring", "Gear/ColorRing").Stretch(-5).Hidden();
    button.OnClick(color, &ColorSelectButton::ShowSelectedFrame);
    HearTaps(button.Object());
  };
  palette.Hidden();
  return manager;
}

// Builds the cards' side of the stage, in the same picture area as the avatar and hidden to begin
// with. The newer road makes a tile for each card, the older one uses three fixed slots.
Ref<CardsDisplayController> BuildCards(const GearScreen& screen, const Wiring& wiring) {
  const Ui cards = screen.picture.Group("Cards").Hidden();
  const auto display = cards.Add<CardsDisplayController>();
  display->row = cards.Group("Row").Row(14).Top(44).Height(kCardTile.y + 40);
  display->objEquipCardDisplay = [wiring](const Ref<SceneObject>& parent, int ownedItemId, int positionId,
                                          const std::string& url, int jobId) {
    // The template is made anew for each tile; its copy then gets the card's values through Set.
    const Template<EquipCardDisplay> tile = [wiring](SceneObject& row) {
      const auto button = Ui(row).ImageButton("CardTile", "Gear/NotEquip").Size(kCardTile);
      const auto display = button.Add<EquipCardDisplay>();
      display->button = button;
      display->Card = button->image;
      display->job = button.Image("Job").Size(48, 48).Top(-8).Left(-8).Hidden();
      // Read when the tile is made. At the time BuildCards runs, the row of kinds doesn't exist
      // yet.
      display->objPartsKind = wiring->kinds;
      button.OnClick(display, &EquipCardDisplay::clickCardImage);
      HearTaps(button.Object());
    };
    tile.Instantiate(parent, [&](EquipCardDisplay& copy) { copy.Set(ownedItemId, positionId, url, jobId); });
  };
  // The older road's fixed slots stand where the row does, outside it, and show only when that road draws them.
  const Ui slots = cards.Group("Slots").Row(14).Top(44).Height(kCardTile.y + 40);
  // Makes one fixed slot, hidden, and returns its button with the job icon on it.
  const auto slot = [&](const std::string& name) -> std::pair<Ref<Button>, Ref<Image>> {
    const auto button = slots.ImageButton(name, "Gear/NotEquip").Size(kCardTile).Hidden();
    const Ref<Image> job = button.Image("Job").Size(48, 48).Top(-8).Left(-8).Hidden();
    return {button, job};
  };
  std::tie(display->card1btn, display->card1job) = slot("Card1");
  std::tie(display->card2btn, display->card2job) = slot("Card2");
  std::tie(display->card3btn, display->card3job) = slot("Card3");
  display->notEquip = Resources::LoadSprite("Gear/NotEquip");
  // These are functions and not values, so the cards see what the UI manager holds at the time of
  // asking. The UI manager must exist before this runs, as its reference is captured here.
  display->GetFavoriteInfo = [uiMan = wiring->uiMan] { return uiMan->GetCurrentFavorite(); };
  display->GetInventory = [uiMan = wiring->uiMan] { return uiMan->GetItems(); };
  display->GetPositionId = [uiMan = wiring->uiMan] { return uiMan->GetPositionId(); };
  cards.Text("Caption", theme::kCaption.Sized(22).Colored(theme::kWashiLight), "札をタップすると、その枠を選べます")
      .Size(440, 34)
      .Top(290);
  return display;
}

// What the caller needs for further wiring.
struct Actions {
  Ref<EquipButtonManager> buttons;
  Ref<Button> lock;
  Ref<Button> favorite;
};

Actions BuildActions(const GearScreen& screen, const Wiring& wiring) {
  const Ui row = screen.actions.Group("Buttons").Row(8);
  const auto manager = row.Add<EquipButtonManager>();
  const auto lock = row.Button("Lock", "鍵", kAction);
  lock.Image("Sign", "Theme/Lock").Size(40, 40).Left(22);
  // The caption would run under the sign, which takes up 22 to 62 at the left, so its left margin
  // is set to 60.
  Ui(lock->label->Object()).StretchX(60, 14);
  // Gets its action only in BuildEquipmentScreen, because the list it opens isn't built yet.
  const auto favorite = row.Button("Favorite", "お気に入り", kAction);
  manager->btnRemoveTrial =
      row.Button("Reset", "元に戻す", kAction).OnClick(wiring->controller, &EquipmentController::ResetTrial);
  manager->btnEquipment =
      row.Button("Equip", "装備する", kMainAction).OnClick(wiring->controller, &EquipmentController::Equipment);
  manager->btnFavorite = favorite;

  // The lock button is gold while the screen is in lock mode.
  const auto& baseUi = wiring->baseUi;
  baseUi->lockButtonImage = lock->image;
  // The first sprite is the button's ordinary look, taken from kAction so that leaving lock mode
  // restores exactly what it was built with; the gold one comes second.
  baseUi->lockButtonSprites = {Resources::LoadSprite(kAction.sprite), Resources::LoadSprite("Theme/ButtonGold")};
  lock.OnClick(baseUi, &EquipmentBaseUIController::ChangeLockMode);
  return {manager, lock, favorite};
}

// Shown once, on the first visit.
Ref<SceneObject> BuildGuide(Ui canvas, const Ref<EquipmentBaseUIController>& baseUi) {
  const Ui guide = canvas.Group("Guide").Hidden();
  // The shade takes the taps beside the scroll, so the screen below can't be used until the guide
  // is closed.
  guide.Solid("Shade", theme::kShade).Blocking();
  const Ui scroll = guide.Image("Scroll", "Gear/Guide").Size(640, 820).Blocking();
  const auto note = theme::kInkBody.Sized(26).Aligned(Align::Left);
  scroll.Text("Title", theme::kHeading.Colored(theme::kVermilionDeep).Sized(36), "装備の心得").Size(480, 60).Top(96);
  scroll
      .Text("Steps", note,
            "一、上の段で種類を選び、下の品をタップして試着する。\n"
            "二、色の丸で染め直しも試せる。\n"
            "三、気に入れば「装備する」。「元に戻す」で試着をやめる。\n"
            "四、「鍵」を押してから品をタップすると、売らぬよう封をする。\n"
            "五、「お気に入り」に装いを残せば、いつでも着替えられる。")
      .Size(500, 470)
      .Top(176);
  // Found again by the path "Scroll/Close" in BuildEquipmentScreen, so the two names must stay as
  // they are.
  scroll.Button("Close", "心得た", theme::kPrimary)
      .Bottom(92)
      .OnClick(baseUi, &EquipmentBaseUIController::hideGuideImage);
  return guide;
}

// --- Favourites

Ref<FavoriteDisplayTab> BuildFavoriteTab(SceneObject& parent, const Ref<EquipmentController>& controller) {
  const Ui tab = Ui(parent).Image("FavoriteTab", "Theme/PanelWashi").Size(620, 132);
  const auto slot = tab.Add<FavoriteDisplayTab>();
  slot->objEquipController = controller;
  slot->fudanashi = Resources::LoadSprite("Gear/Fudanashi");
  const Ui box = tab.Image("Box", "Theme/PanelInset").Size(112, 112).Left(10);
  // Under the avatar. The crest stays for a loadout whose picture cannot be had; the note only for an empty slot.
  box.Image("Crest", "Theme/Crest").Size(64, 64).Tinted(colors::kWhite.WithAlpha(0.3f)).Y(10);
  slot->emptyNote = box.Text("Empty", theme::kCaption, "空き").Height(28).Bottom(8).Object();
  slot->box = box;
  // Added after the crest and the note, so a picture that has come covers them. The name is also
  // what setAvatar searches for.
  slot->avatarThumb = box.Image("Avatar").Stretch(4).Hidden();
  // Both job icons must start hidden: the slot takes either one being visible as the sign that it
  // holds a loadout.
  slot->userJob = box.Image("Job").Size(40, 40).Bottom(-6).Right(-6).Hidden();
  const Ui cardWell = tab.Group("Card").Size(86, 108).Left(132);
  slot->cardImage = cardWell.Image("Picture").Stretch().KeepAspect().Hidden();
  slot->cardJob = cardWell.Image("Job").Size(34, 34).Bottom(-4).Right(-6).Hidden();
  // Plain, since the player chooses this name.
  slot->favoriteNameText =
      tab.Text("Name", theme::kInkLabel.Sized(26).Bold().Aligned(Align::Left).Plain()).Size(210, 40).Top(16).Left(232);

  const Ui mark = tab.Group("GroupBattle").Size(210, 48).Bottom(14).Left(232);
  // The whole group is handed over, so that an empty slot can hide the caption together with the
  // box.
  slot->checkGroupBattleFavoriteObj = mark;
  const auto check = mark.ImageButton("Check", "Theme/CheckBox").Size(44, 44).Left();
  slot->checkGroupBattleFavoriteButton = check;
  slot->checkGroupBattleFavoriteImage = check.Image("Tick", "Theme/Check").Stretch(4).Hidden();
  mark.Text("Caption", theme::kInkLabel.Sized(22).Aligned(Align::Left), "合戦用").StretchX(52, 0);

  // Starts with the caption of an empty slot; the slot changes it once it knows that it is filled.
  // The tap calls the same method in both cases.
  const auto open = tab.Button("Open", "登録", theme::kSmallPrimary).Size(150, 64).Right(12);
  open.OnClick(slot, &FavoriteDisplayTab::ShowFavoriteDetailPopup);
  slot->registeredButtonText = open->label;
  return slot;
}

Ref<FavoriteDisplayPopUp> BuildFavoriteList(Ui parent, const Ref<EquipmentController>& controller) {
  const auto [root, panel, title] = theme::Modal(parent, "FavoriteList", {680, 920}, "お気に入り", kFavoritePopUps);
  // Stays hidden until a reply fills it, as FavoriteDisplayPopUp::ShowFavoritePopup makes it
  // visible.
  const auto popUp = root.Hidden().Add<FavoriteDisplayPopUp>();
  popUp->objEquipController = controller;
  popUp->closeButton = theme::CloseButton(panel);
  // Exactly five slots fit: 5 × 132 for the tabs and 4 × 10 for the gaps make 700.
  popUp->tabsContentTransform = panel.Group("Tabs").Size(620, 700).Top(70).Column(10);
  popUp->objFavoriteDisplayTab = [controller](SceneObject& tabs) {
    // Each redraw makes new tabs, so each one gets its tap sound as it is made.
    HearTaps(BuildFavoriteTab(tabs, controller)->Object());
  };
  theme::IconButton(panel, "Previous", "Theme/ArrowLeft")
      .Bottom(40)
      .X(-150)
      .OnClick(popUp, &FavoriteDisplayPopUp::PreviousPage);
  theme::IconButton(panel, "Next", "Theme/ArrowRight")
      .Bottom(40)
      .X(150)
      .OnClick(popUp, &FavoriteDisplayPopUp::NextPage);
  popUp->pageLabel = panel.Text("Page", theme::kNumber.Colored(colors::kYellow)).Size(160, 50).Bottom(52);
  return popUp;
}

// A slot's pop-up closed leads back to the list that it was opened from.
void BackToList(const Widget<Button>& close, const Ref<FavoriteDisplayPopUp>& list) {
  // Shows the list as it was left, without asking for the page again. This is added to the close
  // button besides the pop-up's own Hide.
  close->onClick.Add(list, [list] { list->Object().SetActive(true); });
}

// The index picks the label from kStats, so the calls in BuildFavoriteDetail rely on its order:
// attack, defence, speed, emotion. The left margin of 118 keeps the number clear of the label.
Ref<Text> DetailValue(Ui stats, int index) {
  return StatWell(stats, kStats[index], {300, 50}, 50)
      .Text("Value", theme::kNumber.Aligned(Align::Right))
      .StretchX(118, 14);
}

Ref<FavoriteDetailPopup> BuildFavoriteDetail(Ui parent, const Ref<EquipmentController>& controller,
                                             const Ref<FavoriteDisplayPopUp>& list) {
  const auto [root, panel, title] = theme::Modal(parent, "FavoriteDetail", {690, 1000}, "", kFavoritePopUps);
  const auto popUp = root.Hidden().Add<FavoriteDetailPopup>();
  popUp->objEquipmentCtl = controller;
  // Built without a title, as Show sets it for each favourite.
  popUp->TitleText = title;
  // The player names a favourite: what looks like a tag is shown as written.
  title->SetStyle(title->Style().Plain());
  BackToList(theme::CloseButton(panel).OnClick(popUp, &FavoriteDetailPopup::Hide), list);

  // The layers are stacked in the order in which they are added: background, avatar, frame, and
  // the rim on top.
  const Ui picture = panel.Image("Picture", "Gear/Alcove").Size(384, 318).Top(64);
  popUp->bg = picture.Image("Background").Stretch();
  popUp->avatar = picture.Image("Avatar").Stretch().KeepAspect();
  popUp->frame = picture.Image("Frame").Stretch();
  picture.Image("Rim", "Theme/Frame").Stretch(-2);

  // Two columns take 2 × 300 + 8 = 608 of the 610, and two rows take 2 × 50 + 8 = 108.
  const Ui stats = panel.Group("Stats").Size(610, 108).Top(396).Grid(2, {300, 50}, {8, 8});
  popUp->attack = DetailValue(stats, 0);
  popUp->defense = DetailValue(stats, 1);
  popUp->speed = DetailValue(stats, 2);
  popUp->emotion = DetailValue(stats, 3);
  const Ui costs = panel.Image("Costs", "Theme/PanelInset").Size(610, 50).Top(514);
  costs.Text("Parts", theme::kCaption.Aligned(Align::Left), "装備コスト").Size(150, 40).Left(16);
  popUp->cost = costs.Text("PartsValue", theme::kNumber.Colored(theme::kGoldLight)).Size(120, 40).Left(160);
  costs.Text("Cards", theme::kCaption.Aligned(Align::Left), "札コスト").Size(130, 40).Left(320);
  popUp->costCard = costs.Text("CardsValue", theme::kNumber.Colored(theme::kGoldLight)).Size(120, 40).Left(450);

  // Emptied and filled again by each Show, so nothing permanent may be placed in this row.
  popUp->CardDisplay = panel.Group("CardDisplay").Size(610, 170).Top(576).Row(18);
  popUp->Card = [](SceneObject& parent) {
    // Show looks up the child by the name "Picture" and sets its sprite, so the name must stay.
    // The blank below needs no such child.
    Ui(parent).Image("Card", "Gear/NotEquip").Size(128, 160).Image("Picture").Stretch(4).KeepAspect();
  };
  popUp->NotCard = [](SceneObject& parent) { Ui(parent).Image("NotCard", "Gear/NotEquip").Size(128, 160); };

  // Two columns of 260 with a gap of 20 make 540, and two rows of 76 with the same gap make the
  // 172.
  const Ui buttons = panel.Group("Buttons").Size(560, 172).Bottom(44).Grid(2, kPopUpButton.size, {20, 20});
  buttons.Button("Regist", "上書き保存", kPopUpButton).OnClick(popUp, &FavoriteDetailPopup::btnFavoriteRegist);
  buttons.Button("Change", "この装いに着替える", kPopUpMain).OnClick(popUp, &FavoriteDetailPopup::btnFavoriteChange);
  // The label is kept because its text changes with the mark; the text given here is that of an
  // unmarked favourite.
  popUp->groupBattleFavoriteButtonText = buttons.Button("GroupBattle", "合戦用に登録", kPopUpButton)
                                             .OnClick(popUp, &FavoriteDetailPopup::btnFavoriteGroupBattle)
                                             ->label;
  buttons.Button("ReName", "名前を変える", kPopUpButton).OnClick(popUp, &FavoriteDetailPopup::btnFavoriteReName);
  return popUp;
}

Ref<FavoriteRegistPopup> BuildFavoriteRegist(Ui parent, const Ref<EquipmentController>& controller,
                                             const Ref<FavoriteDisplayPopUp>& list) {
  const auto [root, panel, title] = theme::Modal(parent, "FavoriteRegist", {600, 460}, "", kFavoritePopUps);
  const auto popUp = root.Hidden().Add<FavoriteRegistPopup>();
  popUp->objEquipController = controller;
  popUp->txtTitle = title;
  // Closing first hides this pop-up, then brings back the list that lies under the same order.
  BackToList(theme::CloseButton(panel).OnClick(popUp, &FavoriteRegistPopup::Hide), list);
  Note(panel, "Message", {500, 150})->SetText("いまの装いを、この枠に残しますか？\n残せば、いつでも着替えられます。");
  panel.Image("Crest", "Theme/Crest").Size(90, 90).Top(60);
  popUp->btnRegist = panel.Button("Regist", "登録する", theme::kPrimary)
                         .Bottom(44)
                         .OnClick(popUp, &FavoriteRegistPopup::clickBtnRegist);
  return popUp;
}

Ref<FavoriteReNamePopup> BuildFavoriteReName(Ui parent, const Ref<FavoriteDetailPopup>& detail) {
  // Two orders above the other favourites, as the details stay open beneath it.
  const auto [root, panel, title] =
      theme::Modal(parent, "FavoriteReName", {600, 420}, "名前を変える", kFavoritePopUps + 2);
  const auto popUp = root.Hidden().Add<FavoriteReNamePopup>();
  // The name is sent through the details, which hold the favourite's id; this pop-up keeps none.
  popUp->favoriteDetailPopup = detail;
  // Unlike the other two, it doesn't lead back to the list, since the details are still there when
  // it closes.
  theme::CloseButton(panel).OnClick(popUp, &FavoriteReNamePopup::Close);
  panel.Text("Hint", theme::kCaption.Sized(22), "全角半角12文字まで").Size(480, 36).Top(84);
  popUp->inputField = panel.InputField("Name", theme::kField, "お気に入りの名前").Size(480, 72).Top(134);
  popUp->reNameButton =
      panel.Button("ReName", "変更する", theme::kPrimary).Bottom(44).OnClick(popUp, &FavoriteReNamePopup::ReName);
  return popUp;
}

// The stage: the avatar or the cards, with the cost and values beside them.
void BuildStage(const GearScreen& screen, const Wiring& wiring) {
  const auto& baseUi = wiring->baseUi;
  baseUi->avatar = BuildAvatarDisplay(screen.picture);
  baseUi->cardsCont = BuildCards(screen, wiring);
  baseUi->cost = BuildCostDisplay(screen.side);
  baseUi->equipmentStatus = BuildStatusDisplay(screen.side, {.part = "(この部位)", .difference = "増減"});
  baseUi->floatBtn = BuildFloatingButtons(screen);
  baseUi->floatBtn->sort->onClick.Add(baseUi, &EquipmentBaseUIController::ShowSortPopUp);
  baseUi->floatBtn->hideStats->onClick.Add(baseUi, &EquipmentBaseUIController::ShowAvatarFull);
  baseUi->floatBtn->avatarButton->onClick.Add(baseUi, &EquipmentBaseUIController::HideAvatarFull);
  // The floating buttons come from a shared builder; this one of them is kept out of sight here.
  baseUi->floatBtn->favoriteStatus->Object().SetActive(false);
}

// The tabs, and the row of kinds below them.
Ref<EquipmentTabController> BuildTabs(const GearScreen& screen, const Wiring& wiring) {
  const auto strip = BuildTabStrip<Tab>(screen.tabs, {kTabLabels.begin(), kTabLabels.end()});
  const auto tabs = screen.tabs.Add<EquipmentTabController>();
  tabs->strip = strip;
  for (const auto& tab : strip->tabs) {
    // Each tab of the strip is kept a second time as its own type, and is given its position and
    // the tab controller that it reports to.
    const auto equipmentTab = tabs->tabs.emplace_back(tab.As<Tab>());
    equipmentTab->SetData(tab->tabPosition, tabs);
    equipmentTab->objEquipController = wiring->controller;
  }
  // From here on the card tiles can find the row of kinds through the wiring.
  tabs->partsMan = wiring->kinds = BuildPartsKindRow(screen.carousel);
  const auto uiMan = wiring->uiMan;
  // The picked node isn't passed on; the UI manager's method takes no argument.
  wiring->kinds->onChangePartsKind.Add(uiMan, [uiMan](const PartButtonNode&) { uiMan->changePartsKind(); });
  return tabs;
}

// The newer sort, which rebuilds the lists, and the older one.
void BuildSortPopUps(Ui popUps, const Ref<EquipmentBaseUIController>& baseUi) {
  baseUi->sortPopupCont = BuildEquipmentSortPopUp(popUps, baseUi->floatBtn->sort);
  // A new sort order affects the worn item's slot as well as the list, so both are set again, the
  // slot first.
  baseUi->sortPopupCont->onRebuildLists.Add(baseUi, [baseUi] {
    baseUi->setEquipItem();
    baseUi->setItem();
  });
  baseUi->sortCont = BuildOlderEquipmentSortPopUp(popUps, baseUi->floatBtn->sort);
}

}  // namespace

Ref<EquipmentController> BuildEquipmentScreen(SceneObject& scene, const Ref<WebRequestFactory>& road,
                                              const Ref<CallBackPopupController>& messages) {
  // Shared and not local, because templates go on reading it after this function has returned.
  const auto wiring = std::make_shared<Roles>();
  const GearScreen screen = BuildGearScreen(scene, "装備");
  const auto baseUi = wiring->baseUi = screen.canvas.Add<EquipmentBaseUIController>();
  // The UI manager and the controller stand on objects of their own beside the canvas, so they
  // stay active when the canvas is hidden below.
  const auto uiMan = wiring->uiMan = scene.AddChild("EquipmentUIManager").Add<EquipmentUIManager>();
  wiring->controller = scene.AddChild("EquipmentController").Add<EquipmentController>();
  // Needed before BuildList, which wires the worn item's cell at once and would otherwise copy an
  // empty reference.
  wiring->colors = BuildPalette(screen);

  BuildStage(screen, wiring);
  // After the stage, and before the list, which is given these tabs.
  const auto tabs = baseUi->tabCont = BuildTabs(screen, wiring);

  // The list, the palette and the buttons.
  const auto list = BuildList(screen, wiring);
  list->colorManager = wiring->colors;
  list->txtItemName = screen.itemName;
  list->objCategory = tabs;
  list->equipmentUiManager = uiMan;
  baseUi->weaponsDisplay = list;
  baseUi->objColorSelect = wiring->colors;
  wiring->colors->objEquipController = wiring->controller;
  const auto actions = BuildActions(screen, wiring);
  baseUi->uiMan = uiMan;
  baseUi->guideImage = BuildGuide(screen.canvas, baseUi);
  // Taken by its path in the guide, so it relies on the names used in BuildGuide.
  baseUi->hideGuideImageBtn = baseUi->guideImage->FindChild("Scroll/Close");

  // Pop-ups, above the screen and below the request overlay.
  const Ui popUps = Ui(scene).Group("PopUps");
  BuildSortPopUps(popUps, baseUi);
  const auto information = BuildInfoPopUps(popUps, road);
  const auto favorites = BuildFavoriteList(popUps, wiring->controller);
  const auto detail = BuildFavoriteDetail(popUps, wiring->controller, favorites);
  // The two refer to each other: the details open the renaming, and the renaming sends its text
  // through the details.
  detail->favoriteReNamePopup = BuildFavoriteReName(popUps, detail);
  favorites->objFavoriteDetailPopup = detail;
  favorites->callBackPopupController = messages;
  // The button only asks for the page; the list opens when the reply is shown.
  actions.favorite->onClick.Add(favorites, &FavoriteDisplayPopUp::FavoriteList);

  // The UI manager gets every part that a reply may have to change, so this has to wait until all
  // of them are built.
  uiMan->equipCont = baseUi;
  uiMan->favoriteDisplay = favorites;
  uiMan->favoriteDetail = detail;
  uiMan->favoriteRegist = BuildFavoriteRegist(popUps, wiring->controller, favorites);
  uiMan->equipmentInformation = information->equipPopUp;
  uiMan->cardInformation = information->cardPopUp;
  uiMan->weaponsDisplay = list;
  uiMan->tabCont = tabs;
  // The connection and error pop-ups aren't built here but belong to the request road that was
  // passed in.
  uiMan->objConnect = road->connMan->connectionPopup;
  uiMan->errorPopup = road->errorPopUp;
  uiMan->objEquipController = wiring->controller;
  uiMan->objEquipButtonManager = actions.buttons;
  uiMan->weaponName = screen.itemName;

  const auto controller = wiring->controller;
  controller->wrFact = road;
  controller->uiMan = uiMan;
  controller->objConnect = road->connMan->connectionPopup;
  // Shown by the first state; the controller, which asks for it, wakes last.
  HearTaps(screen.canvas.Object(), actions.buttons->btnEquipment);
  // The pop-ups hang from the scene and not from the canvas, so the sweep above doesn't reach
  // them. Both sweeps must come after the last button has been added.
  HearTaps(popUps.Object());
  screen.canvas.Object().SetActive(false);
  controller->Object().SetAsLastSibling();
  return controller;
}

}  // namespace gear
