/*
 * Splits a list of items into pages and shows one at a time in a fixed set of cells. InitDisplay
 * and both paging methods end in ShowPage, which hides the cells and has fillCell write each item,
 * so fillCell must be set first. Pages count from zero inside and from one on the label.
 */
#include "gear/common/paged_list.h"

#include "engine/ui/text.h"
#include "foundation/core/collections.h"

namespace {
void LogOverflow() { Log::Info("Error Trying to display weapon list: Overflow"); }
}  // namespace

void PagedList::Init() {
  HideCells();
  WriteLabel(0, 0);
}

void PagedList::InitDisplay(const gear::WebItems& items, int page) {
  itemsLists_ = GameUtility::SplitList(items, displayedItemsNumber);
  ShowPage(page);
}

void PagedList::ShowNextSublist() {
  if (itemsLists_.empty()) return;
  // Seventeen items make three pages, so on page 2 the test reads 3 >= 3 and the page stays.
  if (currentlyDisplayedSublist_ + 1 >= std::ssize(itemsLists_)) return LogOverflow();
  ShowPage(currentlyDisplayedSublist_ + 1);
}

void PagedList::ShowPreviousSublist() {
  if (itemsLists_.empty() && !logsBackFromEmpty) return;
  if (currentlyDisplayedSublist_ == 0) return LogOverflow();
  ShowPage(currentlyDisplayedSublist_ - 1);
}

gear::WebItems PagedList::GetCurrentDisplayedItems() const {
  const auto page = static_cast<std::size_t>(currentlyDisplayedSublist_);
  // A page out of range gives no items.
  return page < itemsLists_.size() ? itemsLists_[page] : gear::WebItems();
}

void PagedList::ShowPage(int page) {
  HideCells();
  currentlyDisplayedSublist_ = page;
  const auto items = GetCurrentDisplayedItems();
  for (int i = 0; i < std::ssize(items); ++i) {
    // There must be a cell for each item of a page, or at() throws.
    ListCell& cell = *weaponButtons.at(i);
    cell.Object().SetActive(true);
    fillCell(cell, items[i], i);
  }
  if (itemsLists_.empty()) return WriteLabel(pagesOfEmptyList, pagesOfEmptyList);
  WriteLabel(page + 1, static_cast<int>(itemsLists_.size()));
}

void PagedList::HideCells() {
  for (const auto& cell : weaponButtons) cell->Object().SetActive(false);
}

void PagedList::WriteLabel(int page, int pages) {
  pageStatus->SetText(fmt::format("<color=yellow>{}/{}</color>", page, pages));
}
