#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gear/common/list_cell.h"
#include "gear/common/parts.h"

// A shop's list: one page of cells at a time, with its page label.
class PagedList : public Component {
 public:
  static constexpr int displayedItemsNumber = 8;

  std::vector<Ref<ListCell>> weaponButtons;
  Ref<Text> pageStatus;
  // Fills the cell at `index` of the page, which has just been shown.
  std::function<void(ListCell& cell, const Shared<NetworkData::WebItem>& item, int index)> fillCell;

  // Where the shops differ.
  int pagesOfEmptyList = 0;        // It reads "0/0" or "1/1".
  bool logsBackFromEmpty = false;  // Paging back without any page counts as an overflow.

  void Init();
  void InitDisplay(const gear::WebItems& items, int page = 0);
  void ShowNextSublist();
  void ShowPreviousSublist();
  gear::WebItems GetCurrentDisplayedItems() const;

 private:
  void ShowPage(int page);
  void HideCells();
  void WriteLabel(int page, int pages);

  std::vector<gear::WebItems> itemsLists_;
  int currentlyDisplayedSublist_ = 0;
};
