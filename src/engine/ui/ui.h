#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/render/canvas.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

// The words in which a screen is written:
//
//   auto panel = parent.Image("Panel", "Theme/PanelWashi").Size(620, 420);
//   menu->message = panel.Text("Message", theme::kBody).Top(60).Size(540, 200);
//   panel.Button("Yes", "はい", theme::kPrimary).Bottom(40).Right(40).OnClick(menu, &Menu::Accept);
//
// A new widget is centred in its parent. Distances are screen pixels.
namespace engine {

// Sprites are named by their built-in paths; an empty path is none.
struct ButtonStyle {
  std::string_view sprite;
  TextStyle label;
  Vec2 size{240, 84};
  std::string_view pressedSprite;
  std::string_view disabledSprite;
};

struct ToggleStyle {
  std::string_view box;
  std::string_view mark;
  TextStyle label;
  Vec2 size{240, 56};
  bool markCoversBox = false;  // A tab, with its label on it, instead of a check box with its label beside it.
};

struct SliderStyle {
  std::string_view frame;
  std::string_view fill;
  std::string_view handle;  // None makes a gauge.
  Vec2 size{300, 24};
  float inset = 4;
};

// Of an input field or a drop-down.
struct FieldStyle {
  std::string_view sprite;
  TextStyle text;
  Vec2 size{400, 68};
  std::string_view arrow;
};

class Ui;
template <class T>
class Widget;

// An object under which widgets are made.
class UiParent {
 public:
  SceneObject& Object() const { return *object_; }

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) const {
    return object_->Add<T>(std::forward<Args>(args)...);
  }

  // The whole screen. Within another canvas: the parent's rectangle, drawn at that place in the order.
  Widget<engine::Canvas> Canvas(std::string name, int sortOrder = 0) const;
  Widget<engine::Canvas> WorldCanvas(std::string name, Vec2 size, float unitsPerPixel, int sortOrder = 0) const;
  // An empty rectangle, as large as its parent until it is given a size.
  Ui Group(std::string name) const;

  // At the sprite's own size.
  Widget<engine::Image> Image(std::string name, std::string_view spritePath = {}) const;
  Widget<engine::Image> Image(std::string name, Sprite sprite) const;
  // A plain colour, as large as its parent until it is given a size.
  Widget<engine::Image> Solid(std::string name, Color color) const;
  // Takes the pointer and shows nothing; as large as its parent until it is given a size.
  Widget<PointerArea> Area(std::string name) const;
  // As large as its parent until it is given a size.
  Widget<engine::Text> Text(std::string name, const TextStyle& style, std::string text = {}) const;

  // The label is the child "Label".
  Widget<engine::Button> Button(std::string name, std::string label, const ButtonStyle& style) const;
  // A picture to tap, at the sprite's own size; without one, an unseen area.
  Widget<engine::Button> ImageButton(std::string name, std::string_view spritePath = {}) const;
  Widget<engine::Toggle> Toggle(std::string name, std::string label, const ToggleStyle& style) const;
  Widget<engine::Slider> Slider(std::string name, const SliderStyle& style, Color fill = colors::kWhite) const;
  Widget<engine::InputField> InputField(std::string name, const FieldStyle& style, std::string placeholder = {}) const;
  Widget<engine::Dropdown> Dropdown(std::string name, const FieldStyle& style) const;
  // Fill `Ui(*view->content)`, and give that a layout: the content fits it along the direction and spans the view
  // across.
  Widget<engine::ScrollView> ScrollView(std::string name, engine::ScrollView::Direction direction,
                                        std::string_view thumbSprite = {}) const;

 protected:
  explicit UiParent(SceneObject& object) : object_(&object) {}

  enum Axis { kX, kY };
  // `side` is 0 for the left or bottom, 0.5 for the middle, 1 for the right or top.
  void Pin(Axis axis, float side, float offset) const;
  void Span(Axis axis, float lowInset, float highInset) const;
  void Extend(Axis axis, float length) const;
  void AddLine(LineLayout::Axis axis, float spacing, Align align, Insets padding) const;
  void AddGrid(int columns, Vec2 cellSize, Vec2 spacing, Align align, Insets padding) const;

 private:
  SceneObject* object_;
};

