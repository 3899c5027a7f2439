#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/ui/pointer.h"

namespace engine {
class GridLayout;
}

// One stop of a carousel.
class CarouselNode : public Component {
 public:
  Ref<engine::Button> Button;  // If it has one, a tap centres the node.

  virtual void Pickup() {}
  virtual void RemovePickup() {}
};

// A row that is dragged sideways. The node nearest its parent's centre is picked, and glides there on release.
class Carousel : public PointerHandler {
 public:
  enum class MoveDir { None = 0, Left = -1, Right = 1, First = 2 };

  static constexpr float MoveTime = 0.5f;
  // A drag of so many pixels moves the row by one world unit; its canvas should agree.
  static constexpr float kPixelsPerUnit = 150;
  static inline bool isDragging = false;

  std::vector<Ref<CarouselNode>> Nodes;
  Ref<CarouselNode> PickupNode;
  int currentPickupIndex = 0;  // For MovePickup. A drag or a tap leaves it to the node.

  Ref<Slider> scrollBar;  // Optional.
  Ref<GridLayout> grid;   // For Initialize.
  float CarouselRatio = 0.8f;

  // Replaces the row's children with the nodes.
  void InitializeWithoutCellSize(std::vector<Ref<CarouselNode>> nodes, int pickupIndex, bool isInfiniteScroll,
                                 MoveDir autoMoveDir);
  // Sizes the grid's cells, and keeps the children that are there.
  void Initialize(std::vector<Ref<CarouselNode>> nodes, int pickupIndex, bool isInfiniteScroll, MoveDir autoMoveDir);

  // Puts the picked node on the centre line in the next frame, when the row has been laid out.
  void MoveCarousel();
  void MovePickup(MoveDir dir);
  void toCenter(Ref<CarouselNode> node);

  bool Handles(PointerAction action) const override;
  void OnPointer(PointerAction action, const PointerData& pointer) override;

 private:
  void OnStart() override;

  void Adopt(std::vector<Ref<CarouselNode>> nodes, int pickupIndex, bool isInfiniteScroll, MoveDir autoMoveDir);
  void PrepareEndlessRow();
  void Drag(float pixels);
  void changePickup(const Ref<CarouselNode>& next);
  void RotateTowards(const CarouselNode& next);
  float OffCentre(const CarouselNode& node) const;
  float X() const { return Object().Position().x; }
  void SetX(float x);
  Sequence Place();
  Sequence Glide();

  float targetX_ = 0;
  bool isInfiniteScroll_ = false;
  MoveDir autoMoveDir_ = MoveDir::None;
  float nodeSizeX_ = 0;
  float scrollBarOffset_ = 0;
  float width_ = 0;
};
