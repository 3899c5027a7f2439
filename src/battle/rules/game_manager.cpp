/*
 * Keeps the hit points of each group's castle in a map by group id. Registering rebuilds that map,
 * and later updates change only entries that Find returns, so an unknown group is logged and
 * skipped. Registration must come before the castles are initialised, because each reads its
 * group's entry then.
 */
#include "battle/rules/game_manager.h"

#include "battle/rules/gate_controller.h"
#include "battle/rules/stage_builder.h"

namespace {
constexpr const char* kLargeCastles[] = {"group1_castle_large(Clone)", "group2_castle_large(Clone)"};
}  // namespace

void GameManager::Register(const Records<NetworkData::InitGroup>& groups) {
  gates.clear();
  for (const auto& group : groups.OrEmpty()) {
    // A group named twice keeps its first entry; the second is only logged.
    if (group && !gates.try_emplace(group->groupId, *group).second) {
      Log::Error("[GameManager] Group {} is named twice", group->groupId);
    }
  }
}

GateInfo* GameManager::Find(int groupId) {
  const auto found = gates.find(groupId);
  if (found != gates.end()) return &found->second;
  Log::Error("[GameManager] There is no group {}", groupId);
  return nullptr;
}

void GameManager::InitGroups(const Records<NetworkData::InitGroup>& groups) {
  Register(groups);
  for (const auto& gate : FindComponents<GateController>()) gate->Init();
}

void GameManager::InitGroupsTutorial(const Records<NetworkData::InitGroup>& groups) {
  Register(groups);
  for (const auto& gate : stageBuilder->gatesTutorial) {
    if (gate) gate->Init();
  }
}

void GameManager::SearchGates() {
  // Starts the list afresh from the visible grid, then adds what the large castles hold, if they
  // exist.
  gatesTutorial = stageBuilder->visibleRoot->GetAllInChildren<GateController>();
  for (const char* name : kLargeCastles) {
    if (const auto castle = FindObject(name)) castle->Collect(gatesTutorial);
  }
}

void GameManager::UpdateGroups(const Records<NetworkData::ActionGroup>& groups) {
  for (const auto& group : groups.OrEmpty()) {
    GateInfo* info = group ? Find(group->id) : nullptr;
    if (!info) continue;
    info->nowHp = group->hp;
    info->maxHp = group->maxHp;
  }
}

void GameManager::UpdateGroups(const Records<NetworkData::InitGroup>& groups) {
  for (const auto& group : groups.OrEmpty()) {
    // Only the current hit points are set; the registered maximum stays as it is.
    if (group) SetHp(group->groupId, group->maxHp);
  }
}

void GameManager::UpdateGroupsTutorial(int gateId1, int hp1, int gateId2, int hp2) {
  SetHp(gateId1, hp1);
  SetHp(gateId2, hp2);
}

void GameManager::SetHp(int groupId, int hp) {
  if (GateInfo* info = Find(groupId)) info->nowHp = hp;
}
