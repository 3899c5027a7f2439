#include "shell/pages/layout/notice_view.h"

#include "engine/render/canvas.h"
#include "engine/runtime.h"
#include "shell/pages/page_margins.h"

namespace {

constexpr float kWellRim = 4;

}  // namespace

Ref<SimpleWebview> BuildNoticeView(SceneObject& well) {
  // The fitting keeps its buffers clear, so the anchors reach out by as much.
  const Rect area = ScreenRectOf(well);
  const Vec2 low = area.Min() + kWellRim - Vec2(0, PageMargins::WEBVIEW_FOOTER_BUFFER);
  const Vec2 high = area.Max() - kWellRim + Vec2(0, PageMargins::WEBVIEW_HEADER_BUFFER);

  const auto view = well.Add<SimpleWebview>();
  view->webviewDisplay = well.AddChild("WebviewDisplay");
  view->webviewDisplay->SetAnchors(low / ScreenSize(), high / ScreenSize());
  return view;
}
