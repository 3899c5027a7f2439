#pragma once

#include <memory>
#include <string>

#include "kits/novel/commands.h"

namespace Novik {

// The game's two chapter commands, "Particle" and "ParticleOff", and the effects that they name.
class CustomCommand : public CustomCommandSet {
 public:
  Ref<SceneObject> particleAnime1;  // "circle"
  Ref<SceneObject> particleAnime2;  // "black_moya"
  Ref<SceneObject> particleAnime3;  // "purple_moya"

  void OnBootInit(CommandParser& parser) override;
  void CreateCustomCommand(const std::string& id, const Row& row, std::unique_ptr<AdvCommand>& command);

  // Empty for an unknown name.
  Ref<SceneObject> ParticleNamed(const std::string& name) const;
};

}  // namespace Novik
