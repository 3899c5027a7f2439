#pragma once

#include "foundation/core/base_menu_presenter.h"

// A combo number in the menu layer, which hides itself after a while.
class ComboCounter : public BaseMenuPresenter<ComboCounter> {
 public:
  static constexpr const char* kTemplate = "Templates/ComboCounter";

  Ref<Text> numberLbl;
  float DisplayTime = 1;

  void ShowCombo(int n);

 private:
  void OnStart() override;

  double disableTime = 0;
};
