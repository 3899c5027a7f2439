#pragma once

namespace app {

// Makes the game's templates, bundle components and scenes known to the engine.
void Compose();

}  // namespace app
