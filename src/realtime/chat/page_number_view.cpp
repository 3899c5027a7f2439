/*
 * Makes one dot for each page and lights the present page's by swapping sprites.
 */
#include "realtime/chat/page_number_view.h"

#include "engine/assets/resources.h"
#include "engine/ui/image.h"

void PageNumberView::SetMaxNum(int count) {
  MakeDots(count);
  SetPageNum(0);
}

void PageNumberView::MakeDots(int count) {
  for (const auto& dot : std::exchange(dots, {})) dot->Object().Destroy();
  maxPage = count;
  for (int page = 0; page < count; ++page) dots.push_back(Resources::Instantiate<Image>(kDotTemplate, Object()));
}

void PageNumberView::SetPageNum(int page) {
  nowPage = page;
  // A page outside the row, such as -1, lights no dot.
  for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->sprite = std::cmp_equal(i, page) ? selectedDot : unselectedDot;
}
