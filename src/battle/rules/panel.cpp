/*
 * Builds a cell of the grid with whatever stands on it, and plays the effect of its ground. Create
 * clones the template and hands over to Init, which places the cell and lets CreateObstacle make
 * the object from panelInfo. For an object larger than one cell, SetOversize empties a covered
 * cell and points it at its parent, while SetOversizeParent shifts the parent's object over the
 * block.
 */
#include "battle/rules/panel.h"

#include <algorithm>
#include <array>

#include "battle/presentation/effect_factory.h"
#include "battle/presentation/field_pieces.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/player_model.h"
#include "battle/rules/stage_builder.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/core/game_utility.h"
#include "sound/vexa_sound.h"

namespace {

// What is seen and heard when someone steps on a kind of ground.
struct StepEffect {
  std::string_view code;
  const char* effect;
  SENames sound;
};
constexpr std::array<StepEffect, 3> kStepEffects{{
    {"sea_flame", "effect_fire", SENames::se_45_fire_damage},
    {"sea_ice", "effect_ice", SENames::se_50_effect_ice},
    {"swamp_poison", "effect_poison", SENames::se_46_poison_damage},
}};

}  // namespace

Ref<Panel> Panel::Create(int x, int y, Shared<Master::Panels> panelInfo) {
  const auto panel = Resources::Instantiate<Panel>(kName);
  panel->Init(x, y, std::move(panelInfo));
  return panel;
}

void Panel::OnWake() { tileRenderer->SetEnabled(false); }

void Panel::Init(int column, int row, Shared<Master::Panels> info) {
  panelInfo = std::move(info);
  x = column;
  y = row;
  // x, y and panelInfo must be set by now: the position, the name and CreateObstacle all read
  // them.
  Object().SetPosition(StageBuilder::Instance()->GetPositionFor(x, y));
  Object().name = fmt::format("Panel {}, {}", x, y);
  obstacle = panelInfo->isCollision;
  CreateObstacle();
}

void Panel::CreateObstacle() {
  obstacleObj = ObstaclePresenter::Create(StageBuilder::Instance()->visibleRoot, x, y, *panelInfo);
  // A gate belongs to group 2 only if its code contains "group2"; any other code puts it in group
  // 1.
  if (const auto gate = Gate()) gate->groupId = panelInfo->code.find("group2") == std::string::npos ? 1 : 2;
}

Ref<GateController> Panel::Gate() const { return obstacleObj ? obstacleObj->Object().Get<GateController>() : nullptr; }

void Panel::Clear() {
  if (!obstacleObj) return;
  obstacleObj->Object().SetActive(false);
  obstacleObj->Object().Destroy();
  obstacleObj = nullptr;
}

void Panel::SetOversize(const Ref<Panel>& parent) {
  Clear();
  oversizeParent = parent;
}

void Panel::SetOversizeParent(int xLength, int yLength) {
  if (!obstacleObj) return;
  // Half a cell is possible: x 4 with a length of 2 gives 4.5, with 3 it gives 5. The row is the
  // block's last, so y 2 with a length of 2 gives 3.
  const float middle = static_cast<float>(xLength - 1) * 0.5f + static_cast<float>(x);
  obstacleObj->Object().SetPosition(
      StageBuilder::Instance()->GetPositionFor(middle, static_cast<float>(y + yLength - 1)));
}

Ref<SceneObject> Panel::ShowEffect(const std::string& effectName) {
  return EffectFactory::Instance()->PlaySmallEffectOnPlayer(Object(), Object().Position(), effectName, "", false);
}

void Panel::ShowStepEffect(float delay, const Ref<PlayerModel>& playerModel) {
  if (!playerModel || playerModel->MyJobMaster->isFloatable) return;
  // The whole code has to match, and ground outside the table shows nothing. The delayed lambda
  // can keep the iterator because the table is static.
  const auto step = std::ranges::find(kStepEffects, panelInfo->code, &StepEffect::code);
  if (step == kStepEffects.end()) return;
  const auto show = [this, step] {
    ShowEffect(step->effect);
    VEXASound::Play(step->sound);
  };
  Run(GameUtility::DelayActionSec(show, delay));
}

void Panel::ResetPanelAnimation() { tileAnimation->Play(tileAnimation->CurrentState()); }
