#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace engine {

// Where a widget lies in its parent's rectangle. Anchors and pivot are fractions, y up.
struct AnchoredRect {
  Vec2 anchorMin{0.5f};
  Vec2 anchorMax{0.5f};
  Vec2 pivot{0.5f};
  Vec2 position{0};     // Of the pivot, from the same fraction of the anchors' span.
  Vec2 sizeDelta{100};  // Added to the anchors' span.

  bool operator==(const AnchoredRect&) const = default;
};

enum class Keep { Local, World };
enum class Search { Active, IncludeHidden };

// The number of a layer; there are up to 32, numbered as they are first named. "Default" is 0.
int LayerNamed(std::string_view name);

// A node of the scene: a name, a place, children and components.
class SceneObject final : public Tracked {
 public:
  // An active, empty object at the top of the scene.
  static SceneObject& Create(std::string name);
  SceneObject& AddChild(std::string childName);
  ~SceneObject() override;

  std::string name;
  std::string tag;
  int layer = 0;  // On layer 0 an object counts as being on its parent's.

  int EffectiveLayer() const;
  // The names from the top, with "/" between them.
  std::string Path() const;

  // --- Activity and life

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInScene() const { return activeInScene_; }
  // Showing wakes and enables before it returns. Hiding ends the sequences here and below for good.
  void SetActive(bool active);

  // At the end of this frame, or of the one in which the game time has passed. It may be asked twice.
  void Destroy(float afterSeconds = 0);
  void DestroyNow();
  // Moves the object to the top of the scene and lets it survive scene loads. Not for builders: it wakes there.
  void KeepAcrossScenes();

  // --- The tree

  Ref<SceneObject> Parent() const { return parent_; }
  // An empty parent is the top of the scene. The object becomes the last child.
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::Local);
  bool IsWithin(const SceneObject& ancestorOrSelf) const;

  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const;
  // A copy, so the tree may change during a walk over it.
  std::vector<Ref<SceneObject>> Children() const;
  // The list itself, for walks that change nothing.
  std::span<const std::unique_ptr<SceneObject>> ChildList() const { return children_; }
  // By name or by "path/of/names"; hidden children count.
  Ref<SceneObject> FindChild(std::string_view path) const;
  // This object and those below it, parents first. Search::Active leaves out children that are themselves hidden.
  void Visit(const std::function<void(SceneObject&)>& visit, Search search = Search::Active);

  // Siblings are laid out and drawn in this order.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  // --- Components

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  Ref<T> GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  // The next three look at this object too.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) {
    std::vector<Ref<T>> all;
    Visit([&all](SceneObject& object) { object.Collect(all); }, search);
    return all;
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) {
    const auto all = GetAllInChildren<T>(search);
    return all.empty() ? nullptr : all.front();
  }
  template <class T>
  Ref<T> GetInParents() const {
    Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  // Appends this object's own components of type T.
  template <class T>
  void Collect(std::vector<Ref<T>>& all) const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
    }
  }
  std::span<const std::unique_ptr<Component>> ComponentList() const { return components_; }

  // To OnMessage of every component here, if the object is active in the scene.
  void SendMessage(std::string_view message, std::string_view argument = {});

  // --- Place. "Local" is in the parent's space; the rest is in the world's.

  Vec3 LocalPosition() const;
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void LookAt(Vec3 point, Vec3 up = {0, 1, 0}) { SetRotation(LookRotation(point - Position(), up)); }

  const Mat4& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Shakes and punches: they move what is seen, but not the object's own position and scale.
  void SetWobble(Vec3 offset, Vec3 extraScale);

  // --- The rectangle of a widget. An object gets one with the first of these setters; it then decides the local x and
  // y.

  bool HasRect() const { return rect_.has_value(); }
  const AnchoredRect& Anchoring() const;
  void SetAnchoring(const AnchoredRect& rect);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 pivot);
  void SetAnchoredPosition(Vec2 position);
  void SetSizeDelta(Vec2 sizeDelta);
  // The size itself, whatever the anchors span.
  void SetSize(Vec2 size);
  // In the object's own space, whose origin is the pivot. Empty without a rectangle.
  const Rect& LocalRect() const;

  // Says that sizes, order or visibility changed here, so that the layouts above run again. The setters do it
  // themselves.
  void RequestLayout();
  // Whether that was said here or below since the last call.
  bool TakeLayoutRequest() { return std::exchange(wantsLayout_, false); }

 private:
  friend class SceneTree;
  friend class Workbench;

  explicit SceneObject(std::string objectName);

  void Attach(std::unique_ptr<Component> component);
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
  std::unique_ptr<SceneObject> Detach();
  void MoveUnder(SceneObject* parent);
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& affected);
  void Invalidate();
  void RefreshPlace() const;
  Vec2 AnchorPoint() const;

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  Vec3 wobbleOffset_{0};
  Vec3 wobbleScale_{0};
  std::optional<AnchoredRect> rect_;
  mutable Mat4 localToWorld_{1};
  mutable Rect localRect_;
  mutable bool placeIsStale_ = true;

  bool activeSelf_ = true;
  bool activeInScene_ = false;
  bool keptAcrossScenes_ = false;
  bool dying_ = false;
  bool wantsLayout_ = true;
};

}  // namespace engine
