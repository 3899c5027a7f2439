/*
 * Builds widgets as child objects: each builder makes a rectangle, adds components to it, links
 * the parts they work on and returns a handle for further placing. New rectangles begin stretched
 * over their parent, and a later size or edge replaces that on its axis. Pin, Span and Extend
 * rewrite one axis of the anchoring and leave the other alone, which is what lets placement words
 * for different axes be chained. References between parts are set while building, so a component
 * finds its label, mark or handle from then on.
 */
#include "engine/ui/ui.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/runtime.h"

namespace engine {
namespace {

constexpr Vec2 kUnknownSize{100};
// A label keeps clear of the trim at its button's ends, unless that would take more than a share of the width.
constexpr float kLabelMargin = 18;
constexpr float kLargestMarginShare = 0.14f;
// The theme's buttons cast a shadow, so their face is a little above the middle.
constexpr float kLabelLift = 2;
constexpr float kBoxGap = 10;
constexpr float kFieldMargin = 18;
constexpr float kFieldMarginAbove = 8;
constexpr float kArrowSize = 28;
constexpr float kPlaceholderAlpha = 0.45f;
constexpr float kThumbBreadth = 8;
constexpr float kThumbMargin = 3;

// An empty path loads nothing and gives an empty sprite, which Image takes as having no size of
// its own.
Sprite SpriteAt(std::string_view path) { return path.empty() ? Sprite() : Resources::LoadSprite(path); }

Widget<Text> AddLabel(const Ui& face, const TextStyle& style, std::string text, Vec2 size) {
  // The fixed margin gives way on narrow buttons: 240 wide keeps 18, while 100 wide gets 14.
  const float margin = std::min(kLabelMargin, size.x * kLargestMarginShare);
  const auto label = face.Text("Label", style, std::move(text));
  // In fractions, so that a button which is made narrower afterwards keeps room for it.
  const float share = Fraction(margin, size.x);
  // For a width of 240 the share is 18 / 240, so the anchors stand at 0.075 and 0.925.
  label.Object().SetAnchors({share, 0}, {1 - share, 1});
  return label;
}

// A thin line that an input field places and shows.
Ref<Image> AddStroke(const Ui& label, std::string name, Color color) {
  const auto stroke = label.Solid(std::move(name), color).Size(0, 0);
  // The image is disabled and its object stays active, so enabling the component is enough to show
  // it.
  stroke->SetEnabled(false);
  return stroke;
}

}  // namespace

// Stretching gives the child its parent's size at once, so what is built under it can measure
// against it.
Ui UiParent::Group(std::string name) const { return Ui(object_->AddChild(std::move(name))).Stretch(); }

// An outermost one has the screen's size already while it is being built on, so that its children know theirs.
Widget<Canvas> UiParent::Canvas(std::string name, int sortOrder) const {
  const Ui root = Group(std::move(name));
  if (!object_->HasRect() && !object_->GetInParents<engine::Canvas>()) root.Size(ScreenSize());
  return Widget(root.Add<engine::Canvas>(sortOrder));
}

Widget<Canvas> UiParent::WorldCanvas(std::string name, Vec2 size, float unitsPerPixel, int sortOrder) const {
  const Ui root = Group(std::move(name)).Size(size);
  // Children are laid out in pixels and the scale turns them into world units: 400 pixels at 0.01
  // are 4 units wide.
  root.Object().SetLocalScale(Vec3(unitsPerPixel));
  return Widget(root.Add<engine::Canvas>(sortOrder, engine::Canvas::Space::World));
}

Widget<Image> UiParent::Image(std::string name, std::string_view spritePath) const {
  return Image(std::move(name), SpriteAt(spritePath));
}

Widget<Image> UiParent::Image(std::string name, Sprite sprite) const {
  const Ui root = Group(std::move(name)).Size(sprite ? sprite.Size() : kUnknownSize);
  return Widget(root.Add<engine::Image>(std::move(sprite)));
}

Widget<Image> UiParent::Solid(std::string name, Color color) const {
  // The image has no sprite and would start at the unknown size, so it is stretched to its parent.
  const auto image = Image(std::move(name)).Stretch().Tinted(color);
  image->solid = true;
  return image;
}

Widget<PointerArea> UiParent::Area(std::string name) const {
  const Ui root = Group(std::move(name));
  root.Add<HitArea>();
  return Widget(root.Add<PointerArea>());
}

Widget<Text> UiParent::Text(std::string name, const TextStyle& style, std::string text) const {
  return Widget(Group(std::move(name)).Add<engine::Text>(style, std::move(text)));
}

Widget<Button> UiParent::Button(std::string name, std::string label, const ButtonStyle& style) const {
  // The style's size replaces the sprite's own, which ImageButton has just applied.
  const auto button = ImageButton(std::move(name), style.sprite).Size(style.size);
  button->pressedSprite = SpriteAt(style.pressedSprite);
  button->disabledSprite = SpriteAt(style.disabledSprite);
  // An inset of 4 below and none above moves the label's middle up by 2. The margins at the sides
  // stay, since StretchY touches the other axis.
  button->label = AddLabel(button, style.label, std::move(label), style.size).StretchY(0, 2 * kLabelLift);
  return button;
}

Widget<Button> UiParent::ImageButton(std::string name, std::string_view spritePath) const {
  // The image on the button's own object is what takes the pointer, so this must stay blocking
  // even when it has no sprite.
  const auto face = Image(std::move(name), spritePath).Blocking();
  const Widget button(face.Add<engine::Button>());
  button->image = face;
  return button;
}

Widget<Toggle> UiParent::Toggle(std::string name, std::string label, const ToggleStyle& style) const {
  const Ui root = Group(std::move(name)).Size(style.size);
  root.Add<HitArea>();
  const auto box = root.Image("Box", style.box);
  // The mark is stretched over the box, so it follows when a tab's box is stretched over the whole
  // toggle.
  const Ui mark = box.Image("Mark", style.mark).Stretch().Hidden();
  const auto text = AddLabel(root, style.label, std::move(label), style.size);
  if (style.markCoversBox) {
    box.Stretch();
  } else {
    // The box goes to the left edge at its sprite's size, and the label starts after it: a box 40
    // wide puts it at 50. This replaces the fractional margin that AddLabel gave the left and
    // right.
    text.StretchX(box.Left().Object().LocalRect().width + kBoxGap, 0);
  }
  const Widget toggle(root.Add<engine::Toggle>());
  toggle->mark = mark.Object();
  toggle->label = text;
  return toggle;
}

Widget<Slider> UiParent::Slider(std::string name, const SliderStyle& style, Color fill) const {
  const auto frame = Image(std::move(name), style.frame).Size(style.size);
  const Widget slider(frame.Add<engine::Slider>());
  const auto bar = frame.Image("Fill", style.fill).Stretch(style.inset).Tinted(fill);
  bar->solid = true;
  slider->fill = bar;
  // Without a handle the frame is not made blocking, so a gauge does not take the pointer through
  // it.
  if (!style.handle.empty()) {
    // The track has the same inset as the fill, so the handle's parent covers the same stretch as
    // a full bar.
    const Ui track = frame.Blocking().Group("Track").Stretch(style.inset);
    slider->handle = track.Image("Handle", style.handle).Blocking().Object();
  }
  // Comes after the fill and the handle are linked, so that the first value has its parts to work
  // on.
  slider->SetValue(0);
  return slider;
}

Widget<InputField> UiParent::InputField(std::string name, const FieldStyle& style, std::string placeholder) const {
  const auto face = Image(std::move(name), style.sprite).Size(style.size).Blocking();
  const Widget field(face.Add<engine::InputField>());
  // The window is clipped because the label spills: a text longer than the field runs on in one
  // line and is cut off at the margins.
  const Ui window = face.Group("Window").StretchX(kFieldMargin, kFieldMargin).Clipped();
  window.StretchY(kFieldMarginAbove, kFieldMarginAbove);
  const Color ink = style.text.color;
  field->placeholder =
      window.Text("Placeholder", style.text, std::move(placeholder)).Tinted(ink.WithAlpha(kPlaceholderAlpha));
  // Plain and spilling text is what CaretAt and PositionNear need: bytes match the letters shown,
  // and nothing is scaled. It also keeps typed tags from being read as markup.
  const auto label = window.Text("Label", style.text.Plain().Overflowing(Overflow::Spill));
  field->label = label;
  // The strokes are children of the label, so they share its space and move along when it is
  // shifted.
  field->caret = AddStroke(label, "Caret", ink);
  field->underline = AddStroke(label, "Underline", ink);
  return field;
}

Widget<Dropdown> UiParent::Dropdown(std::string name, const FieldStyle& style) const {
  const auto face = Image(std::move(name), style.sprite).Size(style.size).Blocking();
  const Widget dropdown(face.Add<engine::Dropdown>());
  // The right inset is 18 + 28 + 10 = 56, which ends the caption 10 before the arrow.
  dropdown->caption = face.Text("Label", style.text).StretchX(kFieldMargin, kFieldMargin + kArrowSize + kBoxGap);
  face.Image("Arrow", style.arrow).Size(kArrowSize, kArrowSize).Right(kFieldMargin);
  return dropdown;
}

// The content's anchors span the view, so its size delta is how much larger it is.
Widget<ScrollView> UiParent::ScrollView(std::string name, engine::ScrollView::Direction direction,
                                        std::string_view thumbSprite) const {
  const bool vertical = direction == engine::ScrollView::Direction::Vertical;
  const Ui root = Group(std::move(name)).Clipped();
  // The group itself shows nothing, so this lets a drag or the wheel act between the content's
  // widgets too.
  root.Add<HitArea>();
  const Widget view(root.Add<engine::ScrollView>());
  view->direction = direction;

  const Ui content = root.Group("Content");
  // The pivot is the edge where reading starts, so a content that grows keeps its top, or its left
  // side, in place and extends the other way.
  content.Object().SetPivot(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  view->content = (vertical ? content.FitHeight() : content.FitWidth()).Object();

  if (!thumbSprite.empty()) {
    const Ui track = root.Group("ScrollBar").Stretch(kThumbMargin);
    // The thumb starts hidden, and the view shows it once the content is larger. Its length along
    // the direction is overwritten then; the breadth across stays.
    const auto thumb = track.Image("Thumb", thumbSprite).Size(kThumbBreadth, kThumbBreadth).Hidden();
    // Pins the axis across the direction, as the view sets the thumb's anchors along it.
    view->thumb = (vertical ? thumb.Right() : thumb.Bottom()).Object();
  }
  return view;
}

void UiParent::Pin(Axis axis, float side, float offset) const {
  AnchoredRect rect = object_->Anchoring();
  // On a stretched axis sizeDelta is the difference from the parent, so the present length is
  // stored before the anchors meet. In a parent of 400 with insets of 10 that is 380 instead of
  // -20.
  if (rect.anchorMin[axis] != rect.anchorMax[axis]) rect.sizeDelta[axis] = object_->LocalRect().Size()[axis];
  // Anchor and pivot share the side, so the offset runs from the parent's edge to the same edge of
  // the widget.
  rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis] = side;
  rect.position[axis] = offset;
  object_->SetAnchoring(rect);
}

void UiParent::Span(Axis axis, float lowInset, float highInset) const {
  AnchoredRect rect = object_->Anchoring();
  rect.anchorMin[axis] = 0;
  rect.anchorMax[axis] = 1;
  rect.pivot[axis] = 0.5f;
  rect.sizeDelta[axis] = -(lowInset + highInset);
  // The middle shifts by half the difference of the insets: 18 and 56 in a parent of 400 give a
  // length of 326 and a shift of -19, so it spans 18 to 344.
  rect.position[axis] = (lowInset - highInset) / 2;
  object_->SetAnchoring(rect);
}

void UiParent::Extend(Axis axis, float length) const {
  AnchoredRect rect = object_->Anchoring();
  // A stretched axis is gathered at its pivot, the middle after Group, so that the length no
  // longer depends on the parent. An axis that is already pinned keeps its side, whichever of the
  // two words came first.
  if (rect.anchorMin[axis] != rect.anchorMax[axis]) rect.anchorMin[axis] = rect.anchorMax[axis] = rect.pivot[axis];
  rect.sizeDelta[axis] = length;
  object_->SetAnchoring(rect);
}

void UiParent::AddLine(LineLayout::Axis axis, float spacing, Align align, Insets padding) const {
  // A second call changes the settings of the layout that is there instead of adding another.
  const auto line = object_->GetOrAdd<LineLayout>();
  line->axis = axis;
  line->spacing = spacing;
  line->align = align;
  line->padding = padding;
  object_->RequestLayout();
}

void UiParent::AddGrid(int columns, Vec2 cellSize, Vec2 spacing, Align align, Insets padding) const {
  const auto grid = object_->GetOrAdd<GridLayout>();
  grid->columns = columns;
  grid->cellSize = cellSize;
  grid->spacing = spacing;
  grid->align = align;
  grid->padding = padding;
  // The fields are written directly, so the layout has to be asked for here once they are all set.
  object_->RequestLayout();
}

}  // namespace engine
