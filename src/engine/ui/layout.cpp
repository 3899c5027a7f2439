/*
 * Sizes and places the children of layouts, going down the tree from the top objects. At each
 * object the pass settles the children first, then fits the object to what they need, width before
 * height, and last arranges them within the final size. A Layout's SizeChildren, PreferredSize and
 * Arrange rely on that order, as each reads sizes that the step before has set. Branches without a
 * request are skipped unless a parent's new size can reach them, which the anchors and arrangedAt_
 * tell.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/frame.h"
#include "engine/scene/find.h"

namespace engine {
namespace {

constexpr Vec2 kTopLeft{0, 1};

// A disabled component counts as none at all, here and in whatever asks through this.
template <class T>
Ref<T> Enabled(const SceneObject& object) {
  const Ref<T> component = object.Get<T>();
  return component && component->IsEnabled() ? component : nullptr;
}

// SizeChildren, PreferredSize and Arrange all take their children from here, so they agree on
// which ones count.
std::vector<SceneObject*> ChildrenToPlace(const SceneObject& parent) {
  std::vector<SceneObject*> children;
  for (const auto& child : parent.ChildList()) {
    if (!child->IsActiveSelf() || !child->HasRect()) continue;
    const auto element = Enabled<LayoutElement>(*child);
    if (!element || !element->ignoreLayout) children.push_back(child.get());
  }
  return children;
}

Vec2 Total(const Insets& insets) { return {insets.left + insets.right, insets.top + insets.bottom}; }

// With y up, the bottom inset belongs to the minimum corner and the top inset to the maximum.
Rect Inside(const Rect& area, const Insets& insets) {
  return Rect::Between(area.Min() + Vec2(insets.left, insets.bottom), area.Max() - Vec2(insets.right, insets.top));
}

// Anchors that lie apart tie the object's length to its parent's.
bool Spans(const SceneObject& object, int axis) {
  return object.Anchoring().anchorMin[axis] != object.Anchoring().anchorMax[axis];
}

bool FitsItself(const SceneObject& object, int axis) {
  const auto fitter = Enabled<ContentFitter>(object);
  return fitter && (axis == 0 ? fitter->fitWidth : fitter->fitHeight);
}

std::optional<float> AskedLength(const SceneObject& object, int axis) {
  const auto element = Enabled<LayoutElement>(object);
  if (!element) return std::nullopt;
  return axis == 0 ? element->preferredWidth : element->preferredHeight;
}

void SetLength(SceneObject& object, int axis, float length) {
  AnchoredRect rect = object.Anchoring();
  const float parentLength = object.Parent() ? object.Parent()->LocalRect().Size()[axis] : 0;
  // sizeDelta is what is added to the span between the anchors. For a length of 150 in a parent of
  // 200, anchors at 0 and 1 need -50, while anchors that meet need 150 itself.
  rect.sizeDelta[axis] = length - parentLength * (rect.anchorMax[axis] - rect.anchorMin[axis]);
  object.SetAnchoring(rect);
}

void PutCornerAt(SceneObject& object, Vec2 bottomLeft) {
  // The local rect is relative to the object's position, so taking its minimum away brings the
  // corner, not the position, to the given point. The depth is kept.
  const Vec3 position(bottomLeft - object.LocalRect().Min(), object.LocalPosition().z);
  if (position != object.LocalPosition()) object.SetLocalPosition(position);
}

int AxisOf(const LineLayout& line) { return line.axis == LineLayout::Axis::Row ? 0 : 1; }

}  // namespace

void LineLayout::SizeChildren() {
  const int along = AxisOf(*this);
  for (SceneObject* child : ChildrenToPlace(Object())) {
    AnchoredRect rect = child->Anchoring();
    for (const int side : {0, 1}) {
      const auto asked = AskedLength(*child, side);
      // A child takes the breadth only if nothing else decides it: a length asked for, or a
      // fitter, wins over stretching.
      if (side != along && (stretchAcross || Spans(*child, side)) && !asked && !FitsItself(*child, side)) {
        rect.anchorMin[side] = 0;
        rect.anchorMax[side] = 1;
        // In a parent 100 high with insets of 10 and 5, a delta of -15 leaves the child 85.
        rect.sizeDelta[side] = -Total(padding)[side];
      } else {
        // Meeting anchors make the delta the size itself. The current size is read before
        // SetAnchoring below changes the child, so a child that asks for nothing keeps its length.
        rect.anchorMin[side] = rect.anchorMax[side] = kTopLeft[side];
        rect.sizeDelta[side] = asked.value_or(child->LocalRect().Size()[side]);
      }
    }
    child->SetAnchoring(rect);
  }
}

Vec2 LineLayout::PreferredSize() const {
  const int along = AxisOf(*this);
  const int across = 1 - along;
  const auto children = ChildrenToPlace(Object());
  Vec2 size(0);
  for (const SceneObject* child : children) {
    const Vec2 childSize = child->LocalRect().Size();
    // Spacing stands only between children: 30 and 40 with a spacing of 5 come to 75.
    size[along] += childSize[along] + (child == children.front() ? 0 : spacing);
    // A child that spans this object gets its breadth from it, so counting it would make the
    // breadth depend on itself.
    if (!Spans(*child, across)) size[across] = std::max(size[across], childSize[across]);
  }
  return size + Total(padding);
}

void LineLayout::Arrange() {
  const Rect area = Inside(Object().LocalRect(), padding);
  const Vec2 point = AlignPoint(align);
  // PreferredSize includes the padding, which the area has already lost, so it is taken off again.
  // The slack is negative when the children do not fit, and they then run over the area's edges as
  // the alignment has it.
  const Vec2 slack = area.Size() - (PreferredSize() - Total(padding));
  float left = area.x + slack.x * point.x;
  float top = area.Max().y - slack.y * (1 - point.y);
  for (SceneObject* child : ChildrenToPlace(Object())) {
    const Vec2 size = child->LocalRect().Size();
    const Vec2 aligned = area.Min() + (area.Size() - size) * point;
    // Across the line each child is aligned by its own size. The corner is the lower left one, so
    // in a column the child's height comes off the top.
    PutCornerAt(*child, axis == Axis::Row ? Vec2(left, aligned.y) : Vec2(aligned.x, top - size.y));
    left += size.x + spacing;
    top -= size.y + spacing;
  }
}

int GridLayout::ColumnCount() const {
  if (columns > 0) return columns;
  constexpr float kRounding = 0.01f;
  // A row of n cells has n - 1 gaps, so one more spacing is added before dividing. Width 320 with
  // cells of 100 and spacing 10 gives 330.01 / 110, which is 3 columns; without the small extra, a
  // rounding error could leave 2.
  const float room = Object().LocalRect().width - Total(padding).x + spacing.x + kRounding;
  // There is at least one column, as BlockSize and Arrange divide by the count. The lower bound on
  // the step prevents a division by zero.
  return std::max(1, static_cast<int>(room / std::max(1.0f, cellSize.x + spacing.x)));
}

// Always as wide as a full row, so that a few cells stand where they would among many.
Vec2 GridLayout::BlockSize(int cells) const {
  const int across = ColumnCount();
  // Rows are rounded up: 7 cells in 3 columns give (7 + 2) / 3 = 3.
  const Vec2 count(across, (cells + across - 1) / across);
  // With no cells the height would come out as minus one spacing, hence the floor at zero.
  return glm::max(count * (cellSize + spacing) - spacing, Vec2(0));
}

void GridLayout::SizeChildren() {
  for (SceneObject* child : ChildrenToPlace(Object())) {
    child->SetAnchors(kTopLeft, kTopLeft);
    child->SetSizeDelta(cellSize);
  }
}

Vec2 GridLayout::PreferredSize() const {
  return BlockSize(static_cast<int>(ChildrenToPlace(Object()).size())) + Total(padding);
}

void GridLayout::Arrange() {
  const auto children = ChildrenToPlace(Object());
  const int count = static_cast<int>(children.size());
  const int across = ColumnCount();
  const Rect area = Inside(Object().LocalRect(), padding);
  const Vec2 block = BlockSize(count);
  // The lower left corner of the top left cell: from the aligned block's bottom up to its top row.
  const Vec2 first = area.Min() + (area.Size() - block) * AlignPoint(align) + Vec2(0, block.y - cellSize.y);
  for (int i = 0; i < count; ++i) {
    // With 3 columns, cell 4 is in column 1 of row 1; rows count downwards, so its offset is (1,
    // -1) steps.
    PutCornerAt(*children[i], first + Vec2(i % across, -(i / across)) * (cellSize + spacing));
  }
}

// Goes down the tree, but only where layout was requested or a size may have followed a parent's.
class LayoutPass {
 public:
  static void Visit(SceneObject& object, bool parentMayHaveResized) {
    const bool requested = object.TakeLayoutRequest();
    if (!requested && !(parentMayHaveResized && (Spans(object, 0) || Spans(object, 1)))) return;
    const auto layout = Enabled<Layout>(object);
    // A layout that was not asked and still has the size it last arranged at is done, with all
    // below it. The initial -1 is no real size, so the first visit does not stop here.
    if (!requested && layout && layout->arrangedAt_ == object.LocalRect().Size()) return;

    SettleChildren(object, layout);
    // The width comes first, because heights depend on it.
    for (const int axis : {0, 1}) {
      // Stretched children follow the new size, and a new width may change their heights, so they
      // are settled again before the next axis or Arrange reads them.
      if (Fit(object, layout, axis)) SettleChildren(object, layout);
    }
    if (layout) {
      layout->Arrange();
      layout->arrangedAt_ = object.LocalRect().Size();
    }
    object.TakeLayoutRequest();  // What it has just done needs no second pass.
  }

 private:
  static void SettleChildren(SceneObject& object, const Ref<Layout>& layout) {
    if (layout) layout->SizeChildren();
    for (const auto& child : object.ChildList()) {
      if (child->IsActiveSelf()) Visit(*child, object.HasRect());
    }
  }

  static std::optional<float> PreferredLength(const SceneObject& object, const Ref<Layout>& layout, int axis) {
    // A length asked for by a LayoutElement wins over the layout, and the layout over a graphic.
    // With none of them the fitter changes nothing.
    if (const auto asked = AskedLength(object, axis)) return asked;
    if (layout) return layout->PreferredSize()[axis];
    const auto graphic = object.Get<Graphic>();
    if (!graphic) return std::nullopt;
    // The height is asked for at the current width, which has been fitted by then.
    return graphic->PreferredSize(axis == 0 ? 0 : object.LocalRect().width)[axis];
  }

  // Whether that changed the size.
  static bool Fit(SceneObject& object, const Ref<Layout>& layout, int axis) {
    const auto length = FitsItself(object, axis) ? PreferredLength(object, layout, axis) : std::nullopt;
    if (!length) return false;
    const Vec2 before = object.LocalRect().Size();
    SetLength(object, axis, *length);
    return object.LocalRect().Size() != before;
  }
};

void LayOutNow(SceneObject& object) {
  // Without a request of its own, Visit would return at once, as no parent is said to have
  // resized.
  object.RequestLayout();
  LayoutPass::Visit(object, false);
}

void frame::LayOutCanvases() {
  for (const auto& object : TopObjects()) {
    if (object->IsActiveSelf()) LayoutPass::Visit(*object, false);
  }
}

}  // namespace engine
