/*
 * Builds small scenes, asks Draw() for the quads they give and checks their order, corners, clips
 * and tints, or casts rays at colliders. Marker hides a number in the red of its quad and
 * Drawing::Order reads the numbers back in drawing order, so a test can state a whole sorting as a
 * list. Draw() takes the scene as it stands, so a test may change a field and draw again without a
 * step. The expected pixels belong to a screen of 750 by 1334 with its origin at the lower left.
 */
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

MATCHER_P(IsAt, expected, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  // The tolerance is in the unit of the compared vectors: a fiftieth of a pixel, or of a world
  // unit.
  return glm::distance(arg, expected) < 0.02f;
}

// Fills its rectangle, or a unit square, with a red that tells its number.
class Marker : public Graphic {
 public:
  // Number 7 becomes red 0.07, which Order multiplies by 100 and rounds back to 7.
  explicit Marker(int number) { color.r = static_cast<float>(number) / 100; }
  void Paint(Brush& brush) const override {
    ++paintings;
    brush.Draw(Object().HasRect() ? Object().LocalRect() : Rect{-0.5f, -0.5f, 1, 1}, nullptr, {0, 0, 1, 1}, color);
  }
  // Mutable because Paint is const. It lets a test prove that a graphic was skipped before
  // painting, not just cut away afterwards.
  mutable int paintings = 0;
};

class Drawing : public EngineTest {
 protected:
  // The position is local to the parent. A marker gets a size only below a parent with a
  // rectangle; elsewhere it paints its unit square.
  static Ref<Marker> Mark(SceneObject& parent, int number, Vec3 position = Vec3(0), int order = 0) {
    SceneObject& object = parent.AddChild("Marker");
    if (parent.HasRect()) object.SetSize({100, 100});
    object.SetLocalPosition(position);
    const auto marker = object.Add<Marker>(number);
    marker->sortOrder = order;
    return marker;
  }
  static SceneObject& Screen(int order) { return SceneObject::Create("Canvas").Add<Canvas>(order)->Object(); }
  // The default eye looks along +z from z = -10, so a larger z is farther away.
  static Ref<Camera> Eye(Vec3 position = {0, 0, -10}, Vec3 degrees = Vec3(0)) {
    SceneObject& object = SceneObject::Create("Camera");
    object.SetPosition(position);
    object.SetRotation(Euler(degrees));
    return object.Add<Camera>();
  }
  static Sprite Picture(Vec2 size) { return {std::make_shared<Texture>(size, std::make_shared<platform::Picture>())}; }

  std::vector<int> Order() {
    std::vector<int> numbers;
    for (const auto& quad : Draw().quads) numbers.push_back(static_cast<int>(std::lround(quad.tint.r * 100)));
    return numbers;
  }

  SceneObject& world = SceneObject::Create("World");
};

// The order decides first: 6 comes last although it is farther away than the rest. Then depth: 1
// at z = 5, the board at z = 2, then 4 and 5 at z = 0 in tree order. The world canvas is sorted as
// one thing at its own depth, so neither the 50 nor the z of its markers moves them out of it or
// past each other. Number 98 is disabled and 99 lies behind the eye.
TEST_F(Drawing, WorldIsSortedByOrderThenDepthThenTree) {
  Eye();
  Mark(world, 6, {0, 0, 9}, 1);
  Mark(world, 4);
  Mark(world, 5);
  Mark(world, 1, {0, 0, 5});
  SceneObject& board = world.AddChild("Board");
  board.SetPosition({0, 0, 2});
  board.Add<Canvas>(0, Canvas::Space::World);
  Mark(board, 2, {0, 0, -5}, 50);
  Mark(board, 3, {0, 0, 9});
  Mark(world, 98)->SetEnabled(false);
  Mark(world, 99, {0, 0, -20});
  EXPECT_THAT(Order(), ElementsAre(1, 2, 3, 4, 5, 6));
}

