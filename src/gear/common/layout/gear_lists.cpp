/*
 * Builds the pieces of the gear lists: the strip of part kinds with its carousel, the tabs, the
 * cells and the paged grid. Each function makes the visible objects, hands them to a component
 * through its fields, and ties taps or drags to the component's methods. The marks on a cell start
 * hidden, for other code to turn on. A paged list gets its frame here, while its cells go into the
 * grid that is returned.
 */
#include "engine/assets/resources.h"
#include "gear/common/layout/gear_screen.h"
#include "gear/common/layout/pieces.h"
#include "gear/common/parts_initializer.h"

namespace gear {
namespace {

constexpr ButtonStyle kNode{"Gear/NodeOff", theme::kButtonLabel.Sized(23), {148, 46}};
constexpr float kTabGap = 4;
constexpr Vec2 kCellPicture{124, 120};
constexpr Vec2 kWholeCellPicture{124, 144};  // Where no value is written under the picture.
constexpr Vec2 kCellTag{112, 26};

void BuildPartButtonNode(Ui parent) {
  const auto button = parent.Button("Kind", "", kNode);
  const auto node = button.Add<PartButtonNode>();
  // Two fields, one button: through Button a tap centres the node in the carousel, and partButton
  // is the node's own handle on it.
  node->Button = node->partButton = button;
  node->partButtonTxt = button->label;
  node->buttonOn = Resources::LoadSprite("Gear/NodeOn");
  node->buttonOff = button->image->sprite;
}

// Makes a button of an object that already has its own component.
Ref<Button> MakeButton(Ui root, const Sprite& face) {
  const auto image = root.Add<Image>(face);
  image->takesPointer = true;
  const auto button = root.Add<Button>();
  button->image = image;
  return button;
}

}  // namespace

Ref<PartsInitializer> BuildPartsKindRow(Ui area) {
  // Clipped, because the row grows with its nodes and slides past the strip's edges.
  const auto strip = area.Area("PartsKinds").Clipped();
  strip.Image("CentreLight", "Theme/Glow").Size(340, 96).Tinted(theme::kGold.WithAlpha(0.4f));
  const Ui row = strip.Group("Carousel").Size(kNode.size).Row(10).FitWidth();
  const auto carousel = row.Add<Carousel>();
  // The row can be short, so the whole strip drags it.
  strip->onBeginDrag.Add(carousel, &Carousel::OnPointer, PointerAction::BeginDrag);
  strip->onDrag.Add(carousel, &Carousel::OnPointer, PointerAction::Drag);
  strip->onEndDrag.Add(carousel, &Carousel::OnPointer, PointerAction::EndDrag);

  const auto initializer = strip.Add<PartsInitializer>();
  initializer->partsButtonCarousel = carousel;
  // The builder itself is handed over; no node is made here.
  initializer->nodeBase = BuildPartButtonNode;
  return initializer;
}

void DrawTab(GearTab& tab, TabStrip& strip, const std::string& label, int tabCount) {
  // Measured as each tab is drawn, so the strip needs its final size before the first one.
  const Vec2 room = strip.Object().LocalRect().Size();
  // There is one gap fewer than there are tabs, hence the gap added to the room. With 726 for four
  // tabs, each is 730 / 4 - 4 = 178.5 wide, and four of them with three gaps fill 726 again.
  const Ui root = Ui(tab.Object()).Size((room.x + kTabGap) / static_cast<float>(tabCount) - kTabGap, room.y);
  tab.tabNormalImage = Resources::LoadSprite("Theme/TabOff");
  tab.tabPressedImage = Resources::LoadSprite("Theme/TabOn");
  tab.tab = MakeButton(root, tab.tabNormalImage);
  tab.tab->label = root.Text("Label", theme::kTab.label, label).StretchX(10, 10);
  // Taken before the tab joins the strip, so the first gets 0, and the number that a tap passes to
  // Choose is the tab's index in tabs.
  tab.tabPosition = static_cast<int>(strip.tabs.size());
  tab.tab->onClick.Add(&strip, &TabStrip::Choose, tab.tabPosition);
  strip.tabs.emplace_back(tab);
}

void DrawListCell(ListCell& cell, CellOptions options) {
  const Ui root = Ui(cell.Object()).Size(kCellSize);
  const bool isWhole = !options.valueStrip;
  cell.button = MakeButton(root, Resources::LoadSprite(isWhole ? "Gear/CellWhole" : "Gear/Cell"));
  const Vec2 picture = isWhole ? kWholeCellPicture : kCellPicture;
  const Ui window = root.Group("Window").Size(picture).Top(6);
  cell.equipButton = window.Image("Picture").Stretch().KeepAspect();
  cell.imgCover = window.Solid("Cover", theme::kLacquerDeep.WithAlpha(0.45f)).Hidden();
  // Made for a whole cell as well, so that the field is set in either kind.
  cell.sortConditionDisplay = root.Text("Value", theme::kNumber.Sized(20)).Size(122, 26).Bottom(4).Hidden();

  const auto check = root.Image("Check", "Gear/CellChecked").Hidden();
  cell.pressed = check;
  // Without the option the check is a mere mark, and checkButton is left as it was.
  if (options.checkButton) cell.checkButton = check.Blocking().Add<Button>();

  // Has the window's size and offset, so the marks line up with the picture. It is made after the
  // cover and the check, and so lies above both.
  const Ui marks = root.Group("Marks").Size(picture).Top(6);
  cell.jobIcon = marks.Image("Job").Size(38, 38).Top(-2).Left(-2).Hidden();
  cell.imgLockLabel = marks.Image("Lock", "Theme/Lock").Size(34, 34).Top(38).Left().Hidden();
  const Ui tags = marks.Group("Tags").Column(2, Align::Bottom, Insets::All(2));
  cell.IsMaleOnly = Tag(tags, "MaleOnly", "男性専用", theme::kIndigo, kCellTag).Hidden();
  cell.IsFemaleOnly = Tag(tags, "FemaleOnly", "女性専用", Color::Hex(0xb8436a), kCellTag).Hidden();
  cell.costOver = Tag(tags, "CostOver", "コスト超過", theme::kVermilionDeep, kCellTag).Hidden();
  cell.IsEquipped = Tag(tags, "Equipped", "装備中", Color::Hex(0x2f7a48), kCellTag).Hidden();
  cell.imgTrialLabel = Tag(tags, "Trial", "試着中", theme::kVermilion, kCellTag).Hidden();

  if (!options.infoButton) return;
  // The button is larger than its sign, 50 against 36, which makes it easier to hit.
  const auto info = root.ImageButton("Info").Size(50, 50).Top().Right();
  info.Image("Sign", "Theme/Info").Size(36, 36).Top(4).Right(4);
  cell.infoButton = info;
}

Ui BuildCellGrid(Ui parent) {
  return parent.Group("Grid").Size(kGridSize).Grid(4, kCellSize, kCellSpacing, Align::TopLeft);
}

// Returns the grid for the cells. It lies exactly over a second grid of empty slots, which show
// through wherever a page has fewer cells.
Ui DrawPagedList(PagedList& list) {
  constexpr float kLabelHeight = 32;
  const Ui page = Ui(list.Object()).Group("Page").Height(kGridSize.y + kLabelHeight);
  const Ui slots = BuildCellGrid(page).Top();
  slots.Object().name = "Slots";
  for (int i = 0; i < PagedList::displayedItemsNumber; ++i) {
    slots.Image("Slot", "Theme/PanelInset").Tinted(colors::kWhite.WithAlpha(0.45f));
  }
  const Ui grid = BuildCellGrid(page).Top();
  // The grid sits at the top of a page that is 32 taller, so its middle is 16 away from the page's
  // middle. Both arrows are shifted by that much to stand level with the grid's centre.
  theme::IconButton(page, "Previous", "Theme/ArrowLeft")
      .Left(10)
      .Y(kLabelHeight / 2)
      .OnClick(&list, &PagedList::ShowPreviousSublist);
  theme::IconButton(page, "Next", "Theme/ArrowRight")
      .Right(10)
      .Y(kLabelHeight / 2)
      .OnClick(&list, &PagedList::ShowNextSublist);
  list.pageStatus = page.Text("PageStatus", theme::kNumber).Size(200, kLabelHeight).Bottom();
  return grid;
}

}  // namespace gear
