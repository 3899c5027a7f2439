#pragma once

#include "engine/prelude.h"

namespace gear {

// Shows or hides the objects of widgets. One that the screen does not have is passed over.
template <class... Widgets>
void SetShown(bool shown, const Ref<Widgets>&... widgets) {
  ((widgets ? widgets->Object().SetActive(shown) : void()), ...);
}

}  // namespace gear
