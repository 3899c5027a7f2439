#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/prelude.h"
#include "foundation/records/turn_results.h"

class AnimationPositionDisplay;

// The numbers and words that rise over a participant or a castle to tell what one hit or change did. Each is a child of
// its target, and removes itself.
class DamageDisplay : public Component {
 public:
  static constexpr const char* kTemplate = "Templates/DamageDisplay";

  // The order is above 0 for a volley of an arrow storm. Without anchors a guard shows no effect.
  static void ShowDamageDisplay(const Ref<SceneObject>& parentTransform,
                                const NetworkData::AttackablePlayers& attackablePlayer, int arrowStormActionOrder,
                                const Ref<AnimationPositionDisplay>& guardDisplayPoint);
  static void ShowCastleDamageDisplay(const Ref<SceneObject>& parentTransform,
                                      const NetworkData::AttackableGates& attackableGate, int arrowStormActionOrder);
  static void ShowMoveDamageDisplay(const Records<NetworkData::Passive>& passives,
                                    const Ref<SceneObject>& parentTransform, int changedHp, int changedEp,
                                    bool isForesight, bool isLucky);

  // The shares in which an arrow storm's damage is shown.
  static constexpr std::array<float, 3> GetArrowStormDamageMultipliers() { return {1.5f, 1.3f, 1.2f}; }

  // Each label and picture is the one child of a carrier, which starts hidden at the root's origin and is what moves.
  // The overlays named here are the carriers.
  Ref<Text> hpDmgValueText;
  Template<Text> extraValueText;  // Looks like the HP label.
  Ref<Text> epDmgValueText;
  Ref<Text> comboCounterText;
  Ref<SceneObject> criticalSprite;
  Ref<SceneObject> guardSprite;
  Ref<SceneObject> surviveSprite;
  Ref<SceneObject> missSprite;
  Ref<SceneObject> revengeSprite;
  Ref<SceneObject> stealSprite;
  Ref<SceneObject> latebenefitSprite;
  Ref<SceneObject> luckySprite;

 private:
  Sequence IEPlayDamageEffect(NetworkData::AttackablePlayers hit, bool isArrowStorm,
                              Ref<AnimationPositionDisplay> guardDisplayPoint);
  Sequence IEPlayCastleDamageEffect(NetworkData::AttackableGates hit, bool isArrowStorm);
  Sequence IEPlayMoveDamageEffect(int changedHp, int changedEp, bool survived, bool isForesight, bool isLucky);
  void Leave();

  Sequence ShowDamage(NetworkData::AttackablePlayers hit, bool isArrowStorm);
  Sequence ShowCastleDamage(NetworkData::AttackableGates hit, bool isArrowStorm);
  Sequence ShowMoveDamage(int changedHp, int changedEp);
  Sequence ShowEp(int changedEp, bool isCritical);
  Sequence ShowHp(std::vector<int> numbers, Color color);
  void ShowDamageValueAnimation(const Ref<Text>& label, int number, Color color);

  Sequence ShowOverlay(Ref<SceneObject> overlay, float riseSeconds);
  Sequence ShowWord(Ref<SceneObject> overlay);
  Sequence ShowFeat(Ref<SceneObject> overlay, Ref<SceneObject> target);
  Sequence ShowCritical();
  Sequence ShowCastleMiss();
  Sequence ShowGuard(Ref<AnimationPositionDisplay> guardDisplayPoint);
  Sequence ShowSurvive(Ref<SceneObject> target);
  Sequence ShowMiss(Ref<SceneObject> target);
  Sequence ShowRevenge(Ref<SceneObject> target);
  Sequence ShowSteal(Ref<SceneObject> target);
  Sequence ShowLateBenefit(Ref<SceneObject> target);
  Sequence ShowLucky(Ref<SceneObject> target);
  Sequence ShowCombo(int combo);

  std::size_t overlaysShown_ = 0;
};
