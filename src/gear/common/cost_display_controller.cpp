/*
 * Turns costs and their limits into "used/limit" texts, red once the limit is passed. SetCost and
 * SetCosts fill remembered numbers, Init writes them out, and isCostOver tests a swap against the
 * equipment pair. The setCost method goes round that memory, so a later Init shows the remembered
 * numbers again.
 */
#include "gear/common/cost_display_controller.h"

#include "engine/text/numbers.h"
#include "engine/ui/text.h"

namespace {

// A share past its limit stands out, in the red of what cannot be afforded.
constexpr Color kOverLimit = colors::kRed;

std::string Share(int used, int limit) { return fmt::format("{}/{}", used, limit); }
// Right-aligns to nine characters, so 5/30 gets five spaces in front; a longer share is not cut.
std::string PaddedShare(int used, int limit) { return fmt::format("{:>9}", Share(used, limit)); }

void WriteShare(Text& text, std::string share, int used, int limit) {
  text.SetText(std::move(share));
  text.color = used > limit ? kOverLimit : text.Style().color;
}

}  // namespace

void CostDisplayController::setCost(const Equipment::Status& status) {
  WriteShare(*equipmentCost, Share(status.cost, status.max_cost), status.cost, status.max_cost);
  if (cardCost)
    WriteShare(*cardCost, Share(status.cost_card, status.max_cost_card), status.cost_card, status.max_cost_card);
}

void CostDisplayController::Init() {
  const int parts = currentEquipmentCost_;
  const int cards = currentCardCost_;
  WriteShare(*equipmentCost, PaddedShare(parts, equipmentMaxCost_), parts, equipmentMaxCost_);
  if (cardCost) WriteShare(*cardCost, PaddedShare(cards, cardMaxCost_), cards, cardMaxCost_);
}

void CostDisplayController::PBInitCost() { WriteShare(*equipmentCost, PaddedShare(0, 0), 0, 0); }

void CostDisplayController::SetCost(int cost) {
  currentEquipmentCost_ = cost;
  equipmentMaxCost_ = kDefaultEquipmentLimit;
}

void CostDisplayController::SetCosts(const Shared<NetworkData::WebPlayerEquipmentCost>& costs) {
  if (!costs) return;
  currentEquipmentCost_ = costs->equipment_cost;
  currentCardCost_ = costs->card_cost;
  equipmentMaxCost_ = costs->max_cost;
  cardMaxCost_ = costs->max_cost_card;
}

void CostDisplayController::SetCosts(const Shared<NetworkData::PlayerStatus>& status) {
  if (!status) return;
  SetCost(status->cost);
  // The card cost comes as text; one that does not parse counts as 0.
  currentCardCost_ = TryParseInt(status->cost_card).value_or(0);
  cardMaxCost_ = kDefaultCardLimit;
  Init();
}

bool CostDisplayController::isCostOver(int equippedCost, int comparedCost) const {
  Log::Info("params {} {} {} {}", comparedCost, equippedCost, currentEquipmentCost_, equipmentMaxCost_);
  // Takes the equipped part's cost out and puts the compared one in: with 28 of 30 used, trading a
  // 5 for an 8 gives 31 and is over, while exactly 30 is not. Summing in 64 bits keeps large costs
  // from overflowing.
  return equipmentMaxCost_ < std::int64_t{comparedCost} + currentEquipmentCost_ - equippedCost;
}
