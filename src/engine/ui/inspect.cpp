/*
 * Lists the texts and controls a player would see, with their place on the screen and whether a
 * tap could reach them. InspectScreen adds the texts of the world first, as whatever lies on a
 * screen canvas is in front of them. WalkScreen then brings the canvases' objects from back to
 * front, and each first covers the widgets already listed, then adds its own. What has no area
 * left within the screen is dropped, so the order of the list is also the order of depth.
 */
#include "engine/ui/inspect.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "engine/ui/controls.h"
#include "engine/ui/screen_walk.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using Kind = SeenWidget::Kind;

bool ShowsLetters(const Text& text) {
  // Tags alone make no letters, because the plain text is what is tested.
  return text.IsLive() && text.color.a * text.opacity > 0 && !text.PlainText().empty();
}

// A gauge and an area that is only dragged are no controls.
Ref<PointerHandler> ControlOn(const SceneObject& object) {
  std::vector<Ref<PointerHandler>> handlers;
  object.Collect(handlers);
  const auto found = std::ranges::find_if(handlers, [](const auto& handler) {
    // Liveness is not asked here, so a disabled control is still listed, only as not usable. A
    // PointerArea that listens just for the release passes too, since it then handles Down.
    return handler->Handles(PointerAction::Click) || handler->Handles(PointerAction::Down);
  });
  return found == handlers.end() ? nullptr : *found;
}

std::string LabelOf(SceneObject& object) {
  // A button's own label goes first. If it shows nothing, the first showing text at or below the
  // object serves.
  if (const auto button = object.Get<Button>(); button && button->label && ShowsLetters(*button->label)) {
    return button->label->PlainText();
  }
  for (const auto& text : object.GetAllInChildren<Text>()) {
    if (ShowsLetters(*text)) return text->PlainText();
  }
  return {};
}

// The upright bounds of where `project` puts the corners of an object's letters.
template <class Project>
Rect LetterBounds(const Text& text, Project project) {
  const Rect area = text.LetterArea();
  Vec2 min = project(area.Min());
  Vec2 max = min;
  // All four corners are needed, because under rotation any of them can be the outermost.
  for (const Vec2 corner : {area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
    min = glm::min(min, project(corner));
    max = glm::max(max, project(corner));
  }
  return Rect::Between(min, max);
}

Rect AreaInWorld(const Text& text) {
  const SceneObject& object = text.Object();
  for (const auto& camera : FindComponents<Camera>()) {
    const bool sees = camera->IsLive() && (camera->layers >> object.EffectiveLayer() & 1) != 0;
    // The first live camera that draws the object's layer and has its position no nearer than the
    // near plane decides. With layers 0b100 and layer 2, the shift leaves 1, so that camera sees
    // it. If none does, the area stays empty and Add drops the text.
    if (!sees || camera->WorldToScreen(object.Position()).z < camera->nearClip) continue;
    return LetterBounds(text, [&](Vec2 point) { return Vec2(camera->WorldToScreen(object.ToWorld(Vec3(point, 0)))); });
  }
  return {};
}

Rect AreaOnScreen(const Text& text) {
  const SceneObject& object = text.Object();
  float pixelsPerUnit = 1;
  // The climb does not stop at the first canvas, so the outermost one sets the scale.
  for (Ref<SceneObject> above = text.Object(); above; above = above->Parent()) {
    if (const auto canvas = above->Get<Canvas>()) pixelsPerUnit = canvas->pixelsPerUnit;
  }
  return LetterBounds(text, [&](Vec2 point) { return Vec2(object.ToWorld(Vec3(point, 0))) * pixelsPerUnit; });
}

// The letters' size on the screen, from how much taller their area is there than in the object's space.
float EmOnScreen(const Text& text, Rect shown) {
  // Letters fitted at 20 in an area 50 high that shows 100 pixels high come to 20 * 100 / 50 = 40.
  // Callers pass the area before clipping, or a half hidden text would seem to have smaller
  // letters.
  const float height = text.LetterArea().height;
  return height > 0 ? text.FittedSize() * shown.height / height : 0;
}

// Lists widgets from back to front; each graphic that takes the pointer covers some of those before it.
class Inspection {
 public:
  void SeeInWorld(const Text& text) {
    if (!ShowsLetters(text) || Surroundings::Of(text.Object()).alpha <= 0) return;
    const Rect area = AreaInWorld(text);
    Add({.kind = Kind::Text,
         .object = text.Object(),
         .text = text.PlainText(),
         .area = area,
         .em = EmOnScreen(text, area)});
  }

  void SeeOnScreen(SceneObject& object, const Surroundings& surroundings) {
    // Comes before the object's own widgets are added, so that it cannot cover those. It also
    // comes before the test of alpha: a transparent graphic still takes the pointer.
    Cover(object, surroundings);
    if (surroundings.alpha <= 0) return;
    if (const auto control = ControlOn(object)) {
      const auto selectable = control.As<Selectable>();
      const bool usable = surroundings.blocksPointer && (selectable ? selectable->IsUsable() : control->IsLive());
      Add({Kind::Control, object, LabelOf(object), surroundings.Clipped(ScreenRectOf(object)), usable});
    }
    if (const auto text = object.Get<Text>(); text && ShowsLetters(*text)) {
      const Rect area = AreaOnScreen(*text);
      Add({.kind = Kind::Text,
           .object = object,
           .text = text->PlainText(),
           .area = surroundings.Clipped(area),
           .em = EmOnScreen(*text, area)});
    }
  }

  std::vector<SeenWidget> Take() { return std::move(seen_); }

 private:
  void Add(SeenWidget widget) {
    // Only later graphics can take reachability away, so every widget starts with it.
    widget.area = widget.area.Intersection(Rect::Between(Vec2(0), ScreenSize()));
    widget.reachable = true;
    if (!widget.area.IsEmpty()) seen_.push_back(std::move(widget));
  }

  void Cover(const SceneObject& object, const Surroundings& surroundings) {
    const auto graphic = object.Get<Graphic>();
    if (!graphic || !graphic->takesPointer) return;
    for (SeenWidget& widget : seen_) {
      // What lies within the widget's own object, such as a button's label, does not cover it.
      if (!widget.reachable || object.IsWithin(*widget.object)) continue;
      widget.reachable = !TakesPointerAt(object, surroundings, widget.area.Center());
    }
  }

  std::vector<SeenWidget> seen_;
};

}  // namespace

std::vector<SeenWidget> InspectScreen() {
  Inspection inspection;
  for (const auto& text : FindComponents<Text>()) {
    // The walk below brings the texts on screen canvases, which would otherwise be listed twice.
    if (!IsOnScreenCanvas(text->Object())) inspection.SeeInWorld(*text);
  }
  WalkScreen([&](SceneObject& object, const Surroundings& around) { inspection.SeeOnScreen(object, around); });
  return inspection.Take();
}

}  // namespace engine
