#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// A row of dots, one to a page, of which the present page's is lit.
class PageNumberView : public Component {
 public:
  static constexpr std::string_view kDotTemplate = "Templates/ChatMenuDots";

  int nowPage = 0;
  int maxPage = 0;
  std::vector<Ref<Image>> dots;
  Sprite selectedDot;
  Sprite unselectedDot;

  // New dots, on the first page.
  void SetMaxNum(int count);
  void MakeDots(int count);
  void SetPageNum(int page);
};
