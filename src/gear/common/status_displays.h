#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/item_replies.h"
#include "gear/common/equipment_records.h"

// One battle value: the player's total, a part's share of it, and what a trial would change.
class StatusDisplay : public Component {
 public:
  Ref<Text> currentWeaponStatus;
  Ref<Text> defaultWeaponStatus;
  Ref<Text> differenceWeaponStatus;  // A row may have none.

  void Init();
  void SetDefaultStatus(int total);
  void SetDefaultWeaponStatus(int part);
  void SetDefaultWeaponStatusSell(int part);
  void SetUserTryStatus(int total, int part);
  void SetDiffStatus(int difference);
  void ResetDifference() { SetDiffStatus(0); }
  void HideDifference();

 private:
  void WriteDifference(std::int64_t difference, bool asGain);

  int defaultStatus_ = 0;
};

// The four battle values beside the avatar.
class EquipmentStatusDisplayManager : public Component {
 public:
  Ref<StatusDisplay> atkObj;
  Ref<StatusDisplay> defObj;
  Ref<StatusDisplay> spdObj;
  Ref<StatusDisplay> emoObj;
  Ref<Text> cost;  // Only where one item is shown by itself.

  void Init();
  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void HideDifference();
  void ResetDifference();

  // The totals.
  void UpdateEquipmentStatusData(const NetworkData::PlayerStatus& playerInfo);
  void SetStatus(const Equipment::Status& status);

  // The part's share; without a part, 0.
  void SetCurrentStatus(int positionId, const Records<Equipment::Equip>& equip);
  void SetUserWeaponStatus(const Shared<NetworkData::WebItem>& part);

  void SetDiffStatus(const Equipment::DiffStatus& difference);
  void SetUserTryStatus(const NetworkData::WebPlayer& status, const NetworkData::WebItem& part);
  void SetUserTryStatus(const NetworkData::PartsBuyStatus& status, const NetworkData::WebItem& part);

  void SetSingleWeaponStatus(const NetworkData::WebItem& part);
  void Reset();

 private:
  using Values = std::array<int, 4>;

  std::array<Ref<StatusDisplay>, 4> Rows() const { return {atkObj, defObj, spdObj, emoObj}; }
  void Write(void (StatusDisplay::*write)(int), const Values& values);
  void WriteTrial(const Values& totals, const Values& part);
};

// How far a part has been tuned, as a row of stars.
class TuneStarDisplay : public Component {
 public:
  std::vector<Ref<Image>> stars;
  Sprite starOn;
  Sprite starOff;

  void SetStars(const OptionalText& starsNumber);
};
