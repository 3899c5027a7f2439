#include "engine/scene/template.h"

#include "engine/base/error.h"
#include "engine/scene/scene_tree.h"

namespace engine {

// The top is in no tree and is never active, and so neither is anything below it.
Workbench::Workbench() : top_(new SceneObject("Workbench")) {}

Workbench::~Workbench() { SceneTree::Current().Bury(std::move(top_)); }

SceneObject& Workbench::Product() const {
  if (top_->ChildCount() != 1) throw Failure(fmt::format("A template built {} objects", top_->ChildCount()));
  return top_->Child(0);
}

void Workbench::Release(const Ref<SceneObject>& parent) {
  std::vector<Ref<Component>> affected;
  for (const auto& object : top_->Children()) {
    object->MoveUnder(parent.Get());
    object->MarkActivity(affected);
  }
  for (const auto& component : affected) {
    if (component) component->Settle();
  }
}

}  // namespace engine
