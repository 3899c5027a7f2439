#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"

// The screen as a player reads it, for tests and tools.
namespace engine {

class SceneObject;

struct SeenWidget {
  enum class Kind { Text, Control } kind = Kind::Text;
  Ref<SceneObject> object;
  std::string text;        // Without tags; of a control, its label's.
  Rect area;               // In screen pixels, y up, after clipping.
  bool usable = false;     // A control that would answer a tap.
  bool reachable = false;  // No other graphic takes the pointer at its centre.
  float em = 0;            // Of a text: how tall its letters are set, in screen pixels, once shrunk to fit.
};

// The texts (those in the world too) and controls that are on the screen and not wholly transparent, back to front.
std::vector<SeenWidget> InspectScreen();

}  // namespace engine
