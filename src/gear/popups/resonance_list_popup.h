#pragma once

#include <string>

#include "engine/prelude.h"
#include "gear/common/equipment_records.h"

// One partner in the resonance list. A missing one leads to the market.
class ResonanceItem : public Component {
 public:
  Ref<Text> txtItemName;
  Ref<Image> img;
  Ref<Button> btnMarket;
  Ref<Image> imgCover;

  // `isCard` says whose list it is: a card's partners are parts.
  void setItem(const Equipment::ResonanceList& partner, bool isCard);
  void ShowItem();

 private:
  Equipment::ResonanceList partner_;
  bool isCard_ = false;
};

// Lists what an item resonates with.
class ResonanceListPopup : public Component {
 public:
  Template<ResonanceItem> objResonanceItem;
  Ref<ScrollView> scrollView;
  Ref<SceneObject> contents;

  void ShowPopup(bool isCard, const Records<Equipment::ResonanceList>& objResonance);
  void ClosePopup();
};
