/*
 * Keeps who the user is and the registry of participants, and brings the participants up to date
 * when a phase starts. IEPhaseStart waits for IsInit, refreshes the menu and the gates, then
 * passes each record to StartPhaseOf. That applies position and state at once and leaves recovery,
 * clear effect and statuses to ShowPhaseChanges a second later. The static accessors share one
 * Identity, which is set through the references they return.
 */
#include "battle/rules/player.h"

#include <algorithm>

#include "battle/presentation/animation_position_display.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/player_model.h"

using NetworkData::PassiveType;

namespace {

constexpr float kPhaseChangesDelay = 1;
// The name that JobLib::GetJobHitEffectName builds for job 4.
constexpr const char* kClearEffect = "effect_attack_job4";

struct Identity {
  std::string roomHashKey;
  std::string deviceId;
  int playerId = 1;
  int warTeamId = 1;
  int gateId = -1;
  int selectArrowNum = static_cast<int>(Player::SelectArrow::None);
};
RunState<Identity> identity;

// The kinds that this client knows. Any other is logged.
std::vector<PassiveType> KindsOf(const Records<NetworkData::Passive>& passives) {
  std::vector<PassiveType> kinds;
  for (const auto& passive : passives.OrEmpty()) {
    if (const auto kind = passive->Kind()) {
      kinds.push_back(*kind);
    } else {
      Log::Error("Unknown passive type: {}", passive->type);
    }
  }
  return kinds;
}

}  // namespace

std::string& Player::RoomHashKey() { return identity->roomHashKey; }
std::string& Player::DeviceId() { return identity->deviceId; }
int& Player::PlayerId() { return identity->playerId; }
int& Player::WarTeamId() { return identity->warTeamId; }
int& Player::GateId() { return identity->gateId; }
int& Player::SelectArrowNum() { return identity->selectArrowNum; }

void Player::OnWake() {
  instance = this;
  // The number lives in Identity and not in this component, so a choice from an earlier battle
  // would still be there.
  SelectArrowNum() = static_cast<int>(SelectArrow::None);
}

void Player::OnStart() { WatchButtons(); }

Ref<PlayerModel> Player::Find(int id) const {
  const auto found = Players.find(id);
  if (found != Players.end()) return found->second;
  Log::Error("No such player, player id: {}", id);
  return nullptr;
}

// Without a UserPlayer the user counts as dead, so a false result also means that UserPlayer can
// be dereferenced.
bool Player::UserIsDead() const { return !UserPlayer || UserPlayer->IsDead; }

bool Player::IsSameGroup(int playerIdA, int playerIdB) const {
  // at throws std::out_of_range for an id that isn't registered.
  return Players.at(playerIdA)->GroupId == Players.at(playerIdB)->GroupId;
}

void Player::SetTeamID(const Records<NetworkData::InitPlayer>& players) {
  // The flag goes up only once the user's record has been found: a list without it changes
  // nothing, and the next call tries again.
  if (initTeamId) return;
  const auto user = std::ranges::find_if(players, [](const auto& record) { return record->id == PlayerId(); });
  if (user == players.end()) return;
  WarTeamId() = (*user)->groupId;
  initTeamId = true;
}

void Player::CheckEnemyCrownSkillJobSkills(const Records<NetworkData::InitPlayer>& enemies) {
  if (!UserPlayer) return;
  for (const auto& enemy : enemies.OrEmpty()) {
    for (const auto& skill : enemy->crownSkillJobSkills.OrEmpty()) {
      if (skill->jobId != UserPlayer->MyJobMaster->id) continue;
      if (!Players.contains(enemy->id)) {
        Log::Error("Error in checking enemy crown skill job skills: no such enemy player, player id: {}", enemy->id);
        // Leaves only this enemy's skills; the outer loop goes on with the next enemy.
        break;
      }
      Players.at(enemy->id)->ShowEffectCrownSkillJobSkill();
    }
  }
}

Sequence Player::IEPhaseStart(Records<NetworkData::SyncPlayer> synch_players,
                              Records<NetworkData::AttackableGates> attackableGates) {
  // The lists are taken by value because the caller's may be gone when this wait ends.
  co_await Until([this] { return IsInit; });
  Contained([&] { MenuManager::Instance()->HeaderMenu->SetReboonList(synch_players); });
  Contained([&] { GateController::Instance()->SetStatus(attackableGates); });
  for (const auto& record : synch_players.OrEmpty()) Contained([&] { StartPhaseOf(record); });
}

void Player::StartPhaseOf(const Shared<NetworkData::SyncPlayer>& record) {
  if (!record) return;  // An empty entry names nobody.
  const auto model = Find(record->id);
  if (!model) return;
  model->ChangePlusHpGaugeStatus(false);
  MenuManager::Instance()->StatusMenu->PlayerInfo->ChangePlusHpBarStatus(false, 0, 0);
  model->SetKibaAwake(record->isKibaAwake);
  if (record->id == PlayerId()) GateId() = record->gateId;
  model->RealPosition = {record->x, record->y};
  // The lambda holds model and record themselves, since both must last until the delay is over.
  After(this, kPhaseChangesDelay, [this, model, record] { ShowPhaseChanges(model, *record); });

  const auto kinds = KindsOf(record->passives);
  const auto lacks = [&kinds](PassiveType kind) { return std::ranges::count(kinds, kind) == 0; };
  // A dead participant whose record carries reborn stays down; one without it returns at the
  // record's cell.
  if (lacks(PassiveType::reborn) && model->IsDead) model->Respawn(record->x, record->y);
  if (lacks(PassiveType::fireSupport)) model->StopFireSupportEffect();
  if (lacks(PassiveType::_catch)) model->StopCatchAndThrowEffect();
}

void Player::ShowPhaseChanges(const Ref<PlayerModel>& model, const NetworkData::SyncPlayer& record) {
  // Recovery wins over the clear effect: a record with a changedHp of 50 and isClear plays only
  // the recovery. The statuses below are set in either case.
  if (record.changedHp > 0 || record.changedEmotion > 0) {
    Run(model->IETakeRecoverByAnother(record.passives, record.changedHp, record.changedEmotion, record.ketsujinValue,
                                      0));
  } else if (record.isClear) {
    const auto point = model->DisplayPoint->PointTransform(AnimationDisplayPoint::Up);
    EffectFactory::Instance()->PlaySmallEffectOnPlayer(point, point->Position(), kClearEffect, "", true);
  }
  model->SetStatus(record.passives);
  model->CanUseDeadly = record.canUseDeadly;
}
