/*
 * Builds what lies on the field: the lines between the cells, and the obstacle of a single cell.
 * Gridlines are redrawn from nothing at each call, and an obstacle is made from a template found
 * by its panel's code, then placed where StageBuilder puts that cell.
 */
#include "battle/presentation/field_pieces.h"

#include "battle/rules/stage_builder.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"

void GridlineDrawer::DrawGridlines(int Width, int Height) {
  for (const auto& line : Object().Children()) line->Destroy();
  const Vec2 size = panelSpacing * Vec2(Width, Height);
  // Half a spacing back, because cell centres lie on whole multiples of it. With three cells of
  // width 1, the lines stand at x -0.5, 0.5, 1.5 and 2.5.
  const Vec2 corner = panelSpacing * -0.5f;
  const auto draw = [this](std::string name, Vec2 fromCorner, float degrees, float length) {
    const auto line = lineTemplate.Instantiate(Object());
    line->name = std::move(name);
    line->SetLocalPosition({fromCorner.x, 0, -fromCorner.y});
    line->SetLocalRotation(Euler({0, degrees, 0}));
    line->SetLocalScale({length, 1, 1});
  };
  // One line more than there are cells, so that the last cell is closed too.
  for (int i = 0; i <= Width; ++i) {
    draw(fmt::format("x{}", i), corner + Vec2(panelSpacing.x * static_cast<float>(i), size.y / 2), 90, size.y);
  }
  for (int i = 0; i <= Height; ++i) {
    draw(fmt::format("y{}", i), corner + Vec2(size.x / 2, panelSpacing.y * static_cast<float>(i)), 0, size.x);
  }
}

Ref<ObstaclePresenter> ObstaclePresenter::Create(const Ref<SceneObject>& parent, int x, int y,
                                                 const Master::Panels& panelInfo) {
  std::string code = panelInfo.code;
  // This code has two looks: group 1 takes "raging_flame1" and every other group "raging_flame2".
  if (code == "raging_flame") code += panelInfo.groupId == 1 ? "1" : "2";
  if (code.empty() || code == Panel::kPlainCode) return nullptr;
  // A resource's path is a key, so no code can lead out of the folder.
  const Template<ObstaclePresenter> mapObject(Resources::FindTemplate(kFolder + code));
  if (!mapObject) {
    Log::Warning("Resource: {} could not be found.", code);
    return nullptr;
  }
  const auto presenter = mapObject.Instantiate(parent);
  presenter->Object().SetLocalPosition(StageBuilder::Instance()->GetPositionFor(x, y));
  return presenter;
}

void ObstaclePresenter::SetAlpha(float alpha) {
  for (const auto& picture : Object().GetAllInChildren<SpriteRenderer>(Search::IncludeHidden)) picture->SetAlpha(alpha);
}
