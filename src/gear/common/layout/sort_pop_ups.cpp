/*
 * Builds the sort and filter pop-ups of the equipment screen and the shops. Draw lays out one
 * modal from an Offer, keeps the order buttons in the pop-up and hands the filter buttons back.
 * The builder then stores those in its own pop-up class and ties buttons to handlers. BindByPlace
 * passes a button's index as the value, so the order of the name arrays decides what a handler is
 * told.
 */
#include "gear/common/layout/sort_pop_ups.h"

#include "engine/assets/resources.h"
#include "gear/common/layout/pieces.h"

namespace gear {
namespace {

// Draw casts a name's index to SortParams, so this order has to follow that enum.
constexpr std::array kOrderNames{"レベル", "HP",       "攻撃",     "防御",     "早さ",
                                 "気合い", "高コスト", "低コスト", "新しい順", "古い順"};
// The index is the slot that JobOfSlot and the job handler take.
constexpr std::array kJobNames{"武士", "槍術士", "狙撃手", "巫女", "忍者", "拳士", "全職"};
constexpr std::array kRarityNames{"並", "上", "極上", "究極"};

constexpr float kWidth = 600;
constexpr Vec2 kGap{8, 8};
constexpr ButtonStyle kChoice{"Gear/TileOff", theme::kButtonLabel.Sized(24), {144, 62}};
constexpr ButtonStyle kJobChoice{"Gear/TileOff", theme::kButtonLabel.Sized(22), {144, 72}};

// What a screen's pop-up offers.
struct Offer {
  bool currentValues = true;  // HP and emotion, which goods do not have.
  int jobs = static_cast<int>(kJobNames.size());
  bool resonance = false;  // Its two flags, under the rarities.
};

// Draw returns these instead of storing them, because one pop-up class wraps them in SortFilter
// components while the others hold the plain buttons.
struct FilterButtons {
  std::vector<Ref<Button>> jobs;
  std::vector<Ref<Button>> rarities;
  std::vector<Ref<Button>> resonance;
};

constexpr std::array kResonanceNames{"共鳴なし", "共鳴あり"};
// One row of kChoice: 48 down to the grid, 62 for the tile and 8 for the gap.
constexpr float kSectionHeight = 118;

// Four tiles of 144 and three gaps of 8 fill kWidth exactly. The height counts a gap after the
// last row too, so three rows of kChoice take 210.
Ui Section(Ui panel, std::string name, std::string heading, float top, int rows, const ButtonStyle& style) {
  RuledHeading(panel, std::move(heading), kWidth).Top(top);
  const float height = static_cast<float>(rows) * (style.size.y + kGap.y);
  return panel.Group(std::move(name)).Size(kWidth, height).Top(top + 48).Grid(4, style.size, kGap, Align::TopLeft);
}

Ref<Button> JobButton(Ui grid, int slot) {
  const auto button = grid.Button("Job", kJobNames.at(slot), kJobChoice);
  button.Image("Sign", JobIcon(JobOfSlot(slot))).Size(46, 46).Left(10);
  // The sign ends at 10 + 46 = 56, so the label starts at 58 to stay clear of it.
  Ui(button->label->Object()).StretchX(58, 8);
  return button;
}

void LoadSprites(SortPopUp& popUp) {
  // The unselected tile is also what kChoice and kJobChoice draw, so a fresh button and an
  // unselected one look alike.
  popUp.buttonOn = popUp.buttonOnSqr = Resources::LoadSprite("Gear/TileOn");
  popUp.buttonOff = popUp.buttonOffSqr = Resources::LoadSprite("Gear/TileOff");
  popUp.sortOn = Resources::LoadSprite(theme::kPrimary.sprite);
  popUp.sortOff = Resources::LoadSprite(theme::kSecondary.sprite);
}

// Lays out a pop-up, and binds the buttons that close it.
template <class PopUp>
std::pair<Ref<PopUp>, FilterButtons> Draw(Ui canvas, const Ref<Button>& sortButton, Offer offer) {
  // Ten orders need three rows of four; without HP and emotion the eight left fill two.
  const int orderRows = offer.currentValues ? 3 : 2;
  // The orders' grid starts at 64 + 48 = 112. With three rows it ends at 322 and the jobs' heading
  // stands at 334, 12 below; the 220 that follows is likewise 48 + 2 * 80 + 12.
  const float jobsTop = 124 + 70 * static_cast<float>(orderRows);
  const float raritiesTop = jobsTop + 220;
  const float resonanceTop = raritiesTop + kSectionHeight;
  // The 262 holds the last section's 118 and leaves 144 for the buttons at the bottom. Three order
  // rows give 554 + 262 = 816, or 934 with resonance.
  const float height = (offer.resonance ? resonanceTop : raritiesTop) + 262;
  const auto [root, panel, title] = theme::Modal(canvas, "SortPopUp", {680, height}, "並び替え・絞り込み");
  const auto popUp = root.Hidden().template Add<PopUp>();
  popUp->sortButton = sortButton;
  LoadSprites(*popUp);

  const Ui orders = Section(panel, "Orders", "並び順", 64, orderRows, kChoice);
  for (std::size_t i = 0; i < kOrderNames.size(); ++i) {
    const auto order = static_cast<SortParams>(i);
    const bool offered = offer.currentValues || (order != SortParams::HP && order != SortParams::Emotion);
    // The null keeps every later button at the index of its own order. No object is made for it,
    // so the grid closes up without a hole.
    popUp->orderButtons.push_back(offered ? Ref<Button>(orders.Button("Order", kOrderNames[i], kChoice)) : nullptr);
  }

  FilterButtons filters;
  const Ui jobs = Section(panel, "Jobs", "職業", jobsTop, 2, kJobChoice);
  for (int slot = 0; slot < offer.jobs; ++slot) filters.jobs.push_back(JobButton(jobs, slot));
  const Ui rarities = Section(panel, "Rarities", "レア度", raritiesTop, 1, kChoice);
  for (const char* name : kRarityNames) filters.rarities.push_back(rarities.Button("Rarity", name, kChoice));
  if (offer.resonance) {
    const Ui resonance = Section(panel, "Resonance", "共鳴", resonanceTop, 1, kChoice);
    for (const char* name : kResonanceNames) filters.resonance.push_back(resonance.Button("Resonance", name, kChoice));
  }

  // The closing handlers are named through PopUp, so a class drawn here needs HideAndReset,
  // HideSavingChanges and Hide.
  panel.Button("Reset", "初期化", theme::kSecondary).Bottom(40).X(-135).OnClick(popUp, &PopUp::HideAndReset);
  panel.Button("Apply", "決定", theme::kPrimary).Bottom(40).X(135).OnClick(popUp, &PopUp::HideSavingChanges);
  theme::CloseButton(panel).OnClick(popUp, &PopUp::Hide);
  return {popUp, filters};
}

// Each button calls the handler with its own place in the row.
template <class PopUp, class Slot>
void BindByPlace(const std::vector<Ref<Button>>& buttons, const Ref<PopUp>& popUp, void (PopUp::*handler)(Slot)) {
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    // A null is passed over but still counted: with index 1 empty, the next button still sends 2.
    if (buttons[i]) buttons[i]->onClick.Add(popUp, handler, static_cast<Slot>(i));
  }
}

// The handlers are members of the base SortDisplay, so BindByPlace is given that type outright;
// left to deduce it, the compiler would get Display from one argument and SortDisplay from the
// other.
template <class Display>
Ref<Display> BuildShopSort(Ui canvas, const Ref<Button>& sortButton, Offer offer) {
  const auto [display, filters] = Draw<Display>(canvas, sortButton, offer);
  display->jobButtons = filters.jobs;
  display->rarityButtons = filters.rarities;
  BindByPlace<SortDisplay>(display->orderButtons, display, &SortDisplay::SetOrder);
  BindByPlace<SortDisplay>(filters.jobs, display, &SortDisplay::SwitchJob);
  BindByPlace<SortDisplay>(filters.rarities, display, &SortDisplay::SwitchRarity);
  return display;
}

// Each filter sits on its button's own object and hears its clicks directly. The result keeps the
// buttons' order.
std::vector<Ref<SortFilter>> AsFilters(const std::vector<Ref<Button>>& buttons) {
  std::vector<Ref<SortFilter>> filters;
  for (const auto& button : buttons) {
    const auto filter = filters.emplace_back(button->Object().Add<SortFilter>());
    filter->btn = button;
    button->onClick.Add(filter, &SortFilter::UpdateSelected);
  }
  return filters;
}

}  // namespace

