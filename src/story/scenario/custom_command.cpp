/*
 * Registers a factory with the parser that turns rows with two command ids into commands showing
 * or hiding the scene's effects. A command keeps only the effect's name and a reference to its
 * `CustomCommand`, and looks the effect up when it runs. The effects may therefore be assigned
 * after the row is parsed.
 */
#include "story/scenario/custom_command.h"

namespace Novik {
namespace {

// A command whose first argument names an effect.
class ParticleCommand : public AdvCommand {
 public:
  ParticleCommand(const Row& row, Ref<CustomCommand> creator)
      : particleName(row.Argument(0)), set(std::move(creator)) {}

 protected:
  std::string particleName;
  Ref<CustomCommand> set;
};

class CustomAdvCommandParticle final : public ParticleCommand {
 public:
  using ParticleCommand::ParticleCommand;

  void DoCommand(AdvEngine& /*engine*/) override {
    // An unknown name gives an empty reference, and the command then does nothing.
    if (const auto effect = set->ParticleNamed(particleName)) effect->SetActive(true);
  }
};

// Without a name that it knows, it hides them all.
class CustomAdvCommandParticleStop final : public ParticleCommand {
 public:
  using ParticleCommand::ParticleCommand;

  void DoCommand(AdvEngine& /*engine*/) override {
    const auto named = set->ParticleNamed(particleName);
    for (const auto& effect : {set->particleAnime1, set->particleAnime2, set->particleAnime3}) {
      // "circle" hides `particleAnime1` alone; an empty `named` lets all three through.
      if (!named || effect == named) effect->SetActive(false);
    }
  }
};

}  // namespace

void CustomCommand::OnBootInit(CommandParser& parser) {
  parser.customSources.Add(this, &CustomCommand::CreateCustomCommand);
}

void CustomCommand::CreateCustomCommand(const std::string& id, const Row& row, std::unique_ptr<AdvCommand>& command) {
  // For any other id `command` is left as it came, so what it already holds is kept.
  if (id == "Particle") command = std::make_unique<CustomAdvCommandParticle>(row, this);
  if (id == "ParticleOff") command = std::make_unique<CustomAdvCommandParticleStop>(row, this);
}

Ref<SceneObject> CustomCommand::ParticleNamed(const std::string& name) const {
  if (name == "circle") return particleAnime1;
  if (name == "black_moya") return particleAnime2;
  if (name == "purple_moya") return particleAnime3;
  return nullptr;
}

}  // namespace Novik
