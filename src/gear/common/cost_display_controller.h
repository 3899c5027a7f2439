#pragma once

#include "engine/prelude.h"
#include "foundation/records/item_replies.h"
#include "gear/common/equipment_records.h"

// Shows how much of the cost limits a loadout uses.
class CostDisplayController : public Component {
 public:
  static constexpr int kDefaultEquipmentLimit = 30;
  static constexpr int kDefaultCardLimit = 10;

  Ref<Text> equipmentCost;
  Ref<Text> cardCost;  // A screen may have none.

  // Writes the status as it is, and remembers nothing.
  void setCost(const Equipment::Status& status);

  // Writes what is remembered.
  void Init();
  void PBInitCost();
  // These two only remember.
  void SetCost(int cost);
  void SetCosts(const Shared<NetworkData::WebPlayerEquipmentCost>& costs);
  // Remembers and writes.
  void SetCosts(const Shared<NetworkData::PlayerStatus>& status);

  bool isCostOver(int equippedCost, int comparedCost) const;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }

 private:
  int currentEquipmentCost_ = 0;
  int equipmentMaxCost_ = 0;
  int currentCardCost_ = 0;
  int cardMaxCost_ = 0;
};
