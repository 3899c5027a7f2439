#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/item_replies.h"
#include "gear/common/equipment_records.h"

// The cards in place of the avatar: either a row of one tile per card of a loadout, or three fixed slots filled from
// a favourite loadout and the owned items.
class CardsDisplayController : public Component {
 public:
  // Makes one tile of the row under the given parent and fills it: (parent, owned item id, position, URL, job id).
  using TileMaker = std::function<void(const Ref<SceneObject>&, int, int, const std::string&, int)>;

  struct Slot {
    Ref<Button> button;
    Ref<Image> job;
  };

  Ref<SceneObject> row;  // The tiles go here; the fixed slots must lie outside it.
  TileMaker objEquipCardDisplay;
  std::array<Slot, 3> slots;  // Positions 2010, 2020, 2030.
  Sprite notEquip;

  void ShowCard(const std::string& resourceUrl, const Records<Equipment::Equip>& loadout);
  void HideCards();
  void DisplayCards(const Shared<NetworkData::WebFavorite>& favorite, const Records<NetworkData::WebItem>& inventory);
  // The tried card in its slot, then the rest from the favourite.
  void SetData(const NetworkData::WebItem& tryWeapon, const std::string& positionId,
               const Shared<NetworkData::WebFavorite>& favorite, const Records<NetworkData::WebItem>& inventory);

  static constexpr std::array<std::string_view, 3> kPositions{"2010", "2020", "2030"};

 private:
  void SetCard(const NetworkData::WebItem& card, Slot& slot);
  void ShowEmpty(Slot& slot) const;
  void ShowPicture(Slot& slot, const std::string& url);
  static void SetCardObj(const NetworkData::WebItem& card, const Ref<Image>& job);
};