Ref<EquipmentSortPopupController> BuildEquipmentSortPopUp(Ui canvas, const Ref<Button>& sortButton) {
  const auto [popUp, filters] = Draw<EquipmentSortPopupController>(canvas, sortButton, {});
  popUp->jobFilters = AsFilters(filters.jobs);
  popUp->rarityFilters = AsFilters(filters.rarities);
  // Only the orders are bound by place, since the jobs and rarities already answer to their
  // filters.
  BindByPlace(popUp->orderButtons, popUp, &EquipmentSortPopupController::SwitchOrder);
  return popUp;
}

// Its resonance flags only show what is stored, and its last rarity has no handler.
Ref<EquipmentSortDisplay> BuildOlderEquipmentSortPopUp(Ui canvas, const Ref<Button>& sortButton) {
  auto [display, filters] = Draw<EquipmentSortDisplay>(canvas, sortButton, {.resonance = true});
  display->jobButtons = filters.jobs;
  display->rarityButtons = filters.rarities;
  display->resonanceButtons = filters.resonance;
  BindByPlace<SortDisplay>(display->orderButtons, display, &SortDisplay::SetOrder);
  BindByPlace<SortDisplay>(filters.jobs, display, &SortDisplay::SwitchJob);
  // The display took its copy of all the rarity buttons above, so this shortens only the list to
  // be bound. Done earlier, it would take the button from the display as well.
  filters.rarities.pop_back();
  BindByPlace<SortDisplay>(filters.rarities, display, &SortDisplay::SwitchRarity);
  return display;
}

Ref<PSSortDisplay> BuildSellSortPopUp(Ui canvas, const Ref<Button>& sortButton) {
  return BuildShopSort<PSSortDisplay>(canvas, sortButton, {});
}

Ref<PBSortDisplay> BuildBuySortPopUp(Ui canvas, const Ref<Button>& sortButton) {
  // With AllJob as the count, the slots stop just below it and the tile for all jobs is not drawn.
  return BuildShopSort<PBSortDisplay>(canvas, sortButton,
                                      {.currentValues = false, .jobs = static_cast<int>(JobFilter::AllJob)});
}

}  // namespace gear
