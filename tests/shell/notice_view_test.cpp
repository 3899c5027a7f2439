/*
 * Opens notices in an embedded web view, closes it, releases it from outside and opens another.
 * The checks read the simulated browsers: their loads, visibility and margins.
 */
#include "shell/pages/layout/notice_view.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui.h"
#include "shell/pages/web_view_wrapper.h"
#include "support/engine_test.h"

using namespace engine;
using testing::EndsWith;

namespace {

constexpr std::string_view kNotice = "/initial/start/notice-news?notice_id=";

class NoticeViewTest : public EngineTest {
 protected:
  NoticeViewTest() {
    Scenes().Register("Notices", [this](SceneObject& scene) {
      // The notice is fitted to this panel, which is why the view gets margins and why its
      // successor must end up with the same ones.
      const Ui well = Ui(scene).Canvas("Canvas").Group("Well").Size(600, 900);
      view = BuildNoticeView(well.Object());
    });
    Scenes().Load("Notices");
    Step(2);
  }

  Ref<SimpleWebview> view;
};

// The title's cache clearer releases the scene's web view; the next notice takes a new one and fits it the same way.
TEST_F(NoticeViewTest, ANoticeAfterTheViewWasReleasedOpensInANewOne) {
  view->OpenNotice(fmt::format("{}1", kNotice));
  Step(2);
  support::Browser& first = phone.webViews.Last();
  EXPECT_THAT(first.loads.back(), EndsWith("notice_id=1"));
  EXPECT_TRUE(first.visible);
  EXPECT_GT(first.margins.bottom, 0);

  view->AboutBlank();
  view->Close();
  Step();
  // The blank page replaces the old notice, so that it does not flash up when the view is shown
  // again.
  EXPECT_EQ(first.loads.back(), "about:blank");
  EXPECT_FALSE(first.visible);

  Norvet::WebView::Release();
  Step();
  EXPECT_TRUE(first.destroyed);
  view->OpenNotice(fmt::format("{}2", kNotice));
  Step(2);
  ASSERT_EQ(phone.webViews.views.size(), 2u);
  support::Browser& second = phone.webViews.Last();
  EXPECT_THAT(second.loads.back(), EndsWith("notice_id=2"));
  EXPECT_TRUE(second.visible);
  EXPECT_EQ(second.margins, first.margins);

  // A close command sent by the page itself hides the new view as well, so its messages are
  // connected too.
  second.Send("kesto:close");
  Step();
  EXPECT_FALSE(second.visible);
}

}  // namespace
