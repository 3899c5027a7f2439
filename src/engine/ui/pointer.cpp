/*
 * Turns the frame's input events into calls on widgets. Each event goes to the Route for its type:
 * pointer events drive the single Press, the wheel is sent to what lies under it, and keys and
 * text go to the focused InputField. Press finds at Begin who takes the press, the click and the
 * drag, and keeps to them until End, wherever the pointer goes. HitsAt finds the graphics under a
 * point through WalkScreen, and HandlerOf climbs from a hit to the nearest object with a live
 * handler.
 */
#include "engine/ui/pointer.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/run_state.h"
#include "engine/frame.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/input_field.h"
#include "engine/ui/screen_walk.h"

namespace engine {
namespace {

using enum PointerAction;

Ref<SceneObject> FrontHit(Vec2 screenPoint) {
  const auto hits = Pointer::HitsAt(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

std::vector<Ref<PointerHandler>> HandlersOn(const SceneObject& object, PointerAction action) {
  std::vector<Ref<PointerHandler>> handlers;
  object.Collect(handlers);
  // Handlers that are not live are dropped, so the search in HandlerOf passes on to the parent.
  std::erase_if(handlers, [action](const auto& handler) { return !handler->IsLive() || !handler->Handles(action); });
  return handlers;
}

// To that object alone.
void Deliver(const Ref<SceneObject>& object, PointerAction action, const PointerData& pointer) {
  if (!object) return;
  for (const auto& handler : HandlersOn(*object, action)) {
    // Checked again, because a handler called earlier in this loop may have destroyed or disabled
    // this one.
    if (handler && handler->IsLive()) Contained([&] { handler->OnPointer(action, pointer); });
  }
}

// One press, from the finger's coming down to its lifting.
class Press {
 public:
  void Begin(Vec2 position) {
    // A release that never arrived must not leave a widget held.
    clickable_ = nullptr;
    // With clickable_ cleared first, the old press gets its Up and EndDrag where the pointer last
    // was, but no click.
    if (pressed_ || dragging_) End(pointer_.position);
    pointer_ = {.position = position, .pressPosition = position};
    const Ref<SceneObject> hit = FrontHit(position);
    // A press outside the focused field takes its focus away, and does so before the pressed
    // widget hears of the press.
    if (const auto field = InputField::Focused(); field && !(hit && hit->IsWithin(field->Object()))) {
      Contained([&] { field->Unfocus(); });
    }
    clickable_ = Pointer::HandlerOf(hit, Click);
    // Click, drag and press are each sought on their own, so three objects may share one press: a
    // button can wait for the click while an area around it waits for the drag.
    draggable_ = Pointer::HandlerOf(hit, Drag);
    pressed_ = Pointer::HandlerOf(hit, Down);
    // One that handles only Up is still kept for the release; the Down delivered below then finds
    // no handler on it.
    if (!pressed_) pressed_ = Pointer::HandlerOf(hit, Up);
    overClickable_ = true;
    Deliver(pressed_, Down, pointer_);
  }

  void Move(Vec2 position) {
    if (position == pointer_.position) return;
    pointer_.position = position;
    // Once the drag has begun the click is lost for good, even if the pointer returns to where it
    // was pressed.
    if (!dragging_ && draggable_ && glm::distance(position, pointer_.pressPosition) >= kDragThreshold) {
      dragging_ = true;
      clickable_ = nullptr;
      // Counting from the press loses none of the way. Pressed at x = 0 and moved to 6, nothing
      // happens; at 12 the drag begins, and its first delta is 12, not 6.
      draggedTo_ = pointer_.pressPosition;
      Deliver(draggable_, BeginDrag, pointer_);
    }
    if (dragging_) {
      pointer_.delta = position - std::exchange(draggedTo_, position);
      Deliver(draggable_, Drag, pointer_);
    }
    overClickable_ = IsOverClickable();
  }

  void End(Vec2 position) {
    Move(position);
    // Move returns early if the position is the same, yet the widgets under it may have changed
    // since, so the test is made afresh.
    overClickable_ = IsOverClickable();
    // The state is cleared before any handler runs, so one that asks for ClickCandidate or
    // IsDragging finds no press going on. The copy holds what is still to be delivered.
    const Press ended = std::exchange(*this, {});
    Deliver(ended.pressed_, Up, ended.pointer_);
    Deliver(ended.ClickCandidate(), Click, ended.pointer_);
    if (!ended.dragging_) return;
    // The object under the pointer gets the drop before the dragged one hears that its drag has
    // ended.
    Pointer::Send(FrontHit(position), Drop, ended.pointer_);
    Deliver(ended.draggable_, EndDrag, ended.pointer_);
  }

  Ref<SceneObject> ClickCandidate() const { return overClickable_ ? clickable_ : nullptr; }
  bool IsDragging() const { return dragging_; }

 private:
  bool IsOverClickable() const {
    // Compares the handlers, not the hits: releasing over another part of the same button is still
    // a click.
    return clickable_ && Pointer::HandlerOf(FrontHit(pointer_.position), Click) == clickable_;
  }

  PointerData pointer_;
  Vec2 draggedTo_{0};
  Ref<SceneObject> pressed_, clickable_, draggable_;
  bool overClickable_ = false;
  bool dragging_ = false;
};
RunState<Press> press;

void Route(const platform::PointerInput& input) {
  switch (input.phase) {
    case platform::PointerInput::Phase::Down: return press->Begin(input.position);
    // Without a press this only records the position, as there is no one to drag or click.
    case platform::PointerInput::Phase::Move: return press->Move(input.position);
    case platform::PointerInput::Phase::Up: return press->End(input.position);
  }
}

void Route(const platform::WheelInput& input) {
  Pointer::Send(FrontHit(input.position), Scroll, {input.position, input.delta, input.position});
}

void Route(const platform::KeyInput& input) {
  if (const auto field = InputField::Focused()) field->Press(input.key);
}

void Route(const platform::TextInput& input) {
  if (const auto field = InputField::Focused()) field->Type(input);
}

// Does nothing, but std::visit needs a Route for every type of event.
void Route(platform::AppInput /*change*/) {}

}  // namespace

// Whoever listens for a part of a drag takes the whole of it, and whoever waits for the release takes the press.
bool PointerArea::Handles(PointerAction action) const {
  switch (action) {
    case Down:
    case Up: return onDown.HasListeners() || onUp.HasListeners();
    case Click: return onClick.HasListeners();
    case BeginDrag:
    case Drag:
    case EndDrag: return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
    case Drop:
    // Never claimed, so that HandlerOf looks for a taker further up.
    case Scroll: break;
  }
  return false;
}

void PointerArea::OnPointer(PointerAction action, const PointerData& pointer) {
  switch (action) {
    case Down: return onDown.Invoke(pointer);
    case Up: return onUp.Invoke(pointer);
    case Click: return onClick.Invoke(pointer);
    case BeginDrag: return onBeginDrag.Invoke(pointer);
    case Drag: return onDrag.Invoke(pointer);
    case EndDrag: return onEndDrag.Invoke(pointer);
    case Drop:
    case Scroll: return;
  }
}

std::vector<Ref<SceneObject>> Pointer::HitsAt(Vec2 screenPoint) {
  std::vector<Ref<SceneObject>> hits;
  WalkScreen([&](SceneObject& object, const Surroundings& surroundings) {
    if (TakesPointerAt(object, surroundings, screenPoint)) hits.emplace_back(object);
  });
  // The walk goes from back to front, while callers want the frontmost first.
  std::ranges::reverse(hits);
  return hits;
}

Ref<SceneObject> Pointer::HandlerOf(const Ref<SceneObject>& object, PointerAction action) {
  // A null object, or a climb past the root, ends with null, which Deliver and Send accept.
  Ref<SceneObject> candidate = object;
  while (candidate && HandlersOn(*candidate, action).empty()) candidate = candidate->Parent();
  return candidate;
}

Ref<SceneObject> Pointer::Send(const Ref<SceneObject>& object, PointerAction action, const PointerData& pointer) {
  Ref<SceneObject> handler = HandlerOf(object, action);
  Deliver(handler, action, pointer);
  return handler;
}

Ref<SceneObject> Pointer::ClickCandidate() { return press->ClickCandidate(); }

bool Pointer::IsDragging() { return press->IsDragging(); }

void frame::DeliverInputToWidgets() {
  for (const auto& event : Input::Events()) {
    Contained([&] { std::visit([](const auto& input) { Route(input); }, event); });
  }
}

}  // namespace engine
