/*
 * Drives simulated fingers one step per update. A finger with no stroke under way is handed to the
 * subclass's UpdateTap, which can call Fire; if Fire finds an object under the start point, Down
 * presses it and sets the time to 0, which starts the stroke. Later steps move the finger, cast
 * again and go on to BeginDrag, Drag or Up. Events go out through Execute, which also feeds the
 * ring log. ManualStart has to come before Fire, because it creates the fingers, their marks and
 * the log.
 */
#include "debug/tapper/debug_tapper.h"

#include <ctime>

#include "engine/base/time.h"
#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "foundation/core/enum_common.h"
#include "platform/device.h"

namespace Palvo {

namespace {

using EventType = DebugTapper::LogItem::EventType;

std::string ClockText(std::chrono::system_clock::time_point time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The broken-down time stops at whole seconds, so the fraction comes from the time since the
  // epoch: 61234 ms leaves 234.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
  return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec, millis);
}

float SquaredDistance(Vec2 a, Vec2 b) {
  const Vec2 d = b - a;
  return d.x * d.x + d.y * d.y;
}

bool IsOnScreen(Vec2 point) {
  const Vec2 screen = ScreenSize();
  return point.x >= 0 && point.y >= 0 && point.x <= screen.x && point.y <= screen.y;
}

}  // namespace

void DebugTapper::PointerEvent::SetPointerPress(const Ref<SceneObject>& object) {
  // Setting the same object again must not push it into lastPress. The change to null in Up is
  // what leaves the finished press there for the next Down to compare with.
  if (pointerPress_ == object) return;
  lastPress = pointerPress_;
  pointerPress_ = object;
}

std::string DebugTapper::LogItem::ToString() const {
  return fmt::format("{}\t{}\t{}\t({:.1f}, {:.1f})\t{}", ClockText(Time), PointerId, EnumCommon::ToString(Type),
                     Position.x, Position.y, Object ? Object->name : "");
}

void DebugTapper::OnStart() {
  if (autoStartEnabled) ManualStart(tapCount, markSprite, logSize);
}

void DebugTapper::ManualStart(int fingers, Sprite mark, int entries) {
  // At least one entry, because Log takes its position modulo the size. The blank entries have no
  // object, which is how LogItems knows to skip them.
  logItems.assign(std::max(entries, 1), LogItem{});
  nextLogPosition = 0;
  taps.assign(std::max(fingers, 0), Tap{});
  // No raycaster: the marks never catch the fingers.
  if (!Object().Get<Canvas>()) Object().Add<Canvas>(kMarksOrder);
  for (int i = 0; i < TapCount(); ++i) {
    SceneObject& markObject = Object().AddChild(fmt::format("TapMark{}", i));
    markObject.SetActive(false);
    const auto image = markObject.Add<Image>();
    image->sprite = mark;
    // With both anchors at the origin, a pointer position serves as the mark's anchored position
    // without conversion.
    markObject.SetAnchors({0, 0}, {0, 0});
    markObject.SetSizeDelta(mark ? mark.Size() : Vec2(0));
    taps[i].mark = image;
    taps[i].pointerEvent.pointerId = kFirstPointerId + i;
  }
}

// Strokes stop advancing with the component, so their marks would otherwise stay where the fingers
// last were.
void DebugTapper::OnDisable() {
  for (const Tap& tap : taps) {
    if (tap.mark) tap.mark->Object().SetActive(false);
  }
}

void DebugTapper::OnUpdate() {
  const float deltaTime = Time::Delta();
  for (int finger = 0; finger < TapCount(); ++finger) Step(finger, deltaTime);
}

