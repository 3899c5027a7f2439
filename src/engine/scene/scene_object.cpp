/*
 * Keeps the tree of scene objects: who owns whom, in what order, and which objects are active. A
 * parent owns its children and the SceneTree owns the top objects, so moving an object means
 * handing its unique_ptr from one list to another. Changes to activity first update the flags of
 * the whole subtree and then let the components settle, and changes to the tree's shape ask for
 * layout.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/scene/scene_tree.h"

namespace engine {

int LayerNamed(std::string_view name) {
  constexpr std::size_t kMostLayers = 32;
  static std::vector<std::string> names{"Default"};
  const auto found = std::ranges::find(names, name);
  // A layer's number is its place in the list, so it never changes once given. "Default" is 0, and
  // the first new name gets 1.
  if (found != names.end()) return static_cast<int>(found - names.begin());
  if (names.size() == kMostLayers) throw Failure(fmt::format("No layer is left for \"{}\"", name));
  names.emplace_back(name);
  return static_cast<int>(names.size()) - 1;
}

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) { ++SceneTree::Current().objectCount; }

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
  auto& object = SceneTree::Current().top.emplace_back(new SceneObject(std::move(name)));
  // Set directly, without RefreshActivity, because a new object has no components or children to
  // tell.
  object->activeInScene_ = true;
  return *object;
}

SceneObject& SceneObject::AddChild(std::string childName) {
  if (IsDestroyed()) ThrowEmptyHandle(typeid(this));
  auto& child = children_.emplace_back(new SceneObject(std::move(childName)));
  child->parent_ = this;
  child->activeInScene_ = activeInScene_;
  RequestLayout();
  return *child;
}

// Layer 0 means "as the parent": a child at 0 below an object at 3 counts as 3, so a child cannot
// opt back into 0 there.
int SceneObject::EffectiveLayer() const { return layer != 0 || !parent_ ? layer : parent_->EffectiveLayer(); }

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RequestLayout();
  RefreshActivity();
}

// All flags are brought up to date before any component hears of it.
void SceneObject::RefreshActivity() {
  // Handles rather than pointers, as the hooks of one component may destroy another that is still
  // waiting in the list.
  std::vector<Ref<Component>> affected;
  MarkActivity(affected);
  for (const auto& component : affected) {
    if (component) component->Settle();
  }
}

void SceneObject::MarkActivity(std::vector<Ref<Component>>& affected) {
  const bool active = activeSelf_ && !IsDestroyed() && (!parent_ || parent_->activeInScene_);
  // The children depend on this object only through its activeInScene_, so when that stays the
  // same the whole subtree can be skipped.
  if (active == activeInScene_) return;
  activeInScene_ = active;
  for (const auto& component : components_) {
    // Stopped before any hook runs, so that no sequence outlives the hiding, even if a hook shows
    // the object again.
    if (!active) component->StopAllSequences();
    affected.emplace_back(*component);
  }
  for (const auto& child : children_) child->MarkActivity(affected);
}

void SceneObject::Destroy(float afterSeconds) { SceneTree::Current().Condemn(*this, afterSeconds); }

void SceneObject::DestroyNow() { SceneTree::Current().Destroy(*this); }

void SceneObject::KeepAcrossScenes() {
  // Set even for an object already at the top, where SetParent returns at once.
  keptAcrossScenes_ = true;
  SetParent(nullptr, Keep::World);
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : SceneTree::Current().top;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = Siblings();
  // Both the list and the index are found through parent_, so it may be cleared only after the
  // object is out. The caller then holds the sole ownership, and dropping it would destroy the
  // object.
  const auto slot = siblings.begin() + SiblingIndex();
  auto self = std::move(*slot);
  siblings.erase(slot);
  if (parent_) parent_->RequestLayout();
  parent_ = nullptr;
  return self;
}

void SceneObject::MoveUnder(SceneObject* parent) {
  auto self = Detach();
  // Set first, since Siblings() then names the new list.
  parent_ = parent;
  Siblings().push_back(std::move(self));
  Invalidate();
  RequestLayout();
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  if (IsDestroyed() || parent.Get() == parent_) return;
  // Putting an object below its own descendant would cut the two off from the tree in a ring that
  // owns itself.
  if (parent && parent->IsWithin(*this)) throw Failure(fmt::format("\"{}\" cannot be put below itself", Path()));
  // Read before the move, because afterwards the same calls would answer for the new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  MoveUnder(parent.Get());
  if (keep == Keep::World) {
    const Vec3 parentScale = parent_ ? parent_->WorldScale() : Vec3(1);
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 2 below a parent of scale 4 becomes 0.5 locally. If the parent is flat
    // along an axis the division has no answer, and the local scale is left alone.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
  }
  // Last, so that hooks find the object in its final place.
  RefreshActivity();
}

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (parent_ && parent_->IsWithin(ancestorOrSelf));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Failure(fmt::format("\"{}\" has no child {}", Path(), index));
  return *children_[index];
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
  std::vector<Ref<SceneObject>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(*child);
  return children;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return *child;
    // A miss goes on to the next child of that name: with two children "Arm", "Arm/Hand" is found
    // even if only the second has a "Hand".
    if (auto found = child->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

// By index, so that a visitor which changes the tree can do no harm.
void SceneObject::Visit(const std::function<void(SceneObject&)>& visit, Search search) {
  visit(*this);
  // The size is read at each step, so children that the visitor appends are visited too. A hidden
  // child hides its whole subtree from the walk, but the starting object is visited even when
  // hidden.
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (search == Search::IncludeHidden || children_[i]->activeSelf_) children_[i]->Visit(visit, search);
  }
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = Siblings();
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
  if (slot == siblings.end()) ThrowEmptyHandle(typeid(this));
  return static_cast<int>(slot - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const auto from = siblings.begin() + SiblingIndex();
  auto self = std::move(*from);
  siblings.erase(from);
  // The index counts places after the removal: moving A to 1 in A, B, C gives B, A, C. Too large
  // an index means the end, on which SetAsLastSibling relies.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  RequestLayout();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

void SceneObject::Attach(std::unique_ptr<Component> component) {
  if (IsDestroyed()) ThrowEmptyHandle(typeid(this));
  Component& attached = *components_.emplace_back(std::move(component));
  // Must precede Settle, which reads the object's state and may wake the component before Attach
  // returns.
  attached.object_ = this;
  RequestLayout();
  attached.Settle();
}

void SceneObject::SendMessage(std::string_view message, std::string_view argument) {
  if (!activeInScene_) return;
  // Gathered beforehand, so that a receiver may add or remove components without upsetting the
  // loop.
  std::vector<Ref<Component>> receivers;
  Collect(receivers);
  for (const auto& receiver : receivers) {
    if (receiver) Contained([&] { receiver->OnMessage(message, argument); });
  }
}

void SceneObject::RequestLayout() {
  // The ancestors are marked too, so a flag on one of them can stand for a change anywhere below
  // it.
  for (SceneObject* object = this; object; object = object->parent_) object->wantsLayout_ = true;
}

}  // namespace engine
