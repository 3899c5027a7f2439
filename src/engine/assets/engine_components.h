#pragma once

#include "engine/animation/animation.h"

namespace engine {

class Fields;

// How the engine's own components are written in a template; docs/content.md lists the fields.
void RegisterEngineComponents();
Animation ReadAnimation(const Fields& fields);

}  // namespace engine
