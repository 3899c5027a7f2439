#pragma once

#include <string>
#include <vector>

#include "foundation/core/singleton_component.h"
#include "foundation/records/turn_results.h"

// A castle on the grid. The operations on statuses are called on Instance(), and reach each castle through the grid.
class GateController : public Norvet::Common::SingletonComponent<GateController> {
 public:
  // The damage levels, which index the looks.
  static constexpr int kBroken = 0;
  static constexpr int kDamaged = 1;
  static constexpr int kIntact = 2;

  static int DamageLevel(int nowhp, int maxhp);
  // The castle on the panel that a record's `id` names. Empty, and logged, when there is none.
  static Ref<GateController> Find(int panelId);

  int totalPenaltyDamage = 0;
  int nowDamageLevel = kBroken;
  bool IsReraise = false;
  int ReraiseValue = 0;
  int groupId = 1;
  int hp = 0;
  int maxHp = 0;  // The ceiling, which penalties lower.
  int rootMaxHp = 0;
  std::vector<Ref<SceneObject>> damageLevels;

  void Init();
  // Shows one hit or recovery. True when a hit has lowered the damage level.
  bool TakeDamage(const NetworkData::AttackableGates& hit, bool isPenalty, const std::string& effect,
                  int arrowStormActionOrder = 0);
  void SetDamageSprites(int nowhp, int maxhp);

  // Whether it lies broken with a reraise pending.
  bool MustReraise() const { return IsReraise && nowDamageLevel <= kBroken; }
  // Shows the recovery; the reraise and all status icons are then gone.
  void Reraise();

  void SetStatus(const Records<NetworkData::AttackableGates>& records);
  void AddStatus(const Records<NetworkData::AttackableGates>& records);
  void RemoveStatus(const Records<NetworkData::AttackableGates>& records);
  static void AllClearStatus(const Ref<GateController>& gate);

 private:
  void OnDisable() override { Thaw(); }

  void RefreshCeiling() { maxHp = rootMaxHp - totalPenaltyDamage; }
  void ShowLook();
  void Break();
  Sequence Freeze();
  void Thaw();
  void TakeReraiseFrom(const Records<NetworkData::Passive>& passives);

  bool initialised_ = false;
  bool isFreezing_ = false;
  bool isFirstDebug = false;
};
