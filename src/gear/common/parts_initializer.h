#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "gear/common/carousel.h"
#include "gear/common/equipment_records.h"

class PartsInitializer;

// One parts kind in the carousel.
class PartButtonNode : public CarouselNode {
 public:
  Ref<engine::Button> partButton;
  Sprite buttonOn;
  Sprite buttonOff;
  Ref<Text> partButtonTxt;
  Ref<PartsInitializer> partsManager;

  int intPartsKind = 0;
  int intPositionId = 0;
  bool isSelect = false;

  void setButton(const Equipment::PartsKind& kind);
  void Selected();
  void UnSelected();

  void Pickup() override;
  void RemovePickup() override;
};

// Builds the row of parts kinds under the tabs, and knows which of them is selected.
class PartsInitializer : public Component {
 public:
  Ref<Carousel> partsButtonCarousel;
  Template<PartButtonNode> nodeBase;
  // A node has been picked: once by each build, then by drags, taps and PickPosition.
  Event<const PartButtonNode&> onChangePartsKind;

  // No kinds leave the row empty, with nothing selected.
  void createPartsKindBtn(const Records<Equipment::PartsKind>& kinds, int pickupIndex = 0);

  Ref<PartButtonNode> getSelectPartsKind() const;
  std::vector<Ref<PartButtonNode>> getPartsKind() const;
  void setUnSelectPartsKind();
  void changePartsKind();

  // Picks the first node of that position, if there is one, and leaves the row where it stands.
  void PickPosition(int positionId);
  void MoveCarouselToLeft() { partsButtonCarousel->MovePickup(Carousel::MoveDir::Left); }
};
