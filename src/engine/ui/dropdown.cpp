/*
 * Shows the chosen option in the caption and, on a tap, builds a canvas over the screen with one
 * row for each option. The rows and the area outside call back into the drop-down, which destroys
 * the list before it takes a choice. `list_` is set while the list is open, and keeps another tap
 * from opening a second.
 */
#include <algorithm>

#include "engine/runtime.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr int kListOrder = 30000;  // Over every other canvas.
constexpr float kRowHeight = 60;
constexpr float kMostRowsSeen = 7.5f;  // The half row says that there are more.
constexpr float kListPadding = 8;
constexpr float kRowPadding = 12;
constexpr float kChosenRowAlpha = 0.18f;

// Below the field, or above it when there is no room there.
Rect ListArea(const Rect& field, int rows) {
  // Three rows take 3 * 60 + 16 = 196; ten are cut to 7.5 rows, 466.
  const float height = std::min(static_cast<float>(rows), kMostRowsSeen) * kRowHeight + 2 * kListPadding;
  // With too little room on both sides, the list ends at the top of the screen and covers part of
  // the field.
  const float bottom = field.y >= height ? field.y - height : std::min(field.Max().y, ScreenSize().y - height);
  return {field.x, bottom, field.width, height};
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
  Close();
  options_ = std::move(options);
  // An index past the new end moves to the last option, and listeners hear of it. One that still
  // fits only refreshes the caption.
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // The lower bound goes last: without options the upper one is -1, and the result must be 0.
  const int held = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  const bool changed = std::exchange(value_, held) != held;
  ShowValue();
  if (changed) onValueChanged.Invoke(held);
}

void Dropdown::ShowValue() {
  if (caption) caption->SetText(options_.empty() ? std::string() : options_[value_]);
}

void Dropdown::OnPointer(PointerAction action, const PointerData& /*pointer*/) {
  if (action == PointerAction::Click && IsUsable() && !options_.empty() && !list_) Open();
}

void Dropdown::Open() {
  const int rows = static_cast<int>(options_.size());
  const Rect area = ListArea(ScreenRectOf(Object()), rows);
  const auto face = Object().Get<Image>();

  Workbench bench;
  const auto screen = Ui(bench.Top()).Canvas("DropdownList", kListOrder);
  screen.Area("Outside").OnClick(this, &Dropdown::Close);
  const auto panel =
      screen.Image("Panel", face ? face->sprite : Sprite()).Left(area.x).Bottom(area.y).Size(area.Size()).Blocking();
  const auto view = panel.ScrollView("Options", ScrollView::Direction::Vertical).Stretch(kListPadding);
  const Ui column = Ui(*view->content).Column();
  for (int index = 0; index < rows; ++index) {
    const auto row = column.ImageButton("Option").StretchX().Height(kRowHeight).OnClick(this, &Dropdown::Choose, index);
    if (index == value_) row.Solid("Chosen", caption->color.WithAlpha(kChosenRowAlpha));
    row->label = row.Text("Label", caption->Style(), options_[index]).StretchX(kRowPadding, kRowPadding);
  }
  list_ = screen.Object();
  bench.Release(nullptr);

  // The first row gives 1 and the last 0; row 1 of 5 gives 0.75.
  view->SetNormalizedPosition({0, 1 - Fraction(static_cast<float>(value_), static_cast<float>(rows - 1))});
}

void Dropdown::Close() {
  if (const auto list = std::exchange(list_, nullptr)) {
    list->SetActive(false);
    list->Destroy();
  }
}

void Dropdown::Choose(int index) {
  // Closed first, so that listeners find no list open.
  Close();
  SetValue(index);
}

}  // namespace engine
