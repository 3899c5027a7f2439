/*
 * Turns the server's records into what the top of the battle screen shows. SetTeamInfo stores each
 * group's full hp, which the end of UpdateAction needs to scale the gauges. UpdateAction replays a
 * phase step by step through the castles' GateControllers, then overwrites the result with the
 * server's values. TakeDamageGate shows a single change at once, with a rising number.
 * SetDamageHeaderInfo only adds up damage; a watch started in OnStart redraws the shares.
 */
#include "battle/presentation/header_presenter.h"

#include <algorithm>

#include "battle/presentation/all_time_count_down.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/gauges.h"
#include "battle/presentation/reboon_icon.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/player.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/text/numbers.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/config/vexa_settings.h"

using NetworkData::ActionGroup;

namespace {

// Sides index the arrays, so they are one less than the group numbers: blue is group 1, red is
// group 2.
constexpr int kBlue = 0;
constexpr int kRed = 1;
constexpr int kSides[] = {kBlue, kRed};
constexpr float kBeforeEachStep = 0.5f;
constexpr float kRiseHeight = 20;
constexpr float kRiseSeconds = 1;

// Group 0, which stands for public chat, has no side either, so callers must handle the empty
// result before they index with it.
std::optional<int> SideOf(int groupId) {
  if (groupId != 1 && groupId != 2) return std::nullopt;
  return groupId - 1;
}

// Empty, and logged, when the map has none.
Ref<GateController> GateOf(int side) {
  const auto stage = StageBuilder::Instance();
  Ref<GateController> gate = side == kBlue ? stage->GetBlueGate() : stage->GetRedGate();
  if (!gate) Log::Error("[HeaderPresenter] Group {} has no castle", side + 1);
  return gate;
}

// The record at a side's place in an event, if there is one.
template <class T>
Shared<T> RecordOf(int side, const Records<T>& records) {
  // Goes by place, not by group id: side 0 takes the first record. A short list gives null, as a
  // null entry does, so callers test only once.
  return side < std::ssize(records.OrEmpty()) ? records[side] : nullptr;
}

}  // namespace

void HeaderPresenter::OnWake() {
  // Both lists are later handed the same players, so this number is what tells them apart.
  for (const int side : kSides) reboonLists[side]->groupId = side + 1;
  Object().SetActive(false);
  ShowDamageShare();
}

void HeaderPresenter::OnStart() {
  Watch(this, [this] { return totalCastleDamage; }, [this](int) { ShowDamageShare(); });
}

void HeaderPresenter::SetTeamInfo(const Records<NetworkData::InitGroup>& groups) {
  Object().SetActive(true);
  for (const int side : kSides) {
    const auto group = RecordOf(side, groups);
    if (!group) continue;
    gauge[side]->Object().SetActive(true);
    // A group without a positive maximum leaves its gauge untouched, though the value is still
    // stored below.
    if (group->maxHp > 0) gauge[side]->SetGaugeValue(group->maxHp, group->maxHp);
    teamName[side]->SetText(group->name);
    // Stored by group id because ShowServerValues looks it up by id, not by place.
    groupMaxHp[group->groupId] = group->maxHp;
  }
}

void HeaderPresenter::InitTeamInfoTutorial() {
  Object().SetActive(true);
  // No maximum is stored here, so ShowServerValues finds none for a group that only the tutorial
  // has set up.
  for (const auto& castle : gauge) castle->Object().SetActive(true);
  teamName[kBlue]->SetText("西軍");
  teamName[kRed]->SetText("東軍");
}

// --- The time

void HeaderPresenter::SetMatchingTimer() { TimerBackground->sprite = MatchingTimeBackground; }
void HeaderPresenter::SetGameTimer() { TimerBackground->sprite = GameTimeBackground; }
void HeaderPresenter::SetTimer(int seconds) { timeCount->SetCount(seconds); }
void HeaderPresenter::TimerStart(int seconds) { timeCount->StartCountDown(seconds); }
void HeaderPresenter::TimerSet(int seconds) { timeCount->SetTimer(seconds); }
void HeaderPresenter::TimerSync(int seconds) { timeCount->SyncCountDown(seconds); }
void HeaderPresenter::TimerStop() { timeCount->StopCountDown(); }

void HeaderPresenter::TimerHide() {
  backImage->color = colors::kGray;
  timeCount->HideCountDown();
}

void HeaderPresenter::ShowAntannae() { antennaeImage->Object().SetActive(true); }
void HeaderPresenter::HideAntannae() { antennaeImage->Object().SetActive(false); }

// --- The fallen

void HeaderPresenter::SetReboonList(const Records<NetworkData::SyncPlayer>& players) {
  for (const auto& list : reboonLists) list->SetTeamInfo(players);
}

