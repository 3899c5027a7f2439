#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// The scenes by name, and which one is showing.
class SceneManager {
 public:
  // Builds the scene's objects as children of `scene`. They move to the top and wake, in order, when it returns.
  using Builder = std::function<void(SceneObject& scene)>;

  void Register(std::string name, Builder build);
  bool Has(std::string_view name) const { return builders_.contains(name); }
  std::vector<std::string> Names() const;

  // Takes effect after this frame, so the caller runs on; the last request wins. An unknown name is logged and ignored.
  void Load(std::string_view name);
  void Reload() { Load(activeName_); }
  const std::string& ActiveName() const { return activeName_; }

  // The frame's step: replaces all that is not kept across scenes with the requested scene. Whether it did.
  bool LoadRequested();

 private:
  std::map<std::string, Builder, std::less<>> builders_;
  std::string activeName_;
  std::optional<std::string> requested_;
};

SceneManager& Scenes();

}  // namespace engine
