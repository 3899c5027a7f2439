#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "engine/scene/find.h"

// Small helpers on scene objects, widgets and engine values.

namespace engine {
class Selectable;
}

struct IntVector2 {
  int x = 0;
  int y = 0;

  static const IntVector2 zero;
  bool operator==(const IntVector2&) const = default;
};
inline const IntVector2 IntVector2::zero{};

namespace SceneObjectExtensions {

using Condition = std::function<bool(SceneObject&)>;

// The base of the sort types that the sorted searches take. It finds every pair equal and has no label.
class BaseHierarchySort {
 public:
  virtual ~BaseHierarchySort() = default;
  virtual int Compare(const SceneObject&, const SceneObject&) const { return 0; }
  virtual std::string content() const { return {}; }
};

// Orders the objects of a sorted search. It finds every pair equal, whatever the sort type, so that the search's stable
// sort keeps the find order.
template <std::derived_from<BaseHierarchySort> Sort>
struct BaseHierarchySortCompare {
  int Compare(const SceneObject&, const SceneObject&) const { return 0; }
  bool operator()(const SceneObject& a, const SceneObject& b) const { return Compare(a, b) < 0; }
};

// All descendants, depth first.
std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& object, bool includeInactive = false);

// Searches see active objects only, in the order of the scene's tree.
std::vector<Ref<SceneObject>> FindSceneObjectsWithTag(std::string_view tag, const Condition& condition = {});
Ref<SceneObject> FindSceneObjectWithTag(std::string_view tag, const Condition& condition);

template <std::derived_from<BaseHierarchySort> Sort>
std::vector<Ref<SceneObject>> FindSceneObjectsWithTag(std::string_view tag) {
  auto found = FindSceneObjectsWithTag(tag);
  std::ranges::stable_sort(found, BaseHierarchySortCompare<Sort>(),
                           [](const auto& object) -> auto& { return *object; });
  return found;
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(const std::function<bool(T&)>& condition = {}) {
  auto found = FindComponents<T>();
  if (condition) std::erase_if(found, [&](const Ref<T>& component) { return !condition(*component); });
  return found;
}

// Ordered by their objects.
template <class T, std::derived_from<BaseHierarchySort> Sort>
std::vector<Ref<T>> FindObjectsOfType() {
  auto found = FindObjectsOfType<T>();
  std::ranges::stable_sort(found, BaseHierarchySortCompare<Sort>(),
                           [](const Ref<T>& component) -> SceneObject& { return component->Object(); });
  return found;
}

template <class T>
Ref<T> FindObjectOfType(const std::function<bool(T&)>& condition) {
  const auto found = FindObjectsOfType<T>(condition);
  return found.empty() ? nullptr : found.front();
}

// A copy at the top of the scene, which is in its place before it wakes.
template <class T>
Ref<T> Instantiate(const Template<T>& source, Vec3 position, Quat rotation) {
  const Template<T> placed([&](SceneObject& parent) {
    source.GetBuilder()(parent);
    parent.Child(0).SetLocalPosition(position);
    parent.Child(0).SetLocalRotation(rotation);
  });
  return placed.Instantiate();
}

// In spite of their names, these reach the object and its direct children only.
void SetTagRecursively(const Ref<SceneObject>& object, const std::string& tag);
void SetLayerRecursively(const Ref<SceneObject>& object, int layer);
void SetLayerRecursively(const Ref<SceneObject>& object, std::string_view layerName);

// The children are hidden and leave at once; they are destroyed at the frame's end.
void ClearChild(const Ref<SceneObject>& parent);

}  // namespace SceneObjectExtensions

namespace Extensions {

// "RRGGBB"; each channel is cut, not rounded.
std::string GetHexString(Color color);
// Of the whole seconds only: 1.9 gives 1000.
int ToMS(float seconds);

// On the object and its active descendants.
void DisableColliders(const Ref<SceneObject>& object);
// The children are hidden at once, but stay until the frame's end unless that is forced.
void DestroyChildren(const Ref<SceneObject>& parent, bool forceImmediate = false);
void SetChildrenActive(const Ref<SceneObject>& parent, bool active);
// At once: the seconds are there for callers of the other form, which waits them.
void SetActive(const Ref<SceneObject>& object, bool active, float seconds);
Sequence IESetActive(Ref<SceneObject> object, bool active, float seconds);

template <class T>
Ref<T> GetOrAddComponent(const Ref<Component>& component) {
  return component->Object().GetOrAdd<T>();
}

}  // namespace Extensions

namespace ComponentExtensions {
std::vector<Ref<SceneObject>> GetChildren(const Ref<Component>& component, bool includeInactive = false);
}

namespace Vector2Extensions {
// Halves go to the even neighbour.
IntVector2 ToInt(Vec2 vector);
}  // namespace Vector2Extensions

namespace ColorExtensions {
void SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha);
}

namespace SelectableExtension {
// When recursive, also every selectable on the active objects below.
void SetInteractable(const Ref<Selectable>& selectable, bool enabled, bool recursive = false);
}  // namespace SelectableExtension

namespace ToggleGroupExtension {
// The first toggle that is on, and the text of its child "Label"; empty when all are off.
Ref<Toggle> GetActive(const Ref<ToggleGroup>& group);
Ref<Text> GetActiveText(const Ref<ToggleGroup>& group);
}  // namespace ToggleGroupExtension
