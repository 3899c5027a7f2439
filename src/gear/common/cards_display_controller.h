#pragma once

#include <functional>
#include <string>

#include "engine/prelude.h"
#include "foundation/assets/image_cache.h"
#include "gear/common/equipment_records.h"

namespace NetworkData {
struct WebFavorite;
struct WebItem;
}  // namespace NetworkData

// The cards in place of the avatar: one tile per card of a loadout, in the order of their positions. Beside the row
// stand three fixed slots, one per card position, that show a favourite loadout and a tried card.
class CardsDisplayController : public Component {
 public:
  // Makes one tile of the row under the given parent and fills it: (parent, owned item id, position, URL, job id).
  using TileMaker = std::function<void(const Ref<SceneObject>&, int, int, const std::string&, int)>;

  Ref<SceneObject> row;  // The tiles go here, and nothing else.
  TileMaker objEquipCardDisplay;

  // The fixed slots of positions 2010, 2020 and 2030, outside `row`, and the picture of an empty one.
  Ref<Button> card1btn, card2btn, card3btn;
  Ref<Image> card1job, card2job, card3job;
  Sprite notEquip;
  // What the fixed slots show: the favourite loadout on display, the owned items, and the picked position.
  std::function<Shared<NetworkData::WebFavorite>()> GetFavoriteInfo;
  std::function<Records<NetworkData::WebItem>()> GetInventory;
  std::function<std::string()> GetPositionId;

  void ShowCard(const std::string& resourceUrl, const Records<Equipment::Equip>& loadout);
  void HideCards();

  void DisplayCards();
  // Puts a tried card into the slot of the picked position, then redraws the slots from the favourite.
  void SetData(const NetworkData::WebItem& tryWeapon);
  void SetCard(const NetworkData::WebItem& tryWeapon, ImageCache::ImageType imgType, const Ref<Button>& cardBtn,
               const Ref<Image>& cardImg);
  static void SetCardObj(const NetworkData::WebItem& cardObj, const Ref<Image>& cardImg);

 private:
  struct Slot {
    std::string_view positionId;
    Ref<Button> button;
    Ref<Image> job;
  };
  std::array<Slot, 3> Slots() const;
  void ShowWhenLoaded(const Ref<Button>& cardBtn, ImageCache::ImageType imgType, const std::string& url);
};
