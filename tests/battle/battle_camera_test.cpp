#include "battle/battle_test.h"
#include "battle/presentation/header_presenter.h"
#include "battle/presentation/menu_manager.h"
#include "battle/presentation/status_menu_presenter.h"
#include "battle/presentation/vexa_main_cam.h"
#include "platform/window.h"

namespace {

class BattleCameraTest : public BattleTest {
 public:
  VexaMainCam& Camera() const { return *VexaMainCam::Instance(); }
  // Frames two markers and gives the distance chosen for them, per unit of the scene's zoom scale.
  float DistanceFor(Vec3 from, Vec3 to) {
    const std::array<Ref<SceneObject>, 2> group{SceneObject::Create("From"), SceneObject::Create("To")};
    group[0]->SetPosition(from);
    group[1]->SetPosition(to);
    Camera().ZoomOnGroup(group);
    return Camera().nowZoom / Camera().boundZoomScale.y;
  }
};

TEST_F(BattleCameraTest, TheWiderSpanSetsTheDistanceWithinItsBounds) {
  OpenScene();
  const struct {
    Vec3 to;
    float distance;
  } cases[] = {
      {{0, 0, 0}, 5},                            // One cell: the least extent and one more.
      {{9.5f, 0, 0}, 10.5f},                     // Just below ten still gets its margin.
      {{10, 0, 0}, 10},      {{0, 0, -14}, 11},  // The greatest extent.
      {{2, 0, -7}, 8},                           // The deeper span wins.
      {{0, 6, 0}, 5},                            // Height does not count.
  };
  for (const auto& each : cases) {
    EXPECT_FLOAT_EQ(DistanceFor(Vec3(0), each.to), each.distance) << each.to.x << " " << each.to.y << " " << each.to.z;
  }
  EXPECT_EQ(Camera().LookPoint, Vec3(0, 3, 0));
}

TEST_F(BattleCameraTest, TapsCountOnTheFieldBetweenTheMenusEdgesIncluded) {
  OpenScene();
  Step();
  const VexaMainCam& camera = Camera();
  // The band lies between the status menu at the bottom and the header at the top.
  const float bottom = MenuManager::Instance()->StatusMenu->Object().LocalRect().height;
  const float top = platform::kDesignSize.y - MenuManager::Instance()->HeaderMenu->Object().LocalRect().height;
  ASSERT_LT(bottom, top);
  for (const auto& [y, inside] :
       {std::pair{bottom, true}, std::pair{top, true}, std::pair{bottom - 1, false}, std::pair{top + 1, false}}) {
    Press({375, y});
    EXPECT_EQ(camera.IsInsideField(), inside) << y;
    Release();
  }
}

}  // namespace
