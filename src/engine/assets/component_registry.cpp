/*
 * Keeps one map of component kinds by name for the whole program, filled with the engine's own on
 * first use.
 */
#include "engine/assets/component_registry.h"

#include <map>

#include "engine/assets/engine_components.h"

namespace engine {
namespace {

std::map<std::string, ComponentKind, std::less<>>& Kinds() {
  static std::map<std::string, ComponentKind, std::less<>> kinds;
  static bool hasEngineKinds = false;
  // The flag goes up before the call, because registering comes back into this function and would
  // otherwise recurse without end.
  if (!std::exchange(hasEngineKinds, true)) RegisterEngineComponents();
  return kinds;
}

}  // namespace

void RegisterComponentKind(std::string name, ComponentKind kind) { Kinds()[std::move(name)] = std::move(kind); }

// Elements of a map stay where they are when others are added, so blueprints can keep the pointer.
const ComponentKind* FindComponentKind(std::string_view name) {
  const auto found = Kinds().find(name);
  return found == Kinds().end() ? nullptr : &found->second;
}

}  // namespace engine