void DebugTapper::Step(int finger, float deltaTime) {
  Tap& tap = taps[finger];
  // The idle time is the largest float, so an idle finger comes through here on each update until
  // a press resets it.
  if (tap.time >= tap.duration) {
    if (tap.pointerEvent.dragging) EndDrag(tap, nullptr);
    UpdateTap(finger);
    return;
  }
  tap.time += deltaTime;
  // The clamp makes the last step land exactly on the target: 0.12 s into a stroke of 0.1 s gives
  // 1, not 1.2.
  const float t = std::clamp(tap.time / tap.duration, 0.0f, 1.0f);
  MoveTo(tap, tap.dragFrom + (tap.dragTo - tap.dragFrom) * t);
  const Ref<SceneObject> hit = Raycast(tap);
  PointerEvent& pointer = tap.pointerEvent;
  // The end is tested first, so a stroke that finishes in its first step is a press and release,
  // however far it went.
  if (t >= 1) {
    Up(tap, hit);
  } else if (pointer.dragging) {
    Drag(tap, hit);
  } else if (SquaredDistance(tap.dragFrom, pointer.data.position) >= kDragThreshold * kDragThreshold) {
    BeginDrag(tap);
  }
}

// Throws for a finger outside the range that ManualStart set up. The duration must be above 0,
// since Step takes a time that has reached it as the end of the stroke.
void DebugTapper::Fire(int finger, float fromX, float fromY, float toX, float toY, float duration) {
  Tap& tap = taps.at(finger);
  const Vec2 from{fromX, fromY};
  tap.pointerEvent.data.position = from;
  tap.mark->Object().SetAnchoredPosition(from);
  tap.dragFrom = from;
  tap.dragTo = {toX, toY};
  tap.duration = duration;
  // Over nothing there is no press and an idle finger stays idle, so the next update asks
  // UpdateTap for another stroke.
  if (const Ref<SceneObject> hit = Raycast(tap)) Down(tap, hit);
  tap.mark->Object().SetActive(true);
}

void DebugTapper::MoveTo(Tap& tap, Vec2 position) {
  PointerData& data = tap.pointerEvent.data;
  // Has to be taken before the position is overwritten.
  data.delta = position - data.position;
  data.position = position;
  tap.mark->Object().SetAnchoredPosition(position);
}

Ref<SceneObject> DebugTapper::Raycast(Tap& tap) {
  // Beyond the glass the event system finds nothing, even where a backdrop stands out past the edge.
  if (!IsOnScreen(tap.pointerEvent.data.position)) return nullptr;
  for (const Ref<SceneObject>& hit : Pointer::HitsAt(tap.pointerEvent.data.position)) {
    // An ignored object does not block the finger: the next hit in the list gets it.
    if (ToBeIgnored(*hit)) continue;
    tap.pointerEvent.currentRaycast = hit;
    return hit;
  }
  return nullptr;
}

void DebugTapper::Down(Tap& tap, const Ref<SceneObject>& hit) {
  PointerEvent& pointer = tap.pointerEvent;
  pointer.data.delta = Vec2(0);
  pointer.dragging = false;
  pointer.useDragThreshold = true;
  pointer.data.pressPosition = pointer.data.position;
  pointer.pressRaycast = pointer.currentRaycast;
  pointer.rawPointerPress = hit;

  const Ref<SceneObject> handler = Execute(tap, hit, PointerAction::Down, EventType::Down);
  // An object that takes clicks but not presses still counts as pressed for the click count,
  // though only a press handler becomes the press object.
  const Ref<SceneObject> pressed = handler ? handler : Pointer::HandlerOf(hit, PointerAction::Click);

  // Against the press before this one, so before this one becomes the press object.
  const double now = Time::RealNow();
  // With the default threshold of 0.3 s, pressing the same press handler again after 0.2 s makes
  // the count 2; after 0.4 s it starts over at 1.
  const bool again = pressed == pointer.lastPress && now - pointer.clickTime < doubleClickThreshold;
  pointer.clickCount = again ? pointer.clickCount + 1 : 1;
  pointer.clickTime = now;
  if (handler) pointer.SetPointerPress(handler);
  tap.time = 0;
}

