/*
 * Runs the row of parts kinds, where picking one node drops the others. Pickup marks its node
 * through Selected, then changePartsKind finds the node by that mark, moves the carousel's index
 * to it and tells the listeners. The choice is recorded in the nodes' isSelect alone, so marking
 * has to come before announcing.
 */
#include "gear/common/parts_initializer.h"

#include <algorithm>

#include "gear/common/widgets.h"

void PartButtonNode::setButton(const Equipment::PartsKind& kind) {
  partButtonTxt->SetText(kind.parts_kind_name);
  intPartsKind = kind.parts_kind;
  intPositionId = kind.position_id;
}

void PartButtonNode::Selected() {
  // This clears every node, this one included, so it has to run before the lines that mark it.
  partsManager->setUnSelectPartsKind();
  gear::ShowSelection(*partButton, true, buttonOn, buttonOff);
  isSelect = true;
}

void PartButtonNode::UnSelected() {
  RemovePickup();
  isSelect = false;
}

void PartButtonNode::Pickup() {
  Selected();
  partsManager->changePartsKind();
}

void PartButtonNode::RemovePickup() { gear::ShowSelection(*partButton, false, buttonOn, buttonOff); }

void PartsInitializer::createPartsKindBtn(const Records<Equipment::PartsKind>& kinds, int pickupIndex) {
  std::vector<Ref<CarouselNode>> nodes;
  for (const auto& kind : kinds.OrEmpty()) {
    // A null record makes no node, so nodes can stand at lower places than their records.
    if (!kind) continue;
    nodes.emplace_back(nodeBase.Instantiate(nullptr, [&](PartButtonNode& node) {
      node.setButton(*kind);
      node.partsManager = this;
    }));
  }
  partsButtonCarousel->InitializeWithoutCellSize(std::move(nodes), pickupIndex, false, Carousel::MoveDir::Left);
}

Ref<PartButtonNode> PartsInitializer::getSelectPartsKind() const {
  const auto nodes = getPartsKind();
  const auto selected = std::ranges::find_if(nodes, [](const auto& node) { return node->isSelect; });
  return selected == nodes.end() ? nullptr : *selected;
}

std::vector<Ref<PartButtonNode>> PartsInitializer::getPartsKind() const {
  std::vector<Ref<PartButtonNode>> nodes;
  for (const auto& node : partsButtonCarousel->Nodes) nodes.push_back(node.As<PartButtonNode>());
  return nodes;
}

void PartsInitializer::setUnSelectPartsKind() {
  for (const auto& node : getPartsKind()) node->UnSelected();
}

void PartsInitializer::changePartsKind() {
  const auto nodes = getPartsKind();
  const auto selected = getSelectPartsKind();
  partsButtonCarousel->currentPickupIndex = static_cast<int>(std::ranges::find(nodes, selected) - nodes.begin());
  // A node must be selected by now, as Pickup sees to.
  onChangePartsKind.Invoke(*selected);
}

void PartsInitializer::PickPosition(int positionId) {
  for (const auto& node : getPartsKind()) {
    if (node->intPositionId != positionId) continue;
    // Set before Pickup, so that the listeners it calls find the carousel already on this node.
    // The first match wins, and an unknown position changes nothing.
    partsButtonCarousel->PickupNode = node;
    node->Pickup();
    return;
  }
}
