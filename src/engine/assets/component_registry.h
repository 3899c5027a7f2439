#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/assets/fields.h"

namespace engine {

// How the templates of a pack make one kind of component.
struct ComponentKind {
  std::function<Component&(SceneObject&)> add;
  // Runs when all of the template's objects and components exist, and none has woken.
  std::function<void(Component&, const Fields&)> read;
};

void RegisterComponentKind(std::string name, ComponentKind kind);
// Null for an unknown name. The engine's own components are always known.
const ComponentKind* FindComponentKind(std::string_view name);

// Lets templates name T:
//   RegisterComponent<Dust>("Dust");
//   RegisterComponent<Aura>("Aura", [](Aura& aura, const Fields& fields) { fields.Read("glow", aura.glow); });
template <class T>
void RegisterComponent(std::string name, std::type_identity_t<std::function<void(T&, const Fields&)>> read = {}) {
  RegisterComponentKind(std::move(name), {[](SceneObject& object) -> Component& { return *object.Add<T>(); },
                                          [read](Component& component, const Fields& fields) {
                                            if (read) read(static_cast<T&>(component), fields);
                                          }});
}

}  // namespace engine