void DebugTapper::Up(Tap& tap, const Ref<SceneObject>& hit) {
  PointerEvent& pointer = tap.pointerEvent;
  if (pointer.rawPointerPress) {
    Execute(tap, pointer.rawPointerPress, PointerAction::Up, EventType::Up);
    // A click depends on the object under the finger at release, not on the distance travelled in
    // between.
    if (pointer.rawPointerPress == hit) Click(tap);
    pointer.SetPointerPress(nullptr);
    pointer.rawPointerPress = nullptr;
  }
  // The drag has its own target, so it can still be ended after the press has been cleared.
  if (pointer.dragging) EndDrag(tap, hit);
  tap.time = kIdle;
  tap.mark->Object().SetActive(false);
}

void DebugTapper::Click(Tap& tap) {
  Execute(tap, tap.pointerEvent.rawPointerPress, PointerAction::Click, EventType::Click);
}

void DebugTapper::BeginDrag(Tap& tap) {
  PointerEvent& pointer = tap.pointerEvent;
  const Ref<SceneObject> root = pointer.rawPointerPress ? pointer.rawPointerPress : pointer.pointerPress();
  if (!root) return;
  pointer.dragging = true;
  pointer.useDragThreshold = true;
  // Whoever takes the start of the drag also gets the rest of it. If nobody does, the target is a
  // handler of Drag, or failing that one of EndDrag.
  if (const auto handler = Execute(tap, root, PointerAction::BeginDrag, EventType::BeginDrag)) {
    pointer.pointerDrag = handler;
    return;
  }
  pointer.pointerDrag = Pointer::HandlerOf(root, PointerAction::Drag);
  if (!pointer.pointerDrag) pointer.pointerDrag = Pointer::HandlerOf(root, PointerAction::EndDrag);
}

void DebugTapper::Drag(Tap& tap, const Ref<SceneObject>& hit) {
  // With no target for the drag, the finger is lifted early instead of travelling on to its end
  // point.
  if (!tap.pointerEvent.pointerDrag) return Up(tap, hit);
  Execute(tap, tap.pointerEvent.pointerDrag, PointerAction::Drag, EventType::Drag);
}

void DebugTapper::EndDrag(Tap& tap, const Ref<SceneObject>& hit) {
  // The drop goes out before the end of the drag, while the drag target is still set. A null hit
  // means no drop.
  Drop(tap, hit);
  PointerEvent& pointer = tap.pointerEvent;
  if (pointer.pointerDrag) Execute(tap, pointer.pointerDrag, PointerAction::EndDrag, EventType::EndDrag);
  pointer.dragging = false;
  pointer.pointerDrag = nullptr;
  pointer.useDragThreshold = false;
}

void DebugTapper::Drop(Tap& tap, const Ref<SceneObject>& hit) {
  if (hit) Execute(tap, hit, PointerAction::Drop, EventType::Drop);
}

Ref<SceneObject> DebugTapper::Execute(Tap& tap, const Ref<SceneObject>& object, PointerAction action,
                                      LogItem::EventType type) {
  if (!object) return nullptr;
  const Ref<SceneObject> handler = Pointer::Send(object, action, tap.pointerEvent.data);
  if (handler) Log(tap, type, handler);
  return handler;
}

void DebugTapper::Log(const Tap& tap, LogItem::EventType type, const Ref<SceneObject>& object) {
  logItems[nextLogPosition] = {Platform().device.Now(), tap.pointerEvent.pointerId, type,
                               tap.pointerEvent.data.position, object};
  // Wraps round to overwrite the oldest entry: in a log of 4, position 3 is followed by 0.
  nextLogPosition = (nextLogPosition + 1) % static_cast<int>(logItems.size());
}

std::vector<DebugTapper::LogItem> DebugTapper::LogItems() const {
  std::vector<LogItem> items;
  const int size = static_cast<int>(logItems.size());
  for (int i = 0; i < size; ++i) {
    // The next slot to write is also the oldest once the ring is full: with 4 slots and position
    // 1, the order is 1, 2, 3, 0.
    const LogItem& item = logItems[(nextLogPosition + i) % size];
    if (item.Object) items.push_back(item);
  }
  return items;
}

std::string DebugTapper::LogText() const {
  std::string text;
  for (const LogItem& item : LogItems()) text += item.ToString() + "\n";
  return text;
}

}  // namespace Palvo