// Where a widget goes. Each word sets one axis and returns the widget, so they chain in any order.
template <class Self>
class Placement : public UiParent {
 public:
  // That edge of the widget, so far inside the same edge of its parent.
  Self Left(float inset = 0) const {
    Pin(kX, 0, inset);
    return Me();
  }
  Self Right(float inset = 0) const {
    Pin(kX, 1, -inset);
    return Me();
  }
  Self Bottom(float inset = 0) const {
    Pin(kY, 0, inset);
    return Me();
  }
  Self Top(float inset = 0) const {
    Pin(kY, 1, -inset);
    return Me();
  }
  // Its centre, from its parent's; y is up.
  Self X(float offset) const {
    Pin(kX, 0.5f, offset);
    return Me();
  }
  Self Y(float offset) const {
    Pin(kY, 0.5f, offset);
    return Me();
  }
  Self At(float x, float y) const { return X(x).Y(y); }

  Self Width(float width) const {
    Extend(kX, width);
    return Me();
  }
  Self Height(float height) const {
    Extend(kY, height);
    return Me();
  }
  Self Size(float width, float height) const { return Width(width).Height(height); }
  Self Size(Vec2 size) const { return Size(size.x, size.y); }

  // Follows its parent's size.
  Self StretchX(float left = 0, float right = 0) const {
    Span(kX, left, right);
    return Me();
  }
  Self StretchY(float top = 0, float bottom = 0) const {
    Span(kY, bottom, top);
    return Me();
  }
  Self Stretch(float inset = 0) const { return StretchX(inset, inset).StretchY(inset, inset); }

  Self Row(float spacing = 0, Align align = Align::Center, Insets padding = {}) const {
    AddLine(LineLayout::Axis::Row, spacing, align, padding);
    return Me();
  }
  Self Column(float spacing = 0, Align align = Align::Top, Insets padding = {}) const {
    AddLine(LineLayout::Axis::Column, spacing, align, padding);
    return Me();
  }
  Self Grid(int columns, Vec2 cellSize, Vec2 spacing = {}, Align align = Align::Top, Insets padding = {}) const {
    AddGrid(columns, cellSize, spacing, align, padding);
    return Me();
  }
  Self FitWidth() const {
    Object().template GetOrAdd<ContentFitter>()->fitWidth = true;
    return Me();
  }
  Self FitHeight() const {
    Object().template GetOrAdd<ContentFitter>()->fitHeight = true;
    return Me();
  }

  Self Hidden() const {
    Object().SetActive(false);
    return Me();
  }
  Self Clipped() const {
    Add<ClipArea>();
    return Me();
  }
  Self Rotated(float degrees) const {
    Object().SetLocalRotation(Euler({0, 0, degrees}));
    return Me();
  }
  Self Scaled(float x, float y) const {
    Object().SetLocalScale({x, y, 1});
    return Me();
  }
  // The next three are of the graphic on the widget's own object.
  Self Tinted(Color color) const {
    Object().template Get<Graphic>()->color = color;
    return Me();
  }
  Self Blocking() const {
    Object().template Get<Graphic>()->takesPointer = true;
    return Me();
  }
  Self KeepAspect() const {
    Object().template Get<engine::Image>()->keepAspect = true;
    return Me();
  }

  operator Ref<SceneObject>() const { return Object(); }

 private:
  // Only the widget kind itself derives from it.
  explicit Placement(SceneObject& object) : UiParent(object) {}
  friend Self;

  const Self& Me() const { return static_cast<const Self&>(*this); }
};

// Any object, to build under or to place. It is for the builder's own use: what is kept is a Ref.
class Ui : public Placement<Ui> {
 public:
  Ui(SceneObject& object) : Placement(object) {}
  Ui(const UiParent& other) : Placement(other.Object()) {}
};

// A widget that has just been made, with its component.
template <class T>
class Widget : public Placement<Widget<T>> {
 public:
  explicit Widget(const Ref<T>& component) : Placement<Widget>(component->Object()), component_(component.Get()) {}

  T* operator->() const { return component_; }
  template <class Base>
    requires std::convertible_to<T*, Base*>
  operator Ref<Base>() const {
    return component_;
  }

  // As Event::Add.
  template <class... Listener>
  Widget OnClick(Listener&&... listener) const {
    component_->onClick.Add(std::forward<Listener>(listener)...);
    return *this;
  }
  template <class... Listener>
  Widget OnChange(Listener&&... listener) const {
    component_->onValueChanged.Add(std::forward<Listener>(listener)...);
    return *this;
  }

 private:
  T* component_;
};

}  // namespace engine
