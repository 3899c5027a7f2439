/*
 * Tests the base classes for shared updates, singletons and menus through the smallest classes
 * that derive from them. Ticker passes each update to a function, so the order of calls can be
 * read from a string; Lonely and Menu add nothing of their own.
 */
#include "engine/render/canvas.h"
#include "engine/render/collider.h"
#include "engine/scene/scenes.h"
#include "foundation/core/base_menu_presenter.h"
#include "foundation/core/managed_update.h"
#include "support/engine_test.h"

namespace {

class Ticker : public ManagedUpdateBehavior {
 public:
  static Ref<Ticker> Join(std::function<void()> tick) {
    const auto ticker = SceneObject::Create("Ticker").Add<Ticker>();
    // The function must be in place before joining the list, since calling an empty std::function
    // throws.
    ticker->tick_ = std::move(tick);
    ticker->JoinUpdateList();
    return ticker;
  }
  void UpdateMe() override { tick_(); }

 private:
  std::function<void()> tick_;
};

class Lonely : public Norvet::Common::SingletonComponent<Lonely> {};
class Menu : public BaseMenuPresenter<Menu> {};

using BasesTest = EngineTest;

TEST_F(BasesTest, TheUpdateListKeepsItsOrderThroughAdditionsFailuresAndDestruction) {
  std::string ticks;
  // In the first step A adds C and then throws. B still runs, although its object is inactive, and
  // C waits for the next step: "AB". With A destroyed, the second step adds "BC".
  const auto first = Ticker::Join([&] {
    ticks += 'A';
    Ticker::Join([&] { ticks += 'C'; });
    throw Failure("A broke");
  });
  Ticker::Join([&] { ticks += 'B'; })->Object().SetActive(false);
  log.ExpectError("A broke");
  Step();
  EXPECT_EQ(ticks, "AB");
  first->Object().DestroyNow();
  Step();
  EXPECT_EQ(ticks, "ABBC");
}

TEST_F(BasesTest, ASingletonComponentIsMadeOnceAndThenFoundInTheNextScene) {
  const auto made = Lonely::Instance();
  EXPECT_EQ(Lonely::Instance(), made);
  Scenes().Register("next", [](SceneObject& scene) { scene.AddChild("Placed").Add<Lonely>(); });
  Scenes().Load("next");
  Step();
  // The component made on demand went with its scene, so Instance must find the placed one instead
  // of returning a dead reference.
  EXPECT_EQ(Lonely::Instance()->Object().name, "Placed");
}

TEST_F(BasesTest, AMenuFadesInAndIsGoneAfterFadingOut) {
  Resources::RegisterTemplate("Templates/Menu", [](SceneObject& parent) {
    SceneObject& object = parent.AddChild("Menu");
    object.Add<Menu>();
    object.Add<Collider>();
  });
  const auto menu = Menu::Create(nullptr, "Templates/Menu");
  EXPECT_EQ(menu->CanvasGroup()->alpha, 0);
  StepSeconds(0.5);
  EXPECT_EQ(menu->CanvasGroup()->alpha, 1);
  // While the menu is up, a second Create returns it rather than stacking another on top.
  EXPECT_EQ(Menu::Create(nullptr, "Templates/Menu"), menu);

  menu->FadeOut();
  // The collider goes off at once, so a menu that is fading out takes no more taps.
  EXPECT_FALSE(menu->Object().Get<Collider>()->IsEnabled());
  StepSeconds(0.5);
  EXPECT_FALSE(menu);
  EXPECT_TRUE(Menu::Create(nullptr, "Templates/Menu"));
}

}  // namespace
