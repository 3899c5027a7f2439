#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/scene/scene_object.h"

namespace engine {

// A place outside the scene where objects are built and wired before any of them wakes.
class Workbench {
 public:
  Workbench();
  // What is still on it goes, never having woken.
  ~Workbench();
  Workbench(const Workbench&) = delete;
  Workbench& operator=(const Workbench&) = delete;

  // The parent to build under.
  SceneObject& Top() const { return *top_; }
  // The one object that a template's builder has made.
  SceneObject& Product() const;
  // Moves everything under `parent`, or to the top of the scene, and wakes it.
  void Release(const Ref<SceneObject>& parent);

 private:
  std::unique_ptr<SceneObject> top_;
};

// A way to make copies of an object: a function that builds one under the parent it is given. The same function can
// place one in a scene. T is the component by which a copy is handled, or SceneObject.
template <class T = SceneObject>
class Template {
 public:
  using Builder = std::function<void(SceneObject& parent)>;

  Template() = default;
  template <std::invocable<SceneObject&> Build>
  Template(Build build) : build_(std::move(build)) {}
  template <class U>
  explicit Template(const Template<U>& other) : build_(other.GetBuilder()) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  const Builder& GetBuilder() const { return build_; }

  // Builds a copy, whose name ends in "(Clone)", and wakes it under `parent` with its local placement as built.
  // `prepare` sees it before it wakes. An empty template throws.
  Ref<T> Instantiate(const Ref<SceneObject>& parent = nullptr,
                     const std::function<void(std::type_identity_t<T>&)>& prepare = {}) const {
    Workbench bench;
    const Ref<T> copy = BuildOn(bench);
    bench.Product().name += "(Clone)";
    if (prepare) prepare(*copy);
    bench.Release(parent);
    return copy;
  }

  // Builds a copy that never wakes, to be read for as long as the bench lasts.
  Ref<T> BuildOn(Workbench& bench) const {
    if (!build_) ThrowEmptyHandle(typeid(this));
    build_(bench.Top());
    if constexpr (std::same_as<T, SceneObject>) {
      return bench.Product();
    } else {
      return bench.Product().GetInChildren<T>(Search::IncludeHidden);
    }
  }

 private:
  Builder build_;
};

}  // namespace engine