void HeaderPresenter::SetReboonListTutorial(const Records<NetworkData::SyncPlayer>& players) {
  for (const auto& list : reboonLists) list->SetTeamInfoTutorial(players);
}

Ref<ReboonIconList> HeaderPresenter::GetRebornIconListByGroupId(int groupId) const {
  const auto side = SideOf(groupId);
  return side ? reboonLists[*side] : nullptr;
}

void HeaderPresenter::SetChatMessage(const std::string& message, int playerId, int groupId) {
  try {
    ShowChat(message, playerId, groupId);
  } catch (const std::exception& error) {
    Log::Warning("[HeaderPresenter] Warning: SetChatMessage on Dead Players Exception: {} Stacktrace: {}", error.what(),
                 StackTraceOf(error));
    throw;
  }
}

void HeaderPresenter::ShowChat(const std::string& message, int playerId, int groupId) {
  const auto registry = Player::Instance();
  const bool isPublic = groupId == kWorldChat;
  // A team line of the other group is dropped without a word.
  if (!isPublic && groupId != registry->UserPlayer->GroupId) return;

  // A public line carries group 0, which says nothing of the side, so the speaker's own group is
  // looked up. A team line already names its group.
  const bool isRight = (isPublic ? registry->Players.at(playerId)->GroupId : groupId) != 1;
  const Ref<ReboonIcon> icon = reboonLists[isRight ? kRed : kBlue]->reboonIcons.at(playerId);
  isPublic ? icon->ShowPublic(message, isRight) : icon->ShowPrivate(message, isRight);
}

// --- The castles

Sequence HeaderPresenter::UpdateAction(Records<ActionGroup> groups, bool /*isMovePhase*/) {
  // The sides take turns, blue before red, since each replay is awaited. A side takes up to 0.5 +
  // 0.5 seconds here and 0.5 for its penalty, so a full phase lasts about 3 seconds.
  for (const int side : kSides) {
    if (const auto group = RecordOf(side, groups)) co_await ReplayDamage(side, group);
  }
  // Set between the two replays, so that a notice is up before its penalty is taken. A side
  // without a record keeps its notice as it was.
  for (const int side : kSides) {
    const auto notice = side == kBlue ? PenaltyNoticeBlue : PenaltyNoticeRed;
    if (const auto group = RecordOf(side, groups)) notice->SetActive(group->isPenaltyDamage);
  }
  for (const int side : kSides) {
    if (const auto group = RecordOf(side, groups)) co_await ReplayPenalty(side, group);
  }
  // Must come last: whatever the replay has added up on the gauges gives way to the server's hp
  // here. Records are matched by their id this time.
  for (const auto& group : groups.OrEmpty()) {
    if (group) ShowServerValues(*group);
  }
}

Sequence HeaderPresenter::ReplayDamage(int side, Shared<ActionGroup> group) {
  // GateOf is asked only when there is damage, so a side without a castle logs no error in a quiet
  // phase.
  if (const Ref<GateController> gate = group->damage > 0 ? GateOf(side) : nullptr) {
    co_await Seconds(kBeforeEachStep);
    // Must precede Strike, which passes the loss on to the gate: the new hp is worked out from the
    // hp before the hit, so 500 with a damage of 120 gives 380.
    ShowPenalty(side, *gate, gate->hp - group->damage);
    Strike(side, *gate, group->damage, false);
  }
  // Also a castle that fell earlier, and has been granted its return since.
  const auto stage = StageBuilder::Instance();
  const Ref<GateController> gate = side == kBlue ? stage->GetBlueGate() : stage->GetRedGate();
  if (!gate || !gate->MustReraise()) co_return;

  co_await Seconds(kBeforeEachStep);
  gate->Reraise();
}

Sequence HeaderPresenter::ReplayPenalty(int side, Shared<ActionGroup> group) {
  const Ref<GateController> gate = group->penaltyDamage > 0 ? GateOf(side) : nullptr;
  if (!gate) co_return;

  co_await Seconds(kBeforeEachStep);
  // Both totals must grow before ShowPenalty, which reads this one. With a rootMaxHp of 1000, an
  // earlier total of 50 and a new penalty of 30, it passes 80 as the penalty and 920 as the
  // remaining maximum.
  totalPenalty[side] += group->penaltyDamage;
  gate->totalPenaltyDamage += group->penaltyDamage;
  ShowPenalty(side, *gate, gate->hp - totalPenalty[side]);
  Strike(side, *gate, group->penaltyDamage, true);
}

