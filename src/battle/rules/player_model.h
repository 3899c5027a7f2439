#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/rules/panel.h"
#include "engine/assets/sprite.h"
#include "engine/prelude.h"
#include "engine/tween/tween.h"
#include "foundation/records/participants.h"
#include "foundation/records/turn_results.h"

class AnimationPositionDisplay;
class AuraEffectController;
class ChatText;
class DeadlyAura;
class JobIcon;
class StageBuilder;
class StatusEffectAura;
class StatusIconList;
namespace Vexa::UI {
class ActionPointBarFillGauge;
class EmotionBarFillGauge;
class HealthBarFillGauge;
class KetsujinValueBarFillGauge;
class PlusHpValueBarFillGauge;
}  // namespace Vexa::UI

// One participant of a battle: what the server has said about them, and their figure on the field. It decides nothing.
class PlayerModel : public Component {
 public:
  using Passives = Records<NetworkData::Passive>;
  using Hit = Shared<NetworkData::AttackablePlayers>;
  using EpChangeAction = Event<>;

  // The seconds of a lunge: until it makes contact, and back. Both are 0 when there was nothing to lunge at.
  struct AnimationTimes {
    float intime = 0;
    float outtime = 0;
  };

  static constexpr const char* DEFAULT_HEALING_EFFECT = "effect_recovery";
  static constexpr const char* OBORO_ATTACK_WATERBOUND = "水縛渦";
  static constexpr const char* OBORO_ATTACK_WATERBOUND_DESCRIPTION =
      "気合500を消費して『忍術：水縛渦』を発動する。『忍術：水縛渦』は人と城に自身の攻撃と早さに依存した特殊ダメージを"
      "与え、敵を2ターン『水縛』の特殊状態にする。『水縛』にかかった敵は移動能力と早さが大幅弱体し、与えるダメージが減"
      "少する。";
  static constexpr const char* KETSUJIN_KETSUJINSEKKOU = "血刃赤光";
  static constexpr const char* KETSUJIN_KETSUJINSEKKOU_DESCRIPTION =
      "血刃赤光は「血刃ゲージ」を100(MAX)"
      "を消費して発動する。範囲内にいる敵と城に攻撃力と最大HP数に依存した特殊ダメージを与える。血刃赤光は自身のHPが少な"
      "いほどダメージが増加する。また血刃赤光のダメージによる受け手側の秘術発動は行われない";
  static constexpr const char* DRAGONAIR_MOUENBAKUHATSU = "猛炎爆発";
  static constexpr const char* DRAGONAIR_MOUENBAKUHATSU_DESCRIPTION =
      "猛炎爆発は発動時に、範囲内にある全ての猛炎マスを消す。その後、範囲内にいる敵と城に攻撃力と消したマスに応じた特殊"
      "ダメージを与える。猛炎爆発のダメージは、消した猛炎マスの数が多いほど増加する。";
  static constexpr int NEED_OBORO_ATTACK_EMOTION = 500;
  static constexpr int NEED_KETSUJINVALUE = 100;
  static constexpr int EAGLE_JUMP_BUFFER = 20;  // The height of an eagle's flight.

  // Raised whenever the EP of any participant changes.
  static EpChangeAction& onEpChanged();

  // --- From the roster

  Shared<NetworkData::InitPlayer> InitPlayer;
  int PlayerId = 0;
  int GroupId = 0;
  int maxHp = 0;
  int maxEmotion = 0;
  int speed = 0;
  bool IsDualWield = false;
  Shared<Master::Job> MyJobMaster;
  Shared<Master::Weapon> MyRightWeaponMaster;
  Shared<Master::Weapon> MyLeftWeaponMaster;
  Records<Master::Protection> MyProtectionMasters;
  Shared<NetworkData::Buddy> MyBuddy;
  Array<::Position> MoveRange;
  Array<::Position> AttackRange;
  Array<::Position> RightSkillRange = Array<::Position>::Empty();
  Array<::Position> LeftSkillRange = Array<::Position>::Empty();
  Array<::Position> HishoRange;
  Shared<Master::Deadly> RootMyDeadlyMaster;  // Death brings these two back.
  Array<::Position> RootDeadlyRange;

  // --- As the battle goes

