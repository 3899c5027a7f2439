#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

// Layouts run at the end of a frame, on the canvases where something has changed. After changing one of their fields on
// a showing widget, call RequestLayout on its object.
namespace engine {

// Places its object's active children.
class Layout : public Component {
 public:
  Insets padding;
  Align align = Align::TopLeft;

  // The three steps of a layout, in their order.
  virtual void SizeChildren() = 0;
  virtual Vec2 PreferredSize() const = 0;
  virtual void Arrange() = 0;

 private:
  friend class LayoutPass;
  Vec2 arrangedAt_{-1};  // The object's size then.
};

// A row from the left or a column from the top. Children keep their sizes, unless a LayoutElement or a ContentFitter on
// them says otherwise; one that spans its parent across the line takes the line's breadth.
class LineLayout : public Layout {
 public:
  enum class Axis { Row, Column };

  Axis axis = Axis::Row;
  float spacing = 0;
  bool stretchAcross = false;  // Children take the line's whole breadth.

  void SizeChildren() override;
  Vec2 PreferredSize() const override;
  void Arrange() override;
};

// Equal cells, filled row by row from the top left.
class GridLayout : public Layout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  int columns = 0;  // 0: as many as fit.

  void SizeChildren() override;
  Vec2 PreferredSize() const override;
  void Arrange() override;

 private:
  int ColumnCount() const;
  Vec2 BlockSize(int cells) const;
};

// What a child asks of its parent's layout.
class LayoutElement : public Component {
 public:
  std::optional<float> preferredWidth;
  std::optional<float> preferredHeight;
  bool ignoreLayout = false;
};

// Sizes its object to what the layout or graphic on it prefers.
class ContentFitter : public Component {
 public:
  bool fitWidth = false;
  bool fitHeight = false;
};

// Lays out now, for one who cannot wait for the frame's end.
void LayOutNow(SceneObject& object);

}  // namespace engine
