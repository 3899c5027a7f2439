#pragma once

#include <memory>
#include <string>

#include "engine/prelude.h"
#include "kits/novel/chapter.h"

namespace Novik {

class AdvEngine;

// A row of a chapter, ready to be played.
class AdvCommand {
 public:
  virtual ~AdvCommand() = default;

  virtual void DoCommand(AdvEngine& engine) = 0;
  // The picture that must be loaded before the chapter starts, if any.
  virtual std::string Picture() const { return {}; }
};

// Turns rows into commands.
class CommandParser {
 public:
  // Asked first, with the command's id and its row. A source that knows the id fills the last argument.
  Event<const std::string&, const Row&, std::unique_ptr<AdvCommand>&> customSources;

  // A row that nobody knows is logged, and does nothing.
  std::unique_ptr<AdvCommand> Create(const Row& row) const;
};

// A game's own commands. It sits on the engine's object or below it.
class CustomCommandSet : public Component {
 public:
  virtual void OnBootInit(CommandParser& parser) = 0;
};

}  // namespace Novik
