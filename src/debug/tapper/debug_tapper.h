#pragma once

#include <boost/describe/enum.hpp>
#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "engine/ui/pointer.h"

namespace Palvo {

// Plays several fingers against the UI through the event system itself, not the device's touches, and keeps every
// event that a handler took in a ring log. Subclasses choose where each finger goes next.
class DebugTapper : public Component {
 public:
  static constexpr int DefaultLogSize = 8192;
  static constexpr int kFirstPointerId = 100;
  static constexpr int kMarksOrder = 32767;
  static constexpr float kIdle = std::numeric_limits<float>::max();

  // What the event system would keep of one pointer.
  struct PointerEvent {
    int pointerId = 0;
    PointerData data;
    Ref<SceneObject> currentRaycast;
    Ref<SceneObject> pressRaycast;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    Ref<SceneObject> lastPress;  // Whatever was pressed before the press object last changed.
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;

    const Ref<SceneObject>& pointerPress() const { return pointerPress_; }
    void SetPointerPress(const Ref<SceneObject>& object);

   private:
    Ref<SceneObject> pointerPress_;
  };

  // One finger. It is idle while `time` is at its maximum.
  struct Tap {
    Ref<Image> mark;
    Vec2 dragFrom{0};
    Vec2 dragTo{0};
    PointerEvent pointerEvent;
    float time = kIdle;
    float duration = 0;
  };

  struct LogItem {
    enum class EventType { Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Enter, Exit };
    BOOST_DESCRIBE_NESTED_ENUM(EventType, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Enter, Exit)

    std::chrono::system_clock::time_point Time;
    int PointerId = 0;
    EventType Type = EventType::Down;
    Vec2 Position{0};
    Ref<SceneObject> Object;

    // "HH:mm:ss.fff", the pointer, the type, the position and the object's name, by tabs.
    std::string ToString() const;
  };

  Sprite markSprite;
  bool autoStartEnabled = false;
  int tapCount = 8;
  int logSize = DefaultLogSize;
  float doubleClickThreshold = 0.3f;

  void ManualStart(int fingers, Sprite mark, int entries);
  void Fire(int finger, float fromX, float fromY, float toX, float toY, float duration);
  // The entries whose objects still exist, oldest first.
  std::vector<LogItem> LogItems() const;
  std::string LogText() const;
  int TapCount() const { return static_cast<int>(taps.size()); }
  const std::vector<Tap>& Taps() const { return taps; }

 protected:
  virtual void UpdateTap(int finger) = 0;
  virtual bool ToBeIgnored(const SceneObject& /*object*/) const { return false; }

  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Step(int finger, float deltaTime);
  Ref<SceneObject> Raycast(Tap& tap);
  void MoveTo(Tap& tap, Vec2 position);
  void Down(Tap& tap, const Ref<SceneObject>& hit);
  void Up(Tap& tap, const Ref<SceneObject>& hit);
  void Click(Tap& tap);
  void BeginDrag(Tap& tap);
  void Drag(Tap& tap, const Ref<SceneObject>& hit);
  void EndDrag(Tap& tap, const Ref<SceneObject>& hit);
  void Drop(Tap& tap, const Ref<SceneObject>& hit);
  // Runs the handlers upwards from `object`, and logs the one that took it.
  Ref<SceneObject> Execute(Tap& tap, const Ref<SceneObject>& object, PointerAction action, LogItem::EventType type);
  void Log(const Tap& tap, LogItem::EventType type, const Ref<SceneObject>& object);

  std::vector<Tap> taps;
  std::vector<LogItem> logItems;
  int nextLogPosition = 0;
};

}  // namespace Palvo
