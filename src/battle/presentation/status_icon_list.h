#pragma once

#include <string_view>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/absent.h"
#include "foundation/records/passive.h"

// The picture of one passive.
class StatusIcon : public Component {
 public:
  static constexpr const char* kTemplate = "Templates/StatusIcon";
  static constexpr float kSize = 44;  // Before it is scaled.

  static Ref<StatusIcon> Create(const Ref<SceneObject>& parent, std::string_view path = kTemplate);

  NetworkData::PassiveType SetType = NetworkData::PassiveType::none;
  Ref<Image> img;

  // `num` picks among the type's pictures, from 1.
  void SetData(NetworkData::PassiveType st, int num);
  void SetCastleData(NetworkData::PassiveType st, int num);
  void ChangeScale(float x, float y, float z) { Object().SetLocalScale({x, y, z}); }
  bool CheckSameType(NetworkData::PassiveType st) const { return st == SetType; }
};

// The icons of a participant, in rows of three that take turns; or those of a castle, all at once. It owns every child
// of its object.
class StatusIconList : public Component {
 public:
  static constexpr float kParticipantIconScale = 0.85f;
  static constexpr float kCastleIconScale = 0.7f;

  // Whether a passive of that type is shown as an icon.
  static bool IsStatusPassive(NetworkData::PassiveType type);

  Template<> rootStatusIcons;  // A row. A castle needs none.

  void UpdateStatusList(const Records<NetworkData::Passive>& passives);
  void AddStatusIcon(NetworkData::PassiveType type, int num);
  // Closes the gaps that removals have left.
  void ResetStatusIconList();

  void UpdateCastleStatusList(const Records<NetworkData::Passive>& passives);
  void AddCastleStatusIcon(NetworkData::PassiveType type, int num);

  // These two serve both.
  void RemoveStatusIcon(NetworkData::PassiveType type);
  void AllClear();

 private:
  void OnWake() override;
  void FlipPage();
  void Place(NetworkData::PassiveType type, int num);
  void PlaceAndRemember(NetworkData::PassiveType type, int num);
  void PlaceOnCastle(NetworkData::PassiveType type, int num);

  std::vector<Ref<StatusIcon>> lists;
  std::vector<Ref<StatusIcon>> castleLists;
  std::vector<Ref<SceneObject>> statusIconLists;  // The rows.
  int iconsInLastRow_ = 0;                        // Removed ones too, until the rows are laid again.
  std::size_t nowDisplayList = 0;
  int additionalAttackValue = 0;
};
