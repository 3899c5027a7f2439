/*
 * Shows the state of the castles: hit points, damage look, break effects, pending reraise and
 * status icons. A hit passes through TakeDamage, which caps the change and lets SetDamageSprites
 * derive the damage level; a watcher then switches the look. The status operations find each
 * record's castle or its group's icon list, so they may be called on any one instance. Init needs
 * the groups to be registered in GameManager first.
 */
#include "battle/rules/gate_controller.h"

#include <algorithm>

#include "battle/presentation/damage_display.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/passive_names.h"
#include "battle/rules/player.h"
#include "battle/rules/stage_builder.h"
#include "engine/text/numbers.h"
#include "foundation/config/settings.h"
#include "sound/vexa_sound.h"

using NetworkData::AttackableGates;
using NetworkData::PassiveType;

namespace {

constexpr float kDamagedBelow = 0.5f;
constexpr float kFreezeScale = 0.05f;
constexpr float kFreezeRealSeconds = 0.2f;
constexpr Vec3 kHitShake{0.3f, 0.1f, 0};
constexpr float kHitShakeSeconds = 0.3f;
constexpr Vec3 kBreakShake{0.3f, 0.3f, 0};
constexpr float kBreakShakeSeconds = 0.9f;
constexpr std::string_view kReraise = "reraise";

Ref<HeaderPresenter> Header() { return MenuManager::Instance()->HeaderMenu; }

Ref<StatusIconList> IconsOfGroup(int groupId) {
  return groupId == 1 ? Header()->team1StatusIconList : Header()->team2StatusIconList;
}

// A record tells only whether its castle is the user's own.
int GroupOf(const AttackableGates& record) {
  const bool isOwn = record.id == Player::GateId();
  // With the user in team 2, the own castle gives true == false and so group 2, while the other
  // gives false == false and so group 1.
  return isOwn == (Player::WarTeamId() == 1) ? 1 : 2;
}

// Unknown names are logged and left out, so the rest of the list still takes effect.
std::vector<PassiveType> StatusesNamed(const Array<std::string>& names) {
  std::vector<PassiveType> types;
  for (const std::string& name : names.OrEmpty()) {
    if (const auto type = PassiveNamed(name)) {
      types.push_back(*type);
    } else {
      Log::Error("'{}' is not a member of the PassiveType enumeration.", name);
    }
  }
  return types;
}

}  // namespace

int GateController::DamageLevel(int nowhp, int maxhp) {
  if (nowhp <= 0) return kBroken;
  // With a maximum of 100, 49 is damaged and exactly 50 is still intact.
  return static_cast<float>(maxhp) * kDamagedBelow > static_cast<float>(nowhp) ? kDamaged : kIntact;
}

Ref<GateController> GateController::Find(int panelId) {
  const Ref<Panel> panel = StageBuilder::Instance()->PanelsById.Find(panelId);
  Ref<GateController> gate = panel ? panel->Gate() : nullptr;
  if (!gate) Log::Error("[GateController] No castle stands on panel {}", panelId);
  return gate;
}

void GateController::Init() {
  const GateInfo* info = GameManager::Instance()->Find(groupId);
  // An unregistered group leaves the castle as it was, without watchers.
  if (!info) return;
  rootMaxHp = info->maxHp;
  RefreshCeiling();
  SetDamageSprites(rootMaxHp, rootMaxHp);

  // A repeated Init refreshes the values above but must not add the watchers a second time.
  if (std::exchange(initialised_, true)) return;
  EveryFrame(this, [this] { hp = std::max(hp, 0); });
  // Penalties are written to the field from elsewhere, so the ceiling is recomputed whenever the
  // total changes.
  Watch(this, [this] { return totalPenaltyDamage; }, [this](int) { RefreshCeiling(); });
  Watch(this, [this] { return nowDamageLevel; }, [this](int) { ShowLook(); });
}

void GateController::ShowLook() {
  for (int level = 0; const auto& look : damageLevels) look->SetActive(level++ == nowDamageLevel);
}

void GateController::SetDamageSprites(int nowhp, int maxhp) {
  hp = nowhp;
  const int level = DamageLevel(nowhp, maxhp);
  // Compared before the new level is stored, so the break plays only on a drop and not on a
  // recovery.
  if (level < nowDamageLevel) Break();
  nowDamageLevel = level;
}

void GateController::Break() {
  Run(Freeze());
  EffectFactory::Instance()->PlaySmallEffectMulti(Object().Position(), "zenkai");
  VEXASound::Play(SENames::se_44_castle_break);
}

Sequence GateController::Freeze() {
  isFreezing_ = true;
  Time::SetScale(kFreezeScale);
  // Waits in real time, because at a scale of 0.05 a wait of 0.2 scaled seconds would last 4.
  co_await RealSeconds(kFreezeRealSeconds);
  Thaw();
}