// At equal order the camera draws before the canvas, though the canvas was made first. The effects
// camera's order of 10 puts 3 after the canvas, and the nested canvas goes by its own order, not
// by its parent's.
TEST_F(Drawing, CamerasAndCanvasesShareOneOrderAroundTheWebView) {
  SceneObject& hud = Screen(0);
  SceneObject& popUp = hud.AddChild("PopUp");
  popUp.Add<Canvas>(kAboveWebView);
  Mark(popUp, 4);
  Mark(hud, 2);
  // The two cameras get different layers, or both would draw both world markers.
  Eye()->layers = MaskOf("Default");
  Mark(world, 1);
  const auto effectEye = Eye();
  effectEye->layers = MaskOf("Effects");
  effectEye->sortOrder = 10;
  SceneObject& effects = world.AddChild("Effects");
  effects.layer = LayerNamed("Effects");
  Mark(effects, 3);
  EXPECT_THAT(Order(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(Draw().quadsUnderWebView, 3u);

  // What has faded away must not keep the input from the page.
  popUp.Add<CanvasGroup>()->alpha = 0;
  EXPECT_EQ(Draw().quadsUnderWebView, Draw().quads.size());
  hud.Get<Canvas>()->SetEnabled(false);
  EXPECT_THAT(Order(), ElementsAre(1, 3));
  // The pop-up's canvas is itself still enabled, but it is faded out and lies below a disabled
  // one.
  EXPECT_THAT(ScreenCanvases(), IsEmpty());
}

TEST_F(Drawing, ACameraRendersWhatItAloneSees) {
  Mark(Screen(0), 2);
  const auto eye = Eye();
  eye->background = Color{0, 0, 1, 1};
  Mark(world, 1, {0, 0, 0});
  const platform::Bitmap pixels = eye->Render();
  ASSERT_EQ(pixels.width, static_cast<int>(ScreenSize().x));
  // Reads the red byte of a pixel: four bytes a pixel, row after row.
  const auto at = [&pixels](int x, int y) { return pixels.rgba[(static_cast<std::size_t>(y) * pixels.width + x) * 4]; };
  // Red 0.01 is 2.55 of 255. The canvas's marker would give 5.1, which the tolerance of 1 keeps
  // out.
  EXPECT_NEAR(at(pixels.width / 2, pixels.height / 2), 2.55, 1)
      << "the world's marker, not the canvas's, in the middle";
  EXPECT_EQ(at(2, 2), 0) << "the camera's blue ground at the edge, without the canvas";
}

TEST_F(Drawing, GroupsFadeAndClipsCutWithoutPaintingWhatIsOutOfSight) {
  SceneObject& screen = Screen(0);
  screen.Add<CanvasGroup>()->alpha = 0.5f;
  SceneObject& list = screen.AddChild("List");
  list.SetSize({200, 200});
  list.Add<ClipArea>();
  list.Add<CanvasGroup>()->alpha = 0.5f;
  // The list reaches 100 below its middle. This marker spans 70 to 170 below and is partly seen;
  // the next one starts at 350 below and is wholly cut.
  Mark(list, 1, {0, -120, 0});
  const auto clipped = Mark(list, 2, {0, -400, 0});
  const auto offScreen = Mark(screen, 3, {900, 0, 0});
  ASSERT_THAT(Order(), ElementsAre(1));
  // The list is centred on (375, 667), so its lower left corner is 100 less each way. The two
  // nested groups multiply: 0.5 * 0.5 = 0.25.
  EXPECT_EQ(Draw().quads[0].clip, (Rect{275, 567, 200, 200}));
  EXPECT_FLOAT_EQ(Draw().quads[0].tint.a, 0.25f);
  EXPECT_EQ(clipped->paintings + offScreen->paintings, 0);
}

TEST_F(Drawing, AScaledCanvasStillWorksInPixels) {
  SceneObject& screen = world.AddChild("Canvas");
  screen.SetActive(false);
  // Set while the object is inactive, so the scale is in place when the canvas comes to life.
  screen.Add<Canvas>()->pixelsPerUnit = 100;
  screen.SetActive(true);
  SceneObject& widget = Mark(screen, 1, {25, 33, 0})->Object();
  // The z scale of 0 flattens the widget's transform, yet ScreenToLocal below must still find a
  // way back.
  widget.SetLocalScale({2, 2, 0});
  // In pixels the widget's centre is (375 + 25, 667 + 33) = (400, 700), which is (4, 7) at 100
  // pixels a unit. Doubled, its 100 pixels reach 100 to either side, hence 300 and 500. The point
  // (420, 660) is (20, -40) from the centre, halved again by the scale.
  EXPECT_THAT(widget.Position(), IsAt(Vec3(4, 7, 0)));
  EXPECT_THAT(ScreenRectOf(widget).Min(), IsAt(Vec2(300, 600)));
  EXPECT_THAT(Draw().quads.at(0).corners[2].position, IsAt(Vec2(500, 800)));
  EXPECT_THAT(ScreenToLocal(widget, {420, 660}), IsAt(Vec2(10, -20)));
}

TEST_F(Drawing, ProjectionAgreesWithWhatIsDrawnAndCanBeUndone) {
  const auto eye = Eye({1, 8, -5}, {58.6f, 0, 0});
  eye->viewport = {0, 0.25f, 1, 0.5f};
  Mark(world, 1, {2, 0.5f, 0.5f});
  // The lower left corner of the marker's unit square, half a unit from its centre.
  const Vec3 corner(1.5f, 0, 0.5f);
  for (const bool orthographic : {false, true}) {
    eye->orthographic = orthographic;
    const Vec3 point = eye->WorldToScreen(corner);
    EXPECT_GT(point.x, 375);
    EXPECT_GT(point.y, 667);
    EXPECT_THAT(eye->ScreenToWorld(point), IsAt(corner));
    const auto quad = Draw().quads.at(0);
    EXPECT_THAT(quad.corners[0].position, IsAt(Vec2(point)));
    // In perspective w is the depth that WorldToScreen returns as z; an orthographic view divides
    // by nothing, so w stays 1.
    EXPECT_NEAR(quad.corners[0].w, orthographic ? 1 : point.z, 1e-4);
    EXPECT_EQ(quad.clip, (Rect{0, 333.5f, 750, 667}));
  }
  // The loop leaves the camera orthographic. One unit takes 66.7 of the viewport's 667 pixels, so
  // the view is 10 units high.
  EXPECT_NEAR(eye->WorldToScreen(corner + Vec3(1, 0, 0)).x - eye->WorldToScreen(corner).x, 66.7f, 0.01f);
}

TEST_F(Drawing, GroundThatReachesBehindTheCameraStillFillsTheScreen) {
  const auto eye = Eye({0, 8, -5}, {58.6f, 0, 0});
  const auto ground = world.Add<SpriteRenderer>(Picture({100, 100}));
  ground->size = Vec2(400);
  world.SetRotation(Euler({90, 0, 0}));
  const auto quad = Draw().quads.at(0);
  // The ground's near edge is at z = -200, far behind the eye, where w would be negative and the
  // division would throw the corner to the wrong side. The quad must be cut before it is
  // projected.
  for (const auto& corner : quad.corners) EXPECT_GT(corner.w, 1);
  EXPECT_LT(quad.corners[0].position.x, 0.1f);
  EXPECT_LT(quad.corners[0].position.y, 0.1f);
  EXPECT_GT(quad.corners[2].position.x, 749.9f);
  EXPECT_GT(quad.corners[2].position.y, 1333.9f);
  // The picture is cut along with the quad.
  const Vec2 shown = (quad.part.Min() - 0.5f) * 400.0f;
  // The pivot is the middle of the picture, so part 0.5 is the world's origin and the 400 units
  // spread around it. The cut corner, taken back to the ground, must meet the same spot.
  EXPECT_THAT(eye->ScreenToWorld({quad.corners[0].position, quad.corners[0].w}), IsAt(Vec3(shown.x, 0, shown.y)));
}

TEST_F(Drawing, SpritesFlipAboutTheirPivotShineAndWaitForTheirTexture) {
  const auto renderer = Screen(0).AddChild("Sprite").Add<SpriteRenderer>(Picture({100, 100}));
  renderer->size = Vec2(200, 100);
  renderer->sprite.pivot = {0.25f, 0};
  renderer->flipX = true;
  // Unflipped, the pivot leaves 50 pixels to the left of x = 375 and 150 to the right. Flipped
  // about it, the sprite runs from 225 to 425 and corner 0 is on the right.
  EXPECT_THAT(Draw().quads.at(0).corners[0].position, IsAt(Vec2(425, 667)));
  EXPECT_THAT(Draw().quads.at(0).corners[2].position, IsAt(Vec2(225, 767)));

  renderer->shineLocation = 0.1f;
  renderer->shineWidth = 0.2f;
  const auto band = Draw().quads.back();
  EXPECT_EQ(band.blend, Blend::Additive);
  // The band's far end is at 0.1 + 0.2 / 2 = 0.2 of the drawn width: 225 + 40 = 265. Since the
  // picture is mirrored, that is 0.8 in the picture.
  EXPECT_THAT(band.corners[0].position, IsAt(Vec2(265, 667)));
  EXPECT_NEAR(band.part.x, 0.8f, 1e-5);

  renderer->sprite.texture->Clear();
  EXPECT_THAT(Draw().quads, IsEmpty());
}

TEST_F(Drawing, ALineKeepsItsWidthSeenFromAbove) {
  Eye({0, 10, 0}, {90, 0, 0})->orthographic = true;
  const auto line = world.Add<LineRenderer>();
  line->points = {{0, 0, 0}, {0, 0, 1}};
  line->width = 0.1f;
  const auto quad = Draw().quads.at(0);
  // The line lies on the ground and is seen straight from above, so its width must turn towards
  // the camera. Ten units fill 1334 pixels, so 0.1 gives 13.34.
  EXPECT_NEAR(glm::distance(quad.corners[0].position, quad.corners[3].position), 13.34f, 0.01f);
}

TEST_F(Drawing, RaysHitTheNearestLiveColliderOfTheirLayers) {
  const auto eye = Eye({0, 8, -5}, {58.6f, 0, 0});
  SceneObject& panel = world.AddChild("Panel");
  panel.layer = LayerNamed("Panel");
  panel.SetPosition({2, 0, 1});
  panel.SetRotation(Euler({90, 0, 0}));
  panel.SetLocalScale({2, 2, 1});
  // One unit doubled by the scale, the flat collider covers x from 1 to 3 and z from 0 to 2: 2.9
  // hits and 3.1 misses.
  const auto flat = panel.Add<Collider>(Vec3(1, 1, 0));
  const auto rayTo = [&](Vec3 point) { return eye->ScreenPointToRay(eye->WorldToScreen(point)); };
  const Ray ray = rayTo({2.9f, 0, 1.9f});
  SceneObject& bird = world.AddChild("Bird");
  // Three units along the ray, the bird is well before the panel. It is on another layer, so the
  // mask lets the ray pass through it.
  bird.SetPosition(ray.origin + ray.direction * 3.0f);
  const auto box = bird.Add<Collider>();

  EXPECT_EQ(Raycast(ray).value().collider, box);
  EXPECT_THAT(Raycast(ray, MaskOf("Panel")).value().point, IsAt(Vec3(2.9f, 0, 1.9f)));
  EXPECT_FALSE(Raycast(rayTo({3.1f, 0, 1}), MaskOf("Panel")));
  EXPECT_FALSE(Raycast({ray.origin, -ray.direction}));
  flat->SetEnabled(false);
  EXPECT_FALSE(Raycast(ray, MaskOf("Panel")));
}

}  // namespace
}  // namespace engine
