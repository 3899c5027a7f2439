/*
 * Searches the current scene by walking its active objects from the top. The searches here all go
 * through VisitActiveObjects, and so share its order and its blindness to hidden objects.
 */
#include "engine/scene/find.h"

#include "engine/scene/scene_tree.h"

namespace engine {

std::span<const std::unique_ptr<SceneObject>> TopObjects() { return SceneTree::Current().top; }

void VisitActiveObjects(const std::function<void(SceneObject&)>& visit) {
  // The list is fetched anew at each step, because a visit may add top objects and so move its
  // storage.
  for (std::size_t i = 0; i < TopObjects().size(); ++i) {
    if (TopObjects()[i]->IsActiveInScene()) TopObjects()[i]->Visit(visit);
  }
}

Ref<SceneObject> FindObject(std::string_view path) {
  const auto slash = path.find('/');
  Ref<SceneObject> found;
  VisitActiveObjects([&](SceneObject& object) {
    if (found || object.name != path.substr(0, slash)) return;
    // For "Door/Handle", "Door" is matched here and "Handle" is left to FindChild. That also finds
    // hidden children, hence the check below.
    const Ref<SceneObject> candidate = slash == path.npos ? object : object.FindChild(path.substr(slash + 1));
    if (candidate && candidate->IsActiveInScene()) found = candidate;
  });
  return found;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
  const auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<Ref<SceneObject>> FindAllWithTag(std::string_view tag) {
  std::vector<Ref<SceneObject>> all;
  VisitActiveObjects([&](SceneObject& object) {
    if (object.tag == tag) all.emplace_back(object);
  });
  return all;
}

int LiveObjectCount() { return SceneTree::Current().objectCount; }

}  // namespace engine
