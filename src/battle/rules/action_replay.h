#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "foundation/records/turn_results.h"

class Player;
class PlayerModel;

// Shows what one participant did in an action turn. It decides nothing: every number and cell is the record's.
class ActionReplay {
 public:
  ActionReplay(Player& registry, const Ref<PlayerModel>& actor, Shared<NetworkData::ActionPlayer> record);

  // The replay must outlive it.
  Sequence Play();
  // Makes ready, on other threads, the pictures of the cut-ins, card, aura and hit effect that `Play` is going to
  // show, as things stand before any record of the turn is played. They stay ready while what it gives back is held.
  std::vector<Sprite> PreparePictures() const;

 private:
  using Passives = Records<NetworkData::Passive>;
  enum class Whom { Others, Self };
  struct Target {
    Ref<PlayerModel> model;
    Shared<NetworkData::AttackablePlayers> hit;
  };

  Sequence Attack();
  Sequence SpecialDeadly();
  Sequence WeaponSkill(bool isRight);
  Sequence BuddyBlast();
  Sequence Deadly();

  Sequence Strike();
  Sequence HitFromAfar();
  Sequence Finish();
  Sequence SelfEffect();
  Sequence Close();

  Sequence LandEagle();
  Sequence TakeOff();
  Sequence Slide(Target target);
  Sequence DeadlyOnOthers();
  Sequence DeadlyOnSelf();
  void SelectMakenshiAura();
  void ShowDeadlyExtras(const Target& target);
  void HastenRebirths();

  // The living ones, in the record's order.
  std::vector<Target> Targets(Whom whom) const;
  void HitAll(Whom whom);
  void Hit(const Target& target, const Passives& passives, int order);
  void StartHit(const Target& target, const Passives& passives, int order);
  // Of no replay, since it may end after the replay.
  static Sequence PlayHit(Target target, Passives passives, std::string effect, int order, std::shared_ptr<int> ended);
  void ChangeCells();

  Player& registry_;
  const Ref<PlayerModel> actor_;
  const Shared<NetworkData::ActionPlayer> record_;
  const int jobId_;
  // As they were when the replay began.
  const bool canUseDeadly_;
  const bool canUseSuperDeadly_;

  std::string clientPanelEffectName;
  int needAttackPlayersCount = 0;
  std::shared_ptr<int> attackedPlayersCount = std::make_shared<int>(0);  // A hit may end after the replay.
  bool isExtensionTime = false;                                          // The deadly moved a target.
};
