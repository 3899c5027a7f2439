// How the registry creates its participants, and brings them to the server's values at a turn's end.

#include "battle/presentation/effect_factory.h"
#include "battle/presentation/gauges.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/player_info_presenter.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/text/numbers.h"
#include "engine/ui/button.h"
#include "sound/vexa_sound.h"

using NetworkData::InitPlayer;
using NetworkData::Passive;
using NetworkData::PassiveType;

namespace {

// Compared only when hasGuide is set, as the tutorial does; in a battle a participant with this id
// is created like any other.
constexpr int kGuideId = 21;
constexpr float kBeforeSuperPower = 1;
constexpr float kAfterDeath = 1;

// False, and logged, when there is no roster or the user is not on it.
bool CreateParticipants(Player& registry, const Records<InitPlayer>& players, bool hasGuide) {
  if (!players.HasItems()) {
    Log::Error("unable to init players");
    return false;
  }
  for (const auto& record : players) {
    if (!record) continue;
    // The first record with an id wins; a repeated one is logged and dropped, and the rest are
    // still created.
    if (registry.Players.contains(record->id)) {
      Log::Error("Attempted to add duplicate player id: {}", record->id);
    } else {
      registry.Players.emplace(record->id, PlayerModel::Create(record, hasGuide && record->id == kGuideId));
    }
  }
  // UserPlayer is not assigned in this function, only tested once every participant has been
  // created.
  if (!registry.UserPlayer) Log::Error("Was not able to init user player. id:{}", Player::PlayerId());
  return static_cast<bool>(registry.UserPlayer);
}

// Stops at the first match, so a passive whose type cannot be parsed is logged only if it stands
// before it.
Shared<Passive> FirstOfKind(const Records<Passive>& passives, PassiveType wanted) {
  for (const auto& passive : passives.OrEmpty()) {
    if (!passive) continue;
    const auto kind = passive->Kind();
    if (kind == wanted) return passive;
    if (!kind) Log::Error("Error passive type parse = {}", passive->type);
  }
  return nullptr;
}

void ShowOnOwnPanel(const PlayerModel& model, int hp, int ep) {
  if (!model.IsPlayer()) return;
  const auto panel = MenuManager::Instance()->StatusMenu->PlayerInfo;
  panel->HPGauge->SetGaugeValue(hp, model.InitPlayer->maxHp);
  panel->KiaiGauge->SetGaugeValue(ep, model.InitPlayer->maxEmotion);
}

void Write(PlayerModel& model, int hp, int ep, int ketsujinValue) {
  model.SetHP(hp);
  model.SetEp(ep);
  model.SetKetsujinValue(ketsujinValue);
}

// Die returns at once for one already dead, but the pause after it is still kept.
Sequence PlayDeath(Ref<PlayerModel> model) {
  co_await model->Die();
  co_await Seconds(kAfterDeath);
}

}  // namespace

Sequence Player::InitPlayers(Records<InitPlayer> players) {
  if (changeGaugeStatusButton) changeGaugeStatusButton->onClick.Add(this, &Player::changeGaugeStatus, players);
  // Without the user, IsInit stays false and IESuperPower keeps waiting. The code below relies on
  // this exit, as it reads UserPlayer's group without a test.
  if (!CreateParticipants(*this, players, false)) co_return;

  auto enemies = Records<InitPlayer>::Empty();
  for (const auto& record : players) {
    if (!record) continue;
    // Cannot miss: each record that is not empty has just been registered, or shares its id with
    // one that was.
    const Ref<PlayerModel> model = Players.at(record->id);
    model->ChangeKetsujinGaugeStatus(model->InitPlayer->jobId == JobLib::Ketsujin);
    model->ChangeRootAvatarParentObj(model->GroupId == UserPlayer->GroupId);
    if (record->groupId != UserPlayer->GroupId) enemies.push_back(record);
  }
  CheckEnemyCrownSkillJobSkills(enemies);
  // Raised last, because IESuperPower waits for it and must find the participants complete.
  IsInit = true;
}

Sequence Player::InitPlayersTutorial(Records<InitPlayer> players) {
  if (CreateParticipants(*this, players, true)) IsInit = true;
  co_return;
}

Sequence Player::IESuperPower(Records<NetworkData::SyncPlayer> synch_players) {
  co_await Until([this] { return IsInit; });
  for (const auto& record : synch_players.OrEmpty()) {
    const Ref<PlayerModel> model = record ? Find(record->id) : nullptr;
    if (!model) continue;
    // Done for the dead and for those without the passive too, so everyone's place to return to
    // matches the sync; only the effect below is for the living with superPower.
    model->RealPosition = {record->x, record->y};
    if (!FirstOfKind(record->passives, PassiveType::superPower) || model->IsDead) continue;

    const Vec3 place = StageBuilder::Instance()->GetPositionFor(record->x, record->y);
    co_await Seconds(kBeforeSuperPower);
    EffectFactory::Instance()->PlaySmallEffectOnPlayer(model->Object(), place, "super_power", "", false);
    VEXASound::Play(SENames::se_30_Yin_bill);
  }
}

Sequence Player::IESyncWithNetPlayers(Records<NetworkData::ActionPlayer> netPlayers) {
  for (const auto& record : netPlayers.OrEmpty()) {
    const Ref<PlayerModel> model = record ? Find(record->id) : nullptr;
    if (!model) continue;
    Write(*model, record->hp, record->emotion, record->ketsujinValue);
    // Catches deaths the replay did not play, such as a lethal hit marked isUsingKamikaze. One who
    // died during the replay is already flagged and does not die twice.
    if (!model->IsDead && record->hp <= 0) co_await PlayDeath(model);
    ShowOnOwnPanel(*model, record->hp, record->emotion);
  }
}

// Unlike after an action, the death plays before the values are written.
Sequence Player::MoveEnd(Records<NetworkData::MovePlayer> netPlayers, float delay) {
  if (IsTutorial) co_return;
  co_await Seconds(delay);
  for (const auto& record : netPlayers.OrEmpty()) {
    const Ref<PlayerModel> model = record ? Find(record->id) : nullptr;
    if (!model) continue;
    // Asks whether the model is still visible, not whether it is dead. One killed during the move
    // and still fading passes the test; Die then returns at once and only the pause is added,
    // which gives the fade time to end.
    if (record->hp <= 0 && model->Object().IsActiveInScene()) co_await PlayDeath(model);
    // Die sets hp to 0 itself, so the server's numbers go in after it and are the ones that stay.
    Write(*model, record->hp, record->ep, record->ketsujinValue);
    model->SetActionPoint(model, record->myGroupActionPoint);
    ShowOnOwnPanel(*model, record->hp, record->ep);

    const Shared<Passive> regen = FirstOfKind(record->passives, PassiveType::regen);
    if (!regen || model->IsDead) continue;
    // Added on top of the hp just written, and awaited, so the regenerations of several
    // participants play one after another.
    co_await model->IETakeRecoverByAnother(record->passives, TruncateToInt(regen->value1), 0, record->ketsujinValue, 0);
  }
}