  int PlayerX = 0;
  int PlayerY = 0;
  ::Position RealPosition;  // The cell that the server last confirmed.
  int hp = 0;
  int emotion = 0;
  int KetsujinValue = 0;
  bool IsDead = false;
  Shared<Master::Deadly> MyDeadlyMaster;
  Array<::Position> DeadlyRange;
  bool CanUseDeadly = false;  // The server's permission; canUseDeadly() also asks for the EP.
  bool canUseSuperDeadly = false;
  bool IsUseBuddyBlast = false;
  bool CanUseBuddyBlast = false;
  bool IsRizin = false;
  bool IsThrow = false;
  bool IsEagle = false;
  bool IsEmotionZero = false;

  // --- The figure

  Ref<SceneObject> billboardRoot;  // All that faces the camera.
  Ref<SceneObject> avatarRoot;     // Its x scale turns the figure round.
  Ref<SpriteRenderer> avatarImage;
  Ref<SpriteRenderer> shadowSprite;
  Ref<Text> nameLabel;
  Color ownNameColor;  // Tells the user's figure from the others.
  // The user's plate and name, raised to these orders over the plates and names of the figures about it.
  std::vector<std::pair<Ref<Canvas>, int>> ownOrders;
  Ref<Text> emotionalLabel;
  Ref<Image> healthBarFore;
  Sprite RedGauge;
  Sprite BlueGauge;
  Ref<Vexa::UI::HealthBarFillGauge> healthBarFillGauge;
  Ref<Vexa::UI::EmotionBarFillGauge> emotionBarFillGauge;
  Ref<Vexa::UI::KetsujinValueBarFillGauge> ketsujinValueBarFillGauge;
  Ref<Vexa::UI::PlusHpValueBarFillGauge> plusHpValueBarFillGauge;
  Ref<SceneObject> emotionalGaugeObject;
  Ref<SceneObject> ketsujinValueGaugeObject;
  Ref<SceneObject> plusHpValueGaugeObject;
  Ref<StatusIconList> iconLists;
  Ref<JobIcon> jobicon;
  Ref<ChatText> chatText;
  Ref<AnimationPositionDisplay> DisplayPoint;
  Ref<SceneObject> BlueCrystal;
  Ref<SceneObject> RedCrystal;
  Ref<SceneObject> crownSkillEffect;
  // What marks the cell under an eagle in flight, and the two parents that keep it from the enemy.
  Ref<SceneObject> rootAvatarObj;
  Ref<Text> avatarNameLabel;
  Ref<SceneObject> rootAvatarParentObj;
  Ref<SceneObject> rootAvatarNameLabelRootObj;

  // --- Set-up, state and view (player_model.cpp)

  // `isKurovane` gives it the picture of the tutorial's guide.
  static Ref<PlayerModel> Create(const Shared<NetworkData::InitPlayer>& p, bool isKurovane);
  void Init(const Shared<NetworkData::InitPlayer>& p, bool isKurovane);

  bool IsPlayer() const;
  bool IsMyTeam() const;
  ::Position Position() const { return {PlayerX, PlayerY}; }
  bool CanUseRightSkill() const;
  bool CanUseLeftSkill() const;
  bool canUseDeadly() const;

  // Each holds its value within bounds and shows it.
  void SetHP(int value);
  void SetEp(int ep);
  void SetKetsujinValue(int value);
  // Only the user's own group has a bar.
  void SetActionPoint(const Ref<PlayerModel>& player, int value);
  void SetPlusHpValue(int value, int max);
  void SetKibaAwake(bool awake) { isKibaAwake = awake; }
  void SetStatus(const Passives& passives);

  // True shows the EP in place of the name.
  void changeGaugeStatus(bool isHealth);
  void ChangeKetsujinGaugeStatus(bool isKetsujin);
  void ChangePlusHpGaugeStatus(bool isPlusHp);
  void ChangeRootAvatarParentObj(bool isSameGroup);
  void ShowEffectCrownSkillJobSkill();
  void FaceRight();
  void FaceLeft();
  void FaceDefault();
  void Show();
  void Hide();
  void ShowChat(const std::string& message, int groupId);

  // --- Ranges (player_model_ranges.cpp). One that the participant does not have is empty.