void HeaderPresenter::ShowPenalty(int side, const GateController& gate, int hp) {
  // A blow larger than the hp left is shown as 0: 100 hp less 120 would otherwise pass -20.
  penaltyGauge[side]->SetPenaltyGaugevalue(totalPenalty[side], std::max(hp, 0), gate.rootMaxHp - totalPenalty[side]);
}

void HeaderPresenter::Strike(int side, GateController& gate, int damage, bool isPenalty) {
  // The record holds a signed change, so a loss goes in as a negative number.
  gate.TakeDamage({.changedHp = -damage}, isPenalty, "effect_hit");
  // The penalty gauge has handed the castle's gauge this loss already, so the hit took it off a second time.
  gauge[side]->SetGaugeValue(gate.hp, gate.rootMaxHp);
}

void HeaderPresenter::ShowServerValues(const ActionGroup& group) {
  const auto side = SideOf(group.id);
  const auto maxHp = groupMaxHp.find(group.id);
  // Leaves before `*side` or the missing maximum would be read.
  if (!side || maxHp == groupMaxHp.end()) return Log::Error("[HeaderPresenter] There is no group {}", group.id);

  gauge[*side]->SetGaugeValue(group.hp, maxHp->second);
  for (const auto& gate : FindComponents<GateController>()) {
    if (gate->groupId == group.id) gate->SetDamageSprites(group.hp, maxHp->second);
  }
}

void HeaderPresenter::TakeDamageGate(int damage, int finalDamage, int groupId) {
  // Throws for any group but 1 and 2, unlike GetRebornIconListByGroupId, which returns an empty
  // reference.
  const int side = SideOf(groupId).value();
  // The gauge moves by `finalDamage` while the text tells `damage`, so a `damage` of 0 can still
  // move the gauge without showing a number.
  if (const auto gate = GateOf(side)) gauge[side]->ChangeGaugevalue(finalDamage, gate->rootMaxHp);
  if (damage != 0) ShowChange(side, damage);
}

void HeaderPresenter::ShowChange(int side, int damage) {
  Text& text = *castleHpChangeTexts[side];
  const auto& outlines = VexaSettings::Instance()->castleHpChangeTextOutLineColors;
  // The sign is turned for the reader: a damage of 30 reads -30, and a recovery, passed as -30,
  // reads +30.
  text.SetText(fmt::format("{:+}", -damage));
  text.color = damage > 0 ? colors::kRed : colors::kGreen;
  text.SetStyle(text.Style().With(&TextStyle::outlineColor, damage > 0 ? outlines.damage : outlines.recovery));

  Rise& rise = rises_[side];
  // Remembered only the first time. Read again during a rise, it would take the raised position
  // for the resting one, and the text would creep upwards with each hit.
  if (!rise.rest) rise.rest = text.Object().Anchoring().position;
  // Two rises at once would both move the same text. The stopped one never reaches its own
  // clean-up, so the new one starts again from the stored rest.
  rise.running.Stop();
  rise.running = Run(RaiseText(text.Object(), *rise.rest));
}

Sequence HeaderPresenter::RaiseText(Ref<SceneObject> text, Vec2 rest) {
  const Vec2 target = rest + Vec2(0, kRiseHeight);
  Vec2 position = rest;
  text->SetActive(true);
  for (float fraction = 0; fraction < 1;) {
    fraction += Time::Delta() / kRiseSeconds;
    // Each step starts from the last position, not from `rest`, so the text rises fast and then
    // slows. Four steps of a quarter second put it 5, 12.5, 18.125 and 20 above its rest.
    position = Lerp(position, target, fraction);
    text->SetAnchoredPosition(position);
    co_await NextFrame();
  }
  text->SetActive(false);
  text->SetAnchoredPosition(rest);
}

// `groupId` is the group whose castle was hit, so the damage counts for the other: 300 on group
// 1's castle goes to team2TotalCastleDamage.
void HeaderPresenter::SetDamageHeaderInfo(int groupId, int damage) {
  (groupId == 1 ? team2TotalCastleDamage : team1TotalCastleDamage) += damage;
  totalCastleDamage = team1TotalCastleDamage + team2TotalCastleDamage;
}

void HeaderPresenter::ShowDamageShare() {
  for (const int side : kSides) {
    const int dealt = side == kBlue ? team1TotalCastleDamage : team2TotalCastleDamage;
    // Until damage is dealt both gauges stand in the middle, which also keeps a total of 0 from
    // being divided by. After that, 300 of 1200 gives 0.25.
    damageGauge[side]->SetValue(totalCastleDamage == 0 ? 0.5f : Fraction(dealt, totalCastleDamage));
    castleTotalDamageTexts[side]->SetText(WithThousands(dealt));
  }
}
