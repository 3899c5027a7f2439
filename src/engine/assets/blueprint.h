#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"

namespace engine {

// A pack's template, parsed once: a tree of objects whose components come from the registry.
class Blueprint {
 public:
  // Throws when the text is no template. Unknown components are logged and left out.
  Blueprint(std::string_view name, std::string_view text);

  // Builds a copy and drops it. Throws when a component's field is wrong, and warns of fields that nothing reads.
  void Check(Pack& pack) const;
  void Build(SceneObject& parent, Pack& pack) const;

 private:
  struct Node {
    std::optional<std::size_t> parent;
    std::string name;
    std::string tag;
    int layer = 0;
    bool active = true;
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
    std::optional<AnchoredRect> rect;
  };
  struct Fitting {
    std::size_t node;
    const ComponentKind* kind;
    Fields fields;
  };

  using Reading = std::function<void(const Fields&)>;

  void Assemble(SceneObject& top, Pack& pack, const std::function<void(const Fields&, const Reading&)>& read) const;
  void AddNode(const Fields& fields, std::optional<std::size_t> parent, std::string_view defaultName);

  std::shared_ptr<const Json> json_;
  std::vector<Node> nodes_;  // Parents first.
  std::vector<Fitting> fittings_;
};

}  // namespace engine