  void SetMovability(const Records<NetworkData::SyncPlayer>& syncPlay, int playerId);
  PanelList GetMovablePanels() const;
  // A move leaves out the obstacles.
  PanelList GetPanelsWithRange(const Array<::Position>& range, bool isAction) const;
  PanelList GetAttackPanels() const { return GetPanelsWithRange(AttackRange, true); }
  PanelList GetRightSkillPanels() const { return GetPanelsWithRange(RightSkillRange, true); }
  PanelList GetLeftSkillPanels() const { return GetPanelsWithRange(LeftSkillRange, true); }
  PanelList GetDeadlyPanels() const { return GetPanelsWithRange(DeadlyRange, true); }
  PanelList GetShidenDeadlyPanels() const;
  PanelList GetHishoPanels() const;
  PanelList GetSpecialDeadlyPanels() const;
  PanelList GetBuddyBlastPanels() const;

  // --- Moves and lunges (player_model_motion.cpp). A float is the seconds that the move takes.

  float ChangePosition(int x, int y, float delay, bool isGhost, float moveTime, bool isEagle);
  float JumpBeforeAction(int x, int y, float delay, bool isGhost, float moveTime, bool isEagle);
  float ShowBump(int x, int y, float delay);
  void ResetToRealPosition();
  AnimationTimes AttackAnim(const Records<NetworkData::AttackablePlayers>& attackablePlayers);
  AnimationTimes AttackAnim(const Records<NetworkData::AttackableGates>& attackableGates);
  AnimationTimes AttackAnim(const std::vector<Ref<SceneObject>>& objs);
  AnimationTimes AttackAnimTutorial(int x, int y);

  // --- Actions (player_model_actions.cpp). Out of step with the server, the first three only show the icon.

  Sequence ShowSkill(Ref<SceneObject> connectionProblemIcon, int changedEmotion, bool isRight,
                     int enemySkillReactivationAssetId);
  // The card that a skill shows before its cut-in, if the default card suits the job.
  Shared<Master::CardSkill> SkillCard() const;
  // The downloaded pictures that a skill's card and the buddy's blast show: none until they are asked for.
  const Sprite& DisplayCard() const { return myDisplayCard; }
  const Sprite& DisplayBuddy() const { return myDisplayBuddy; }
  Sequence ShowDeadly(Ref<SceneObject> connectionProblemIcon, int changedEp, bool isSpecialDeadlyAttack, bool isEagle,
                      bool couldUseDeadly, bool couldUseSuperDeadly);
  Sequence ShowBuddyBlast(Ref<SceneObject> connectionProblemIcon);
  Sequence AttackGates(Shared<NetworkData::ActionPlayer> actionPlayer, std::string clientPanelEffectName, bool isAttack,
                       int arrowStormActionOrder);

  // --- Being hit, healed, killed and reborn (player_model_damage.cpp)

  // On the one who is hit. It runs `callback` at its end, whatever the record holds or lacks.
  Sequence ShowEffectOnAttackablePlayer(Passives passives, Hit attackablePlayer, std::string clientPanelEffectName,
                                        std::function<void()> callback, int arrowStormActionOrder);
  Sequence IETakeDamage(Hit attackablePlayer, float delay, std::string effect, int arrowStormActionOrder);
  Sequence IETakeRecover(Hit attackablePlayer, float delay, std::string effect);
  // In these two `ketsujinValue` is the new value, and no change. `movePlayer` may be absent.
  Sequence IETakeMoveDamage(Shared<NetworkData::MovePlayer> movePlayer, Passives passives, int changedHp, int changedEp,
                            int ketsujinValue, float delay, std::string effect, bool isFunbari, bool isLucky);
  Sequence IETakeRecoverByAnother(Passives passives, int changedHp, int changedEp, int ketsujinValue, float delay,
                                  std::string effect = DEFAULT_HEALING_EFFECT);
  Sequence RecoverEffect(Passives passives, float delay);
  Sequence Die();
  void Respawn(int x, int y);

  // --- Passives and auras (player_model_auras.cpp)

  void ApplyPassiveSkills(const Array<std::string>& passiveSkills, int num);
  void RemovePassiveSkills(const Hit& attackablePlayer);
  void RemoveSelectPassiveSkills(const std::string& pt);
  void FightingSpirit();
  void StopFireSupportEffect();
  void StopCatchAndThrowEffect();
  void SetSuperiorJobAuraEffectActive(bool active);
  void SelectMakenshiAura(int value2);

