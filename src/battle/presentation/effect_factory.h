#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

class PlayerModel;

// Plays the battle's effects, cut-ins and banners. A missing one is logged and skipped.
class EffectFactory : public Component {
 public:
  // The common effects, by the names of their bundles.
  enum class EffectName {
    none,
    dead,
    effect_fire,
    effect_hit,
    effect_recovery,
    resurrection,
    status_down,
    status_up,
    magic_1,
    magic_2,
    ninja_1,
    ninja_2,
    sniping_1,
    sniping_2,
    spear_1,
    spear_2,
    sword_1,
    sword_2
  };
  BOOST_DESCRIBE_NESTED_ENUM(EffectName, none, dead, effect_fire, effect_hit, effect_recovery, resurrection,
                             status_down, status_up, magic_1, magic_2, ninja_1, ninja_2, sniping_1, sniping_2, spear_1,
                             spear_2, sword_1, sword_2)

  static constexpr int SHIDEN_BAKURAI_ASSETID = 50323;
  static constexpr int TOKENSHI_THROW_ASSETID = 50326;
  static constexpr int OBORO_WATERBOUND_ASSETID = 50328;
  static constexpr int KETSUJIN_SEKKOU_ASSETID = 50333;
  static constexpr int EAGLE_STRIKE_ASSETID = 50336;
  static constexpr int MOUEN_BAKUHATSU_ASSETID = 50338;
  static constexpr const char* StatusEffectBundleName = "effect_status";
  static constexpr const char* AuraBundleName = "o-ra";
  static constexpr const char* CardBundleName = "card";

  static Ref<EffectFactory> Instance() { return instance; }
  // Of cut-ins and banners, on a screen of that many pixels.
  static float ScaleFor(Vec2 screen);

  Ref<SceneObject> camera3d;
  Ref<SceneObject> camera3dBack;
  Ref<SceneObject> camera2d;
  Ref<SceneObject> canvas;
  Ref<SpriteAnimationPlayer> spriteAnimRoot;        // Of the last field or card effect.
  Ref<SpriteAnimationPlayer> fullScreenSpriteAnim;  // There is one cut-in at a time.
  Vec3 animationScaleAdjustment{0.6f, 0.6f, 1};
  Vec3 attackScale{0.009f};
  Vec3 smallOffset{0, 1, -0.05f};

  // --- New copies, at the top of the scene. Only the first says why it has none.

  // An empty `assetName` is the bundle's own.
  static Ref<SceneObject> GetBundleTemplate(const std::string& bundleName, const std::string& assetName = "");
  static Ref<SceneObject> GetBundleTemplateByName(const std::string& bundleName, const std::string& templateName);
  static Ref<SceneObject> GetTemplate(const std::string& name);

  // --- Small effects, which lie `smallOffset` from `pos` unless `isPositionSet`

  Ref<SceneObject> PlaySmallEffectOnPlayer(const Ref<SceneObject>& parentObj, Vec3 pos,
                                           const std::string& effectBundleName, const std::string& effectAssetName = "",
                                           bool isPositionSet = false) const;
  Ref<SceneObject> PlaySmallEffect(Vec3 pos, const std::string& effectName, bool back = false);
  void PlaySmallEffectMulti(Vec3 pos, const std::string& effectName) { PlaySmallEffect(pos, effectName); }

  // --- Full screen

  // A banner removes itself.
  Ref<SceneObject> PlayFullScreenEffectFromResources(const std::string& effectName,
                                                     bool setCanvasAsParent = false) const;
  Ref<SpriteAnimationPlayer> PlayFullScreenEffect(const std::string& effectName, std::function<void()> callback = {});
  Ref<SpriteAnimationPlayer> PlayCardSkillEffect(const std::string& cardName, const Sprite& tex,
                                                 std::function<void()> callback = {});
  void PlaySkillAnimationsDebug(int assetValue) { StartCutIn(assetValue); }

  // --- Made ready ahead, so that the frame that first shows one need not wait for its pictures. They stay ready while
  // the sprites given back are held. Nothing is said of one that is missing: that is told when it is played.

  static std::vector<Sprite> PrepareBundleTemplate(const std::string& bundleName, const std::string& assetName = "");
  static std::vector<Sprite> PrepareCutIn(int assetId);
  // The cut-ins that these play.
  static int SkillAssetIdOf(const PlayerModel& player, bool isRight, int enemySkillReactivationAssetId,
                            bool isTutorial);
  // As things stand: a pending throw is used up only when its cut-in plays.
  static int DeadlyAssetIdOf(const PlayerModel& player, bool isSpecial);

  // --- Each of these ends with its animation.

  Sequence PlaySkillAnimations(Ref<PlayerModel> player, bool isRight, int enemySkillReactivationAssetId,
                               bool isTutorial);
  Sequence PlayDeadlySkillAnimations(Ref<PlayerModel> player, bool isTutorial, bool isSpecialDeadlyAttack);
  Sequence PlayBuddyBlastAnimation(Ref<PlayerModel> player, int assetId, int seId);
  Sequence PlayCard(std::string cardName, Sprite cardTex);
  Sequence PlayAura(Ref<PlayerModel> player);

  static bool AnimEnd(SceneObject& object);

 private:
  void OnWake() override { instance = this; }
  void OnStart() override;

  Ref<SpriteAnimationPlayer> StartCutIn(int assetId);
  Sequence PlayCutIn(int assetId, int seId);
  void PlaceFullScreen(SceneObject& effect, const Ref<SceneObject>& parent) const;
  void ReplaceCutIn(const Ref<SpriteAnimationPlayer>& player);

  static inline Ref<EffectFactory> instance;
};
