/*
 * Holds no state of its own: each helper walks an object's tree, a tag's matches or a group's
 * toggles anew. The component forms pass on to the object forms, and the layer name is resolved to
 * a number first. Removing children goes through DestroyChildren, which hides them before it
 * destroys them.
 */
#include "foundation/core/extensions.h"

#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace SceneObjectExtensions {

std::vector<Ref<SceneObject>> GetChildren(const Ref<SceneObject>& object, bool includeInactive) {
  std::vector<Ref<SceneObject>> descendants;
  const auto collect = [&](SceneObject& each) {
    // Leaves out the object itself. The test is for activity in the scene, so a child that is
    // switched on beneath a hidden parent counts as inactive.
    if (&each != object.Get() && (includeInactive || each.IsActiveInScene())) descendants.emplace_back(each);
  };
  object->Visit(collect, Search::IncludeHidden);
  return descendants;
}

std::vector<Ref<SceneObject>> FindSceneObjectsWithTag(std::string_view tag, const Condition& condition) {
  auto found = FindAllWithTag(tag);
  // Without a condition every match stays; calling an empty function would throw.
  if (condition) std::erase_if(found, [&](const Ref<SceneObject>& object) { return !condition(*object); });
  return found;
}

Ref<SceneObject> FindSceneObjectWithTag(std::string_view tag, const Condition& condition) {
  // The condition runs on every tagged object, not just up to the first match, so it should have
  // no side effects.
  const auto found = FindSceneObjectsWithTag(tag, condition);
  return found.empty() ? nullptr : found.front();
}

void SetTagRecursively(const Ref<SceneObject>& object, const std::string& tag) {
  object->tag = tag;
  for (const auto& child : object->ChildList()) child->tag = tag;
}

void SetLayerRecursively(const Ref<SceneObject>& object, int layer) {
  object->layer = layer;
  for (const auto& child : object->ChildList()) child->layer = layer;
}

void SetLayerRecursively(const Ref<SceneObject>& object, std::string_view layerName) {
  SetLayerRecursively(object, LayerNamed(layerName));
}

void ClearChild(const Ref<SceneObject>& parent) {
  Extensions::DestroyChildren(parent);
  // Destruction waits for the frame's end, so the children are detached here to leave the parent
  // empty for code that fills it again in the same frame.
  for (const auto& child : parent->Children()) child->SetParent(nullptr);
}

}  // namespace SceneObjectExtensions

namespace Extensions {

std::string GetHexString(Color color) {
  // Clamping comes first, so that each channel fits two digits: 0.5 becomes 127.5, is cut to 127
  // and prints as 7F, while 1.5 prints as FF.
  const auto byte = [](float channel) { return TruncateToInt(Clamp01(channel) * 255); };
  return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

int ToMS(float seconds) { return TruncateToInt(TruncateToInt(seconds) * 1000.0); }

void DisableColliders(const Ref<SceneObject>& object) {
  for (const auto& collider : object->GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

void DestroyChildren(const Ref<SceneObject>& parent, bool forceImmediate) {
  SetChildrenActive(parent, false);
  for (const auto& child : parent->Children()) {
    if (child) forceImmediate ? child->DestroyNow() : child->Destroy();
  }
}

void SetChildrenActive(const Ref<SceneObject>& parent, bool active) {
  for (const auto& child : parent->Children()) {
    if (child) child->SetActive(active);
  }
}

void SetActive(const Ref<SceneObject>& object, bool active, float /*seconds*/) { object->SetActive(active); }

// The object is taken by value because the sequence runs on after the call, when a caller's
// reference may be gone.
Sequence IESetActive(Ref<SceneObject> object, bool active, float seconds) {
  co_await Seconds(seconds);
  // The object may have been destroyed during the wait.
  if (object) object->SetActive(active);
}

}  // namespace Extensions

std::vector<Ref<SceneObject>> ComponentExtensions::GetChildren(const Ref<Component>& component, bool includeInactive) {
  return SceneObjectExtensions::GetChildren(component->Object(), includeInactive);
}

// Each axis is rounded by itself: (2.5, 3.5) becomes (2, 4).
IntVector2 Vector2Extensions::ToInt(Vec2 vector) { return {RoundToInt(vector.x), RoundToInt(vector.y)}; }

void ColorExtensions::SetAlpha(const Ref<SpriteRenderer>& renderer, float alpha) { renderer->SetAlpha(alpha); }

void SelectableExtension::SetInteractable(const Ref<Selectable>& selectable, bool enabled, bool recursive) {
  selectable->SetInteractable(enabled);
  if (!recursive) return;
  // All get the same state, so a control below that was disabled on its own is enabled again too.
  for (const auto& each : selectable->Object().GetAllInChildren<Selectable>()) each->SetInteractable(enabled);
}

Ref<Toggle> ToggleGroupExtension::GetActive(const Ref<ToggleGroup>& group) {
  for (const auto& toggle : group->Toggles()) {
    if (toggle && toggle->IsOn()) return toggle;
  }
  return nullptr;
}

Ref<Text> ToggleGroupExtension::GetActiveText(const Ref<ToggleGroup>& group) {
  const auto toggle = GetActive(group);
  // The toggle that is on needs a child named "Label".
  return toggle ? toggle->Object().FindChild("Label")->Get<Text>() : nullptr;
}