 private:
  void OnWake() override;
  Sequence SetSuperiorJobAuraEffectAfterTheThrow(bool active);

  void TakeMasters();
  void TakePictures(bool isKurovane);
  void TakeBuddy();
  void FetchBuddyPictures();
  void ShowNameAndColours();
  Sequence IELoadImage(std::string url);
  void LoadKurovane();
  void ShowAvatar(const Sprite& avatar);
  void ShowGroundAvatar(bool flying);
  bool CanAfford(const Shared<Master::Weapon>& weapon) const;
  int JobId() const { return MyJobMaster->id; }

  PanelList GetWaterBoundMapPanels(const Array<::Position>& range, bool isAction) const;
  PanelList GetFullMapPanels(bool isAction) const;
  PanelList GetKibaMapPanels(const Array<::Position>& range, bool isAction) const;
  PanelList GetRizinMapPanels(const Array<::Position>& range, bool isAction) const;
  PanelList GetExtendedPanels(const Array<::Position>& range, const Array<::Position>& extension, bool isAction) const;
  PanelList GetReachablePanels() const;

  Vec3 StandingPlace(int x, int y, bool isEagle) const;
  bool GlideTo(Vec3 target, float delay, float moveTime);

  Sequence DrawCamera();
  void SpendEp(int changedEp);
  Sequence ChannelDeadly(bool isSpecial);
  void FrameDeadly(bool isSpecial) const;
  int DeadlyJobId() const { return MyDeadlyMaster ? MyDeadlyMaster->jobId : 0; }

  Sequence ShowHit(Passives passives, Hit hit, std::string effect, int arrowStormActionOrder);
  void ChangeStatuses(const Passives& passives, const Hit& hit);
  bool IsLethal(int changedHp) const { return changedHp < 0 && hp + changedHp <= 0; }
  void ApplyChange(int changedHp, int changedEp, int ketsujinValue);
  void ApplyDamage(int changedHp, int changedEp, int ketsujinValue, bool hangsOn);
  void ApplyRecovery(int changedHp, int changedEp, int ketsujinValue);
  Sequence Flinch(std::string effect);
  void ShowRecovery(const std::string& effect);
  void ShowHitEffect(const std::string& effect);
  void ShowEffectOnSelf(const std::string& effect);
  void FadeAvatar(float from, float to);
  void TakeActionPoint(int playerId, int value);
  void Funbari();
  Sequence IERespawn();

  void CreateSuperiorJobEffect();
  bool AuraFollowsEp() const;
  void ActiveKetsujinAura();
  void ValidateSuperiorJobAuraEffectByEp();
  void ApplyPassive(NetworkData::PassiveType type, const std::string& name);
  void ShowStatusAura(const std::string& name);
  void RemovePassives(const std::vector<std::string>& names);
  Sequence PlayFireSupportEffect() { return Shine(1); }
  Sequence PlayCatchAndThrowEffect() { return Shine(-1); }
  Sequence Shine(int direction);
  void StopShine(const RunningSequence& shine);
  Sequence PlayDeadlyAura();
  Sequence PlayDeadlyAttackAura();
  Sequence DragonAirPlayDeadlyAttackAura();

  Ref<StageBuilder> stageBuilder;
  Ref<Vexa::UI::ActionPointBarFillGauge> actionPointBarFillGauge;
  Sprite myDisplayCard;
  Sprite myDisplayAvatar;
  Sprite myDisplayBuddy;
  Vec3 rootAvatarObjVector3{0};  // As laid out.
  Vec3 avatarNameLabelObjVector3{0};
  RunningTween avatarFade_;

  bool isUnableToMove = false;
  bool isUnderIainuki = false;
  bool isUnderKiba = false;
  bool isUnderRizin = false;
  bool isUnderWaterBound = false;
  bool isUnderEagle = false;
  bool isKibaAwake = false;

  Ref<SceneObject> superiorJobSpecialEffect;
  Ref<AuraEffectController> auraEffectController;
  Ref<DeadlyAura> superiorJobDeadlyEffect;
  Ref<DeadlyAura> superiorJobDeadlyAttackEffect;
  Ref<DeadlyAura> superiorJobSpecialDeadlyEffect;
  Ref<StatusEffectAura> buffDebuffEffect;
  RunningSequence fireSupportEffectCo;
  RunningSequence catchAndThrowEffectCo;
};
