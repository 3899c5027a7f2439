/*
 * Presses, drags and releases at screen points and checks which objects hear of it, how buttons
 * look meanwhile and what InspectScreen reports. A press picks the frontmost object that takes the
 * pointer; the release goes back to that object, and whether it becomes a click depends on where
 * it ends and on whether a drag was handled in between.
 */
#include "engine/ui/inspect.h"
#include "engine/ui/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class PointerTest : public WidgetTest {
 public:
  Widget<Button> CountingButton(Ui parent) {
    return parent.Button("Button", "OK", kTestButton).OnClick(&owner, [this] { ++clicks; });
  }
  // Names from front to back, as HitsAt gives them.
  static std::vector<std::string> HitNames(Vec2 point) {
    std::vector<std::string> names;
    for (const auto& hit : Pointer::HitsAt(point)) names.push_back(hit->name);
    return names;
  }

  int clicks = 0;
};

// The canvas of order 5 is in front though it was made first. Ornament does not block the pointer,
// Flat has no width, and Ghost's group lets the pointer through. Clipped is 400 wide but can be
// hit only within its window's 100.
TEST_F(PointerTest, HitsComeFrontFirstAndObeyOrderClipsGroupsAndRotation) {
  screen.Canvas("Above", 5).Area("OnTop").Size(20, 20);
  screen.Area("Back");
  screen.Solid("Ornament", colors::kRed);
  screen.Group("Window").Size(100, 100).Clipped().Area("Clipped").Size(400, 400);
  screen.Area("Turned").Size(400, 10).Rotated(45);
  screen.Area("Flat").Scaled(0, 1);
  screen.Area("Ghost").Add<CanvasGroup>()->blocksPointer = false;
  EXPECT_THAT(HitNames(kScreenCenter), ElementsAre("OnTop", "Turned", "Clipped", "Back"));
  // The point is 141 from the centre along the turned bar, which reaches 200.
  EXPECT_THAT(HitNames(kScreenCenter + Vec2(100, 100)), ElementsAre("Turned", "Back"));
  EXPECT_THAT(HitNames(kScreenCenter + Vec2(100, -100)), ElementsAre("Back"));
}

TEST_F(PointerTest, ClickNeedsPressAndReleaseOnAUsableButton) {
  int behind = 0;
  const auto button = CountingButton(screen.Area("Parent").OnClick(&owner, [&] { ++behind; }));
  // The icon takes the press itself, yet the click must still reach the button around it.
  button.Solid("Icon", colors::kRed).Size(20, 20).Blocking();
  // The button reaches 100 to each side, so the release at 60 is still on it.
  Drag(kScreenCenter, kScreenCenter + Vec2(60, 0));  // Nothing takes the drag.
  EXPECT_EQ(clicks, 1);

  Drag(kScreenCenter, {10, 10});
  Drag({10, 10}, kScreenCenter);
  button->SetInteractable(false);
  // A button that is not interactable still swallows the tap, so the parent behind hears nothing.
  // A disabled one, below, lets it through.
  Tap(kScreenCenter);
  button->SetInteractable(true);
  const auto group = screen.Add<CanvasGroup>();
  group->interactable = false;
  Tap(kScreenCenter);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(behind, 0);

  group->interactable = true;
  button->SetEnabled(false);
  Tap(kScreenCenter);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(behind, 1);
}

TEST_F(PointerTest, AHandledDragCancelsTheClickAndReportsAllMovement) {
  const auto area = screen.Area("Carousel");
  Vec2 moved(0);
  int ends = 0;
  area->onDrag.Add(&owner, [&](const PointerData& pointer) { moved += pointer.delta; });
  area->onEndDrag.Add(&owner, [&] { ++ends; });
  CountingButton(area);
  // Too short to count as a drag, so the click stands and no movement is reported.
  Drag(kScreenCenter, kScreenCenter + Vec2(5, 0));
  EXPECT_EQ(clicks, 1);
  Drag(kScreenCenter, kScreenCenter + Vec2(30, 0));
  EXPECT_EQ(clicks, 1);
  // The first pixels, which decided that it was a drag, are included.
  EXPECT_EQ(moved, Vec2(30, 0));
  EXPECT_EQ(ends, 1);
}

TEST_F(PointerTest, ReleaseGoesToThePressedObjectEvenWhenCoveredAndSurvivesItsEnd) {
  int releases = 0;
  const auto area = screen.Area("Held").OnClick(&owner, [this] { ++clicks; });
  area->onUp.Add(&owner, [&] { ++releases; });
  Press(kScreenCenter);
  const Ui cover = screen.Area("Cover");
  // The pressed area hears the release, but the cover is now under the finger, so there is no
  // click.
  Release();
  cover.Hidden();
  Press(kScreenCenter);
  // The pressed object is gone before the release, which must then reach nobody.
  area.Object().DestroyNow();
  Release();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(PointerTest, LooksAreDrawnWithoutTouchingTheGamesFields) {
  const auto button = screen.ImageButton("Button").Size(200, 80).Tinted(colors::kRed);
  // Lets the image draw without a sprite.
  button->image->solid = true;
  Press(kScreenCenter);
  EXPECT_LT(DrawnAreas().at(0).width, 200);
  EXPECT_LT(Draw().quads.at(0).tint.r, 1);
  // The pressed look exists only in the quads. Colour and scale belong to the game, which may
  // change them meanwhile.
  EXPECT_EQ(button->image->color, colors::kRed);
  EXPECT_EQ(button.Object().LocalScale(), Vec3(1));
  Release();
  EXPECT_EQ(Draw().quads.at(0).tint, colors::kRed);

  button->SetInteractable(false);
  EXPECT_LT(Draw().quads.at(0).tint.r, 1);
  const auto picture = std::make_shared<platform::Picture>();
  button->disabledSprite = {std::make_shared<Texture>(Vec2(8), picture)};
  EXPECT_EQ(Draw().quads.at(0).picture, picture);
  // A disabled sprite replaces the darkening, so the tint is the game's own again.
  EXPECT_EQ(Draw().quads.at(0).tint, colors::kRed);
  EXPECT_FALSE(button->image->sprite);
}

TEST_F(PointerTest, InspectionLeavesOutTheUnseenAndKnowsWhatIsCovered) {
  CountingButton(screen);
  screen.Text("Faded", kTestText, "faded").Add<CanvasGroup>()->alpha = 0;
  screen.Group("Window").Size(50, 50).Clipped().Text("Clipped", kTestText, "clipped").Y(200);
  screen.Area("Shade");
  screen.Text("Front", kTestText, "<b>front</b>");
  const auto seen = InspectScreen();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, "OK");
  EXPECT_TRUE(seen[0].usable);
  // Shade was added later and covers the button: it is seen and usable, but a tap would not reach
  // it.
  EXPECT_FALSE(seen[0].reachable);
  EXPECT_EQ(seen[2].text, "front");
  EXPECT_TRUE(seen[2].reachable);
  EXPECT_THAT(seen[2].area, IsArea(350, 657, 50, 20));
}

}  // namespace
}  // namespace engine
