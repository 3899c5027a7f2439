#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// Searches over the whole scene. They see active objects only, parents first and siblings in order.
namespace engine {

// The objects at the top of the scene, hidden ones too, for walks that change nothing.
std::span<const std::unique_ptr<SceneObject>> TopObjects();

void VisitActiveObjects(const std::function<void(SceneObject&)>& visit);

// By name, or by "Parent/Child" with the first name at any depth.
Ref<SceneObject> FindObject(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents() {
  std::vector<Ref<T>> all;
  VisitActiveObjects([&all](SceneObject& object) { object.Collect(all); });
  return all;
}

template <class T>
Ref<T> FindComponent() {
  const auto all = FindComponents<T>();
  return all.empty() ? nullptr : all.front();
}

// How many objects exist, hidden ones too.
int LiveObjectCount();

}  // namespace engine
