#include "battle/layout/hud.h"

#include "battle/layout/header.h"
#include "battle/layout/screen_plan.h"
#include "battle/layout/status_menu.h"
#include "battle/presentation/flick_arrow.h"
#include "battle/presentation/item_list.h"
#include "battle/presentation/reboon_icon.h"
#include "battle/rules/game_manager.h"
#include "battle/rules/stage_builder.h"
#include "engine/assets/resources.h"
#include "foundation/theme/theme.h"

namespace {

Sprite ArrowSprite(std::string_view name) { return Resources::LoadSprite(fmt::format("Hud/Flick/{}", name)); }

// The arrows stand well apart, so that the user's figure, its range and those around it are seen between them. The
// camera frames the figure's range, so the figure stands about the middle; the upper arrow keeps to the top of the
// field, over the two-line names of the user and of the one right behind also when the camera comes closest and the
// arrow grows under the finger, and its head stays clear of the header's crest while at rest. The countdown keeps to
// the corner to leave it the room. The lower arrow stays over a skill's explanation on two lines, and in the tutorial,
// whose narrator names it, more than half of it stands over the narrator's window.
Ref<FlickArrow> BuildFlickOverlay(Ui canvas) {
  constexpr float kArrowSize = 170;
  constexpr Vec2 kReach{262, 180};
  constexpr float kUpperReach = 386;
  const Ui root = canvas.Group("FlickArrow").StretchY(battle_plan::kHeaderHeight, battle_plan::kStatusMenuHeight);
  root.Add<CanvasGroup>();
  const auto overlay = root.Add<FlickArrow>();
  overlay->attackArrow = ArrowSprite("Attack");
  overlay->healArrow = ArrowSprite("Heal");
  overlay->useSkillArrow = ArrowSprite("Skill");
  overlay->cantUseRightSkillArrow = ArrowSprite("SkillSealed");
  overlay->canUseLeftSkillArrow = ArrowSprite("LeftSkill");
  overlay->cantUseLeftSkillArrow = ArrowSprite("LeftSkillSealed");
  overlay->canUseDeadlyArrow = ArrowSprite("Deadly");
  // At rest the arrows leave the field in sight; the one pointed at stands out well larger.
  overlay->defaltScale = {0.75f, 0.75f, 1};
  overlay->selectedScale = {1.1f, 1.1f, 1};
  overlay->ArrowObject = {
      root.Image("Up", ArrowSprite("SpecialDeadly")).Size(kArrowSize, kArrowSize).Y(kUpperReach).Hidden(),
      root.Image("Down", overlay->useSkillArrow).Size(kArrowSize, kArrowSize).Y(-kReach.y),
      root.Image("Right", overlay->canUseDeadlyArrow).Size(kArrowSize, kArrowSize).X(kReach.x).Hidden(),
      root.Image("Left", overlay->attackArrow).Size(kArrowSize, kArrowSize).X(-kReach.x),
  };
  for (const auto& arrow : overlay->ArrowObject) arrow->SetLocalScale(overlay->defaltScale);
  return overlay;
}

// Nothing of it is seen until it is filled.
void BuildItemList(Ui canvas) {
  const Ui root = canvas.Group("ItemList").StretchX(14, 14).Bottom(battle_plan::kStatusMenuHeight + 170).Height(190);
  const auto list = root.Add<ItemListPresenter>();
  list->text = root.Text("Description", theme::kNumber.Sized(22).Aligned(Align::BottomLeft)).Top().Height(92);
  list->ListParent = root.Group("Buttons").Bottom().Height(92).Row(8, Align::Left);
}

void BuildItemButton(Ui parent) {
  const auto button = parent.ImageButton("ItemButton", "Theme/ButtonRound").Size(92, 92);
  const auto item = button.Add<ItemButton>();
  item->button = button.OnClick(item, &ItemButton::OnClickAction);
  item->image = button.Image("Picture", "ItemIcon/medicine").Stretch(12);
}

}  // namespace

HudParts BuildHud(SceneObject& scene, Ui canvas) {
  const auto stage = scene.GetInChildren<StageBuilder>(Search::IncludeHidden);
  scene.AddChild("GameManager").Add<GameManager>()->stageBuilder = stage;
  SceneObject& input = scene.AddChild("FlickEventManager");
  input.Add<Flick>();
  input.Add<FlickEventManager>();

  HudParts parts;
  const Ref<FlickArrow> overlay = BuildFlickOverlay(canvas);
  BuildItemList(canvas);
  BuildStatusMenu(canvas, overlay, parts);
  parts.header = BuildHeader(canvas);
  return parts;
}

void RegisterHudTemplates() {
  Resources::RegisterTemplate(ReboonIcon::kTemplate, [](SceneObject& parent) { BuildReboonIcon(parent); });
  Resources::RegisterTemplate(ItemButton::kTemplate, [](SceneObject& parent) { BuildItemButton(parent); });
}
