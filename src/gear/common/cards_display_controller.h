#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "gear/common/equipment_records.h"

// The cards in place of the avatar: one tile per card of a loadout, in the order of their positions.
class CardsDisplayController : public Component {
 public:
  // Makes one tile of the row under the given parent and fills it: (parent, owned item id, position, URL, job id).
  using TileMaker = std::function<void(const Ref<SceneObject>&, int, int, const std::string&, int)>;

  Ref<SceneObject> row;  // The tiles go here, and nothing else.
  TileMaker objEquipCardDisplay;

  void ShowCard(const std::string& resourceUrl, const Records<Equipment::Equip>& loadout);
  void HideCards();
};
