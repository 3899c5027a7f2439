/*
 * Moves a row of nodes sideways so that the picked one comes to rest on the parent's x. Both
 * initializers go through Adopt and then Place, which waits a frame, jumps to the pick and hands
 * over to toCenter and Glide. A drag moves the row directly and picks whichever node is nearest;
 * letting go glides to it. One sequence at a time should move the row, so the old ones are stopped
 * before a new glide.
 */
#include "gear/common/carousel.h"

#include <cmath>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"
#include "foundation/core/enum_common.h"

BOOST_DESCRIBE_ENUM(Carousel::MoveDir, None, Left, Right, First)

namespace {
// The one scene whose canvas is measured in pixels.
constexpr std::string_view kBattleScene = "stage";
}  // namespace

void Carousel::OnStart() {
  // The lambda captures nothing, so isDragging belongs to no single carousel: a release anywhere
  // clears it for all of them.
  EveryFrame(this, [] {
    if (Input::PointerReleased()) isDragging = false;
  });
}

void Carousel::InitializeWithoutCellSize(std::vector<Ref<CarouselNode>> nodes, int pickupIndex, bool isInfiniteScroll,
                                         MoveDir autoMoveDir) {
  for (const auto& child : Object().Children()) {
    // Inactive children are left in the row.
    if (child->IsActiveSelf()) child->Destroy();
  }
  Adopt(std::move(nodes), pickupIndex, isInfiniteScroll, autoMoveDir);
  currentPickupIndex = pickupIndex;
  MoveCarousel();
  PrepareEndlessRow();
}

void Carousel::Initialize(std::vector<Ref<CarouselNode>> nodes, int pickupIndex, bool isInfiniteScroll,
                          MoveDir autoMoveDir) {
  grid->cellSize = Object().LocalRect().Size() * Vec2(CarouselRatio, 1);
  Adopt(std::move(nodes), pickupIndex, isInfiniteScroll, autoMoveDir);
  MoveCarousel();
  PrepareEndlessRow();
}

void Carousel::Adopt(std::vector<Ref<CarouselNode>> nodes, int pickupIndex, bool isInfiniteScroll,
                     MoveDir autoMoveDir) {
  // A Place or Glide left from the last set of nodes would go on moving the row.
  StopAllSequences();
  targetX_ = Object().Parent()->Position().x;
  isInfiniteScroll_ = isInfiniteScroll;
  autoMoveDir_ = autoMoveDir;

  // An endless row is turned so that the picked node is in its middle.
  const std::size_t turn = isInfiniteScroll ? pickupIndex + nodes.size() / 2 + 1 : 0;
  // With five nodes and pick 0 the turn is 3, so the children stand as 3, 4, 0, 1, 2 with the pick
  // in the middle. Nodes itself keeps the given order. With no nodes the loop never runs, so there
  // is no remainder by zero.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const auto& node = nodes[(i + turn) % nodes.size()];
    node->Object().SetParent(Object());
    if (node->Button) node->Button->onClick.Add(this, &Carousel::toCenter, node);
  }
  Nodes = std::move(nodes);
  // An index outside a list that is not empty throws here.
  PickupNode = Nodes.empty() ? nullptr : Nodes.at(pickupIndex);
  if (PickupNode) PickupNode->Pickup();
}

void Carousel::PrepareEndlessRow() {
  if (!isInfiniteScroll_) return;
  Object().Child(0).Destroy();
  // RotateTowards shifts the row by this one width whichever node is moved, so it relies on nodes
  // of equal width.
  nodeSizeX_ = Object().Child(1).LocalRect().width;
}

void Carousel::MoveCarousel() {
  if (PickupNode) Run(Place());
}

void Carousel::MovePickup(MoveDir dir) {
  Log::Info("Moves to: {} # {}", EnumCommon::ToString(dir), currentPickupIndex);
  if (Nodes.size() < 2) return;
  const int index = dir == MoveDir::First ? 0 : currentPickupIndex + static_cast<int>(dir);
  // A step past either end keeps the present pick, and the row is merely centred on it again.
  if (dir != MoveDir::None && index >= 0 && index < std::ssize(Nodes)) {
    currentPickupIndex = index;
    PickupNode = Nodes[index];
    PickupNode->Pickup();
  }
  MoveCarousel();
}

