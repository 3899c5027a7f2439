/*
 * Parses a template once into flat lists, from which it builds object trees as often as needed.
 * AddNode walks the JSON depth first and records objects and components, linked by index. Assemble
 * then makes all objects, adds all components and only after that reads their fields. Check and
 * Build share it and differ in how fields are read and in whether the result leaves the workbench.
 */
#include "engine/assets/blueprint.h"

#include <set>

#include "engine/base/error.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

constexpr std::size_t kMostObjects = 2000;
constexpr std::size_t kMostComponents = 4000;
constexpr std::size_t kMostLayers = 12;

// Layers are few and never given back, so templates together may name only a share of them.
int LayerFor(const Fields& field) {
  static std::set<std::string> named;
  const auto name = field.As<std::string>();
  // The set lasts as long as the program and serves all templates. Once it is full, names already
  // in it still pass.
  if (named.size() == kMostLayers && !named.contains(name)) field.Reject("a known layer");
  named.insert(name);
  return LayerNamed(name);
}

AnchoredRect ReadRect(const Fields& fields) {
  AnchoredRect rect;
  fields.Read("anchorMin", rect.anchorMin);
  fields.Read("anchorMax", rect.anchorMax);
  fields.Read("pivot", rect.pivot);
  fields.Read("position", rect.position);
  fields.Read("sizeDelta", rect.sizeDelta);
  return rect;
}

}  // namespace

// The fittings keep Fields made from this JSON, so the blueprint holds on to it.
Blueprint::Blueprint(std::string_view name, std::string_view text) : json_(ParsePackJson(text)) {
  AddNode(Fields(*json_), std::nullopt, name);
}

void Blueprint::AddNode(const Fields& fields, std::optional<std::size_t> parent, std::string_view defaultName) {
  Node node{.parent = parent, .name = fields.Get("name", std::string(defaultName))};
  fields.Read("tag", node.tag);
  fields.Read("active", node.active);
  fields.Read("position", node.position);
  fields.Read("scale", node.scale);
  node.rotation = Euler(fields.Get("rotation", Vec3(0)));
  if (const auto layer = fields.Find("layer")) node.layer = LayerFor(*layer);
  if (const auto rect = fields.Find("rect")) node.rect = ReadRect(*rect);

  // The place this node will take when it is pushed below. Its children are added after that, so a
  // parent's index is smaller than theirs, which Assemble relies on.
  const std::size_t index = nodes_.size();
  for (const Fields& component : fields.Items("components")) {
    const auto type = component.Get<std::string>("type");
    if (const ComponentKind* kind = FindComponentKind(type)) {
      fittings_.push_back({index, kind, component});
    } else {
      Log::Error("The object \"{}\" of a template has the unknown component \"{}\"", node.name, type);
    }
  }
  nodes_.push_back(std::move(node));
  // Tested at every node before its children, so reading stops at the 2001st object however many
  // follow.
  if (nodes_.size() > kMostObjects || fittings_.size() > kMostComponents) throw Failure("it is too large");
  for (const Fields& child : fields.Items("children")) AddNode(child, index, "Object");
}

void Blueprint::Check(Pack& pack) const {
  // Never released, so the copy goes away with the bench.
  const Workbench bench;
  Assemble(bench.Top(), pack, [this](const Fields& fields, const Reading& reading) {
    for (const auto& key : fields.KeysIgnoredBy(reading)) {
      // AddNode has used this key already; the component's own reading does not ask for it.
      if (key == "type") continue;
      Log::Warning("In the template \"{}\", a {} has no field \"{}\"", nodes_.front().name,
                   fields.Get<std::string>("type"), key);
    }
  });
}

void Blueprint::Build(SceneObject& parent, Pack& pack) const {
  Workbench bench;
  Assemble(bench.Top(), pack, [](const Fields& fields, const Reading& reading) { reading(fields); });
  // Handed over only when complete: if reading a field throws, `parent` has gained nothing.
  bench.Release(parent);
}

void Blueprint::Assemble(SceneObject& top, Pack& pack,
                         const std::function<void(const Fields&, const Reading&)>& read) const {
  std::vector<SceneObject*> objects;
  objects.reserve(nodes_.size());
  for (const Node& node : nodes_) {
    // The parent's object exists by now, since nodes are stored parents first.
    SceneObject& object = (node.parent ? *objects[*node.parent] : top).AddChild(node.name);
    object.tag = node.tag;
    object.layer = node.layer;
    object.SetActive(node.active);
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
    if (node.rect) object.SetAnchoring(*node.rect);
    objects.push_back(&object);
  }
  std::vector<Component*> components;
  components.reserve(fittings_.size());
  // All are added before any is read, so that a reading can look up other components, as that of a
  // button does with its image.
  for (const Fitting& fitting : fittings_) components.push_back(&fitting.kind->add(*objects[fitting.node]));
  // Last to first, so that a component finds the objects below it complete.
  for (std::size_t i = fittings_.size(); i-- > 0;) {
    read(fittings_[i].fields.For(pack, *objects[fittings_[i].node]), [&](const Fields& fields) {
      // Read here for every kind, so the readers of the kinds need not handle it.
      components[i]->SetEnabled(fields.Get("enabled", true));
      fittings_[i].kind->read(*components[i], fields);
    });
  }
}

}  // namespace engine
