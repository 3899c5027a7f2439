/*
 * Compares two ways of reading the same JSON text: into the typed record through JsonUtility, and
 * into a plain nlohmann document as the baseline. Each benchmark builds the text once, outside its
 * timed loop, and reports the bytes it went through, so the two can be compared by throughput as
 * well as by time.
 */
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "foundation/records/battle_events.h"
#include "foundation/records/json_utility.h"

// Reading an event into its record must take no longer than a bare parse of the same text.
namespace {

using namespace NetworkData;

// Ten participants, each with two passives, hitting three others and a castle.
std::string ActionEventText() {
  // In all, the event holds 10 players, 20 passives, 30 struck players, 10 struck gates and 2
  // groups.
  constexpr int kParticipants = 10;
  ActionEvent event;
  event.status = true;
  event.turn = "A";
  for (int id = 1; id <= kParticipants; ++id) {
    ActionPlayer player;
    player.id = id;
    player.action = "RS";
    player.hp = 1200 + id;
    for (const char* type : {"attackUp", "regen"})
      player.passives.push_back(Passive{.turn = 2, .type = type, .value1 = 0.25f});
    for (int target = 1; target <= 3; ++target) {
      player.attackablePlayers.push_back(
          AttackablePlayers{.statusEffects = {"flame"}, .id = target, .changedHp = -340});
    }
    player.attackableGates.push_back(AttackableGates{.id = 2, .changedHp = -500});
    event.actionPlayers.push_back(player);
  }
  for (const int id : {1, 2}) event.actionGroups.push_back(ActionGroup{.id = id, .hp = 9000, .maxHp = 12000});
  // Written by the same utility that reads it back, so a change to the record's fields changes the
  // input of both benchmarks alike.
  return JsonUtility::Serialize(event);
}

void ReadActionEvent(benchmark::State& state) {
  const std::string text = ActionEventText();
  // DoNotOptimize keeps the compiler from dropping a result that nothing else uses.
  for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(JsonUtility::Deserialize<ActionEvent>(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ReadActionEvent)->Unit(benchmark::kMicrosecond);

void BareParseOfActionEvent(benchmark::State& state) {
  const std::string text = ActionEventText();
  for ([[maybe_unused]] auto run : state) benchmark::DoNotOptimize(nlohmann::json::parse(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BareParseOfActionEvent)->Unit(benchmark::kMicrosecond);

}  // namespace
