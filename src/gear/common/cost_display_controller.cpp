#include "gear/common/cost_display_controller.h"

#include "engine/text/numbers.h"
#include "engine/ui/text.h"

namespace {

std::string Share(int used, int limit) { return fmt::format("{}/{}", used, limit); }
std::string PaddedShare(int used, int limit) { return fmt::format("{:>9}", Share(used, limit)); }

}  // namespace

void CostDisplayController::setCost(const Equipment::Status& status) {
  equipmentCost->SetText(Share(status.cost, status.max_cost));
  if (cardCost) cardCost->SetText(Share(status.cost_card, status.max_cost_card));
}

void CostDisplayController::Init() {
  equipmentCost->SetText(PaddedShare(currentEquipmentCost_, equipmentMaxCost_));
  if (cardCost) cardCost->SetText(PaddedShare(currentCardCost_, cardMaxCost_));
}

void CostDisplayController::PBInitCost() { equipmentCost->SetText(PaddedShare(0, 0)); }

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
  currentCardCost_ = TryParseInt(status->cost_card).value_or(0);
  cardMaxCost_ = kDefaultCardLimit;
  Init();
}

bool CostDisplayController::isCostOver(int equippedCost, int comparedCost) const {
  Log::Info("params {} {} {} {}", comparedCost, equippedCost, currentEquipmentCost_, equipmentMaxCost_);
  return equipmentMaxCost_ < std::int64_t{comparedCost} + currentEquipmentCost_ - equippedCost;
}