void Carousel::toCenter(Ref<CarouselNode> node) {
  changePickup(node);
  // The stop must come before Run, or it would end the new glide as well.
  StopAllSequences();
  Run(Glide());
}

bool Carousel::Handles(PointerAction action) const {
  return action == PointerAction::BeginDrag || action == PointerAction::Drag || action == PointerAction::EndDrag;
}

void Carousel::OnPointer(PointerAction action, const PointerData& pointer) {
  if (!PickupNode) return;
  if (action == PointerAction::BeginDrag) StopAllSequences();
  if (action == PointerAction::Drag) Drag(pointer.delta.x);
  if (action == PointerAction::EndDrag) toCenter(PickupNode);
}

void Carousel::Drag(float pixels) {
  isDragging = true;
  SetX(X() + (Scenes().ActiveName() == kBattleScene ? pixels : pixels / kPixelsPerUnit));

  // The search starts from the present pick, and a tie keeps it, so the pick doesn't flicker
  // between two nodes. At distances 40 for the pick and 60 and 30 for others, the last one wins.
  float best = std::abs(OffCentre(*PickupNode));
  for (const auto& node : Nodes) {
    if (!node || !node->Object().IsActiveSelf()) continue;
    const float distance = std::abs(OffCentre(*node));
    if (distance >= best) continue;
    changePickup(node);
    best = distance;
  }
}

void Carousel::changePickup(const Ref<CarouselNode>& next) {
  if (next == PickupNode) return;
  // This must come before PickupNode changes, as it compares the old pick's place in the row with
  // the new one's.
  if (isInfiniteScroll_) RotateTowards(*next);
  PickupNode->RemovePickup();
  PickupNode = next;
  next->Pickup();
}

void Carousel::RotateTowards(const CarouselNode& next) {
  // The new pick lies further on, so the first child goes to the end. That lets the others slide
  // back by one node, and moving the row forward by a node's width keeps them in place on the
  // screen. The other branch mirrors this.
  if (PickupNode->Object().SiblingIndex() < next.Object().SiblingIndex()) {
    Object().Child(0).SetAsLastSibling();
    SetX(X() + nodeSizeX_);
    if (autoMoveDir_ == MoveDir::Left) autoMoveDir_ = MoveDir::Right;
  } else {
    Object().Child(Object().ChildCount() - 1).SetSiblingIndex(0);
    SetX(X() - nodeSizeX_);
    if (autoMoveDir_ == MoveDir::Right) autoMoveDir_ = MoveDir::Left;
  }
}

float Carousel::OffCentre(const CarouselNode& node) const { return node.Object().Position().x - targetX_; }

void Carousel::SetX(float x) {
  Vec3 position = Object().Position();
  position.x = x;
  Object().SetPosition(position);
  // With the line at 0 and the end nodes at 100 and 500, Place sets the offset to 100 and the
  // width to -400. The row at -100 then gives 0, and at -500 it gives 1. A single node has width
  // 0, which must not be divided by.
  if (scrollBar) scrollBar->SetValue(width_ == 0 ? 0 : (scrollBarOffset_ + x) / width_);
}

Sequence Carousel::Place() {
  // The nodes have only just been put in the row; the wait gives the layout time to place them
  // before their positions are read.
  co_await NextFrame();
  if (Nodes.front() && Nodes.back()) {
    const float first = Nodes.front()->Object().LocalPosition().x;
    scrollBarOffset_ = first - targetX_;
    width_ = first - Nodes.back()->Object().LocalPosition().x;
  }
  SetX(X() - OffCentre(*PickupNode));
  toCenter(PickupNode);
}

Sequence Carousel::Glide() {
  co_await NextFrame();
  // Start and goal are measured after the wait, so they include any reordering that changePickup
  // has just made.
  const float from = X();
  const float to = from - OffCentre(*PickupNode);
  const double end = Time::Now() + MoveTime;
  // It stops at its last eased step, a little short of the line, rather than jump the rest of the way.
  while (!Time::HasReached(Time::Now(), end)) {
    // The part of the time that is left falls from 1 to 0, and squaring it makes the row start
    // fast and end slowly. Going from 0 to 200, it is already at 150 after half the time.
    const float left = static_cast<float>(end - Time::Now()) / MoveTime;
    SetX(std::lerp(from, to, 1 - left * left));
    co_await NextFrame();
  }
}
