#pragma once

#include <map>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/participants.h"
#include "foundation/records/turn_results.h"

class GateController;
class StageBuilder;

// A group's castle, as the server last reported it.
struct GateInfo {
  explicit GateInfo(const NetworkData::InitGroup& group) : groupId(group.groupId), maxHp(group.maxHp), nowHp(maxHp) {}
  explicit GateInfo(int group) : groupId(group) {}

  int groupId;
  int maxHp = 10;
  int nowHp = 10;

  float damageRatio() const { return maxHp == 0 ? 0 : static_cast<float>(nowHp) / static_cast<float>(maxHp); }
};

// The hit points of the groups' castles.
class GameManager : public Component {
 public:
  static Ref<GameManager> Instance() { return instance; }

  Ref<StageBuilder> stageBuilder;
  std::map<int, GateInfo> gates;  // By group.
  std::vector<Ref<GateController>> gatesTutorial;

  // Null, and logged, for a group that was not registered.
  GateInfo* Find(int groupId);

  // Also initialises the castles that are showing.
  void InitGroups(const Records<NetworkData::InitGroup>& groups);
  void UpdateGroups(const Records<NetworkData::ActionGroup>& groups);

  // Also initialises every castle that the grid has built.
  void InitGroupsTutorial(const Records<NetworkData::InitGroup>& groups);
  void SearchGates();
  // Back to full.
  void UpdateGroups(const Records<NetworkData::InitGroup>& groups);
  void UpdateGroupsTutorial(int gateId1, int hp1, int gateId2, int hp2);

 private:
  void OnWake() override { instance = this; }
  void Register(const Records<NetworkData::InitGroup>& groups);
  void SetHp(int groupId, int hp);

  static inline Ref<GameManager> instance;
};
