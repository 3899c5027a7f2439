#pragma once

#include "engine/prelude.h"
#include "engine/scene/find.h"
#include "engine/text/strings.h"

namespace Norvet::Common {

// A component of which a scene has one. It does not survive a scene load unless the subclass sees to that.
template <class T, class Base = Component>
class SingletonComponent : public Base {
 public:
  // The registered one, else the first active one in the scene, else a new one on an object of its own.
  static Ref<T> Instance() {
    if (!instance) instance = FindComponent<T>();
    if (!instance) instance = SceneObject::Create(Replace(TypeName(typeid(T)), "::", ".")).template Add<T>();
    return instance;
  }

 protected:
  // The first live copy registers; a later one, which a scene brings while the first lives on, removes its object
  // and answers false.
  bool RegisterFirstCopy() {
    if (instance && instance.Get() != this) {
      this->SetEnabled(false);
      this->Object().Destroy();
      return false;
    }
    instance = static_cast<T*>(this);
    return true;
  }

  // For one that lasts the whole run by its own nature: the first copy is also kept across scenes.
  bool RegisterForTheRun() {
    if (!RegisterFirstCopy()) return false;
    this->Object().KeepAcrossScenes();
    return true;
  }

  static inline Ref<T> instance;

 private:
  // Only the component itself derives from it.
  SingletonComponent() = default;
  friend T;
};

}  // namespace Norvet::Common