void GateController::Thaw() {
  // Also runs when the castle is disabled in mid-freeze. The flag keeps a castle that froze
  // nothing from resetting the time scale.
  if (std::exchange(isFreezing_, false)) Time::SetScale(1);
}

bool GateController::TakeDamage(const AttackableGates& hit, bool isPenalty, const std::string& effect,
                                int arrowStormActionOrder) {
  const int change = hit.changedHp;
  const bool isDamage = change < 0;
  // Recovery stops at the ceiling: with hp 80 and a ceiling of 90, +30 becomes +10. If a penalty
  // has put the ceiling at 70, even a change of 0 becomes -10.
  const int finalChange = std::min(change, maxHp - hp);
  const int levelBefore = nowDamageLevel;

  Tween::ShakePosition(Object(), kHitShake, {.time = kHitShakeSeconds});
  if (isDamage && !isPenalty) Header()->SetDamageHeaderInfo(groupId, -change);
  // The level is judged against the root maximum, so a lowered ceiling does not make a castle look
  // healthier.
  SetDamageSprites(std::max(hp + finalChange, 0), rootMaxHp);

  const bool isDodged = change == 0 && hit.isForesight;
  VEXASound::Play(isDamage || isDodged ? SENames::se_43_castle_attack : SENames::se_42_resurrection);
  DamageDisplay::ShowCastleDamageDisplay(Object(), hit, isDamage ? arrowStormActionOrder : 0);
  // Needs the level from before SetDamageSprites, which has overwritten the field by now.
  const bool hasFallen = isDamage && nowDamageLevel < levelBefore;
  if (hasFallen) Tween::ShakePosition(VexaMainCam::Instance()->Object(), kBreakShake, {.time = kBreakShakeSeconds});

  // The header takes losses as positive numbers, both as recorded and as capped.
  Header()->TakeDamageGate(-change, -finalChange, groupId);
  EffectFactory::Instance()->PlaySmallEffectMulti(Object().Position(), effect);
  return hasFallen;
}

void GateController::Reraise() {
  // Must come before the value is cleared, since the value is the amount recovered.
  TakeDamage({.changedHp = ReraiseValue}, false, "effect_recovery");
  IsReraise = false;
  ReraiseValue = 0;
  AllClearStatus(this);
}

void GateController::TakeReraiseFrom(const Records<NetworkData::Passive>& passives) {
  for (const auto& passive : passives.OrEmpty()) {
    if (!passive || passive->type != kReraise) continue;
    // Only whole numbers are accepted. A value such as 0.5 is logged and leaves an earlier reraise
    // in place.
    if (const auto value = TryParseInt(FloatText(passive->value1))) {
      ReraiseValue = *value;
      IsReraise = true;
    } else {
      Log::Error("[GateController] A reraise of {} is not a whole number", passive->value1);
    }
  }
}

void GateController::SetStatus(const Records<AttackableGates>& records) {
  const bool showsDefence = !Settings::Instance()->isRelease();
  for (const auto& record : records.OrEmpty()) {
    const Ref<GateController> gate = record ? Find(record->id) : nullptr;
    if (!gate) continue;
    if (showsDefence && !std::exchange(isFirstDebug, true)) return;

    const int group = GroupOf(*record);
    if (showsDefence && record->defense > 0) Log::Error("{}防御力: {}", group == 1 ? "西軍" : "東軍", record->defense);
    // A record without a list leaves icons and reraise untouched; an empty list still updates the
    // icons.
    if (!record->passives) continue;
    gate->TakeReraiseFrom(record->passives);
    IconsOfGroup(group)->UpdateCastleStatusList(record->passives);
  }
}

void GateController::AddStatus(const Records<AttackableGates>& records) {
  for (const auto& record : records.OrEmpty()) {
    const Ref<GateController> gate = record ? Find(record->id) : nullptr;
    if (!gate) continue;
    for (const PassiveType type : StatusesNamed(record->statusEffects)) {
      // The name only announces the reraise; its amount has to come from the record's passives.
      if (type == PassiveType::reraise) gate->TakeReraiseFrom(record->passives);
      IconsOfGroup(GroupOf(*record))->AddCastleStatusIcon(type, 0);
    }
  }
}

// Works on the icons alone, so no castle is looked up and a pending reraise stays.
void GateController::RemoveStatus(const Records<AttackableGates>& records) {
  for (const auto& record : records.OrEmpty()) {
    if (!record) continue;
    for (const PassiveType type : StatusesNamed(record->unsetStatusEffects)) {
      IconsOfGroup(GroupOf(*record))->RemoveStatusIcon(type);
    }
  }
}

void GateController::AllClearStatus(const Ref<GateController>& gate) { IconsOfGroup(gate->groupId)->AllClear(); }
