#pragma once

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/records/absent.h"

namespace gear {

inline SceneObject& ObjectOf(SceneObject& object) { return object; }
inline SceneObject& ObjectOf(const Component& component) { return component.Object(); }

// Shows or hides the objects of widgets, or objects. One that the screen does not have is passed over.
template <class... Widgets>
void SetShown(bool shown, const Ref<Widgets>&... widgets) {
  ((widgets ? ObjectOf(*widgets).SetActive(shown) : void()), ...);
}

// For one of a row of choices: the selected one is lit, and ignores taps.
inline void ShowSelection(Button& button, bool isSelected, const Sprite& on, const Sprite& off) {
  button.image->sprite = isSelected ? on : off;
  button.SetEnabled(!isSelected);
}

// For showing a record that may be absent: its values then read as 0 and its texts as empty.
template <class Record>
const Record& OrBlank(const Shared<Record>& record) {
  static const Record kBlank;
  return record ? *record : kBlank;
}

}  // namespace gear
