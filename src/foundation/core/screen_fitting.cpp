#include "foundation/core/screen_fitting.h"

#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/scene/find.h"
#include "engine/text/numbers.h"
#include "engine/ui/layout.h"

void StableAspect::OnWake() { FitTo(ScreenSize()); }

void StableAspect::FitTo(Vec2 screen) {
  const auto cam = Object().Get<Camera>();
  const bool keepsOwnSize = Object().tag == "NoEditSize";
  if (!keepsOwnSize && Object().tag != "FullHD") cam->orthographicSize = height * 0.5f / pixelPerUnit;

  if (screen.y / screen.x < height / width) {
    const float share = width / (height / screen.y * screen.x);
    cam->viewport = {(1 - share) / 2, 0, share, 1};
  } else {
    const float share = height / (width / screen.x * screen.y);
    cam->viewport = {0, (1 - share) / 2, 1, share};
    if (keepsOwnSize) cam->orthographicSize *= share;
  }
}

Rect ScreenScaler::GetSafeArea() const { return Rect::Between({0, 0}, ScreenSize()); }

void ScreenScaler::ApplySafeArea(const Rect& area) {
  content->SetAnchors(area.Min() / ScreenSize(), area.Max() / ScreenSize());
}

float ScreenScaler::GetSafeAreaTopSpace() const { return ScreenSize().y - GetSafeArea().Max().y; }

void vexa::SafeArea::OnWake() {
  visibleObj->SetActive(true);
  safeAreaCamera->SetActive(true);
  rootObj->KeepAcrossScenes();
  VisitActiveObjects([this](SceneObject& object) {
    if (object.name == "SafeArea" && &object != rootObj.Get()) object.Destroy();
  });
}

void SizeFitter::SizeFit() {
  if (!wait_.IsActive()) wait_ = EveryFrame(this, [this] { FitWhenMeasured(); });
}

void SizeFitter::FitWhenMeasured() {
  // A text that was set this frame still has the height of the last one.
  LayOutNow(*targetRectTransform);
  const float textHeight = targetRectTransform->LocalRect().height;
  if (textHeight <= 0) return;
  wait_.Cancel();
  const Vec2 panel = targetParent->LocalRect().Size();
  targetParent->SetSize({panel.x, std::max(minHeight, panel.y + textHeight - MIN_TARGET_RECT_TRANSFORM)});
}

void ButtonLayoutFixer::OnWake() {
  constexpr double kScreensWide = 2 * 0.81;
  constexpr int kCellsAcross = 5;
  constexpr int kGapsPerCell = 5;

  const int screenWidth = TruncateToInt(ScreenSize().x);
  const double totalWidth = screenWidth * kScreensWide;
  const float baseMeasure = static_cast<float>(totalWidth) / kCellsAcross;
  Log::Info("baseMeasure {} totalWidth {} totalScreen {}", FloatText(baseMeasure), DoubleText(totalWidth), screenWidth);

  const int gap = TruncateToInt(baseMeasure) / kGapsPerCell;
  grid->cellSize = Vec2(baseMeasure);
  grid->spacing = Vec2(static_cast<float>(gap));
  grid->padding.left = grid->padding.top = grid->padding.right = grid->spacing.x;
  grid->Object().RequestLayout();
}
