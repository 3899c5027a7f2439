/*
 * Covers the small helpers that scenes share: point recovery, random picks, conversions, object
 * searches, screen fitting, tweens and widgets. Most tests build a bare scene or canvas, attach
 * one helper, advance the simulated time and compare what is then shown or stored. References to
 * scene objects turn false once their object is destroyed, and several tests rely on that to prove
 * removal.
 */
#include <set>

#include "engine/assets/resources.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "foundation/core/extensions.h"
#include "foundation/core/game_utility.h"
#include "foundation/core/point_manager.h"
#include "foundation/core/random_pickers.h"
#include "foundation/core/screen_fitting.h"
#include "foundation/core/widgets/animated_widgets.h"
#include "foundation/core/widgets/input_widgets.h"
#include "foundation/core/widgets/my_tween.h"
#include "foundation/core/widgets/sprite_repository.h"
#include "foundation/records/json_files.h"
#include "foundation/records/position.h"
#include "foundation/theme/theme.h"
#include "support/engine_test.h"

namespace {

using namespace std::chrono_literals;

class HelpersTest : public EngineTest {
 protected:
  static Ui NewCanvas() { return Ui(SceneObject::Create("Scene")).Canvas("Canvas"); }
};

TEST_F(HelpersTest, PointsCatchUpOneStepAtATimeAndStopAtTheMaximum) {
  const Ui canvas = NewCanvas();
  Norvet::Common::PointManager points;
  points.recoveryPoint = 2;
  points.recoveryInterval = 60;
  points.pointText = canvas.Text("Points", {});
  points.pointGauge = canvas.Slider("Gauge", {});
  // 179 seconds at 60 per step make two steps due, with 59 seconds left over. Each call adds one
  // step of 2 points: 3 becomes 5, then 7, and the third call finds nothing due. At 180.1 seconds
  // the next step would give 9, which is cut to the maximum of 8.
  points.Init(3, 8, phone.device.now - 179s, phone.device.now);
  for (const char* shown : {"5/8", "7/8", "7/8"}) {
    points.UpdateRecovery();
    EXPECT_EQ(points.pointText->GetText(), shown);
  }
  StepSeconds(1.1);
  points.UpdateRecovery();
  EXPECT_EQ(points.pointText->GetText(), "8/8");
  EXPECT_EQ(points.pointGauge->Value(), 1);
}

TEST_F(HelpersTest, EachValueIsDrawnOncePerCycle) {
  Norvet::Common::OnceChoiceRandom picker(10, 3);
  for (int cycle = 0; cycle < 5; ++cycle) {
    // Three draws must give three different values, so comparing sets proves that none repeats;
    // five rounds show that the picker refills itself.
    EXPECT_EQ((std::set{picker.Choice(), picker.Choice(), picker.Choice()}), (std::set{10, 11, 12}));
  }
  // An empty range yields 0, not its start of 10.
  EXPECT_EQ(Norvet::Common::OnceChoiceRandom(10, 0).Choice(), 0);
}

TEST_F(HelpersTest, ConversionsCutAndRoundAsTheirCallersExpect) {
  // UnixTime gives 10 here, so it counts from eight hours past the epoch and cuts the 0.9 seconds.
  phone.device.now = std::chrono::sys_days() + 8h + 10900ms;
  EXPECT_EQ(GameUtility::UnixTime(), 10);
  // The seconds are cut toward zero before they become milliseconds: -1.5 gives -1, then -1000.
  EXPECT_EQ(Extensions::ToMS(-1.5f), -1000);
  // 0.5 x 255 is 127.5, cut to 7F; 2 and -1 are clamped to FF and 00, and alpha is left out.
  EXPECT_EQ(Extensions::GetHexString({0.5f, 2, -1, 0}), "7FFF00");
  // Halves go to the even neighbour: -0.5 to 0 and 1.5 to 2.
  EXPECT_EQ(Vector2Extensions::ToInt({-0.5f, 1.5f}), (IntVector2{0, 2}));
}

TEST_F(HelpersTest, ClearedChildrenLeaveAtOnceAndAreGoneAfterTheFrame) {
  SceneObject& list = SceneObject::Create("List");
  const Ref<SceneObject> row = list.AddChild("Row");
  row->AddChild("Hidden").SetActive(false);
  EXPECT_EQ(SceneObjectExtensions::GetChildren(list), std::vector{row});
  SceneObjectExtensions::ClearChild(list);
  // The row leaves the list and turns inactive at once, but its object lives until the frame ends,
  // so the reference may still be used here.
  EXPECT_EQ(list.ChildCount(), 0);
  EXPECT_FALSE(row->IsActiveSelf());
  Step();
  EXPECT_FALSE(row);
}

// Whatever the sort type, the sorted searches give what the plain ones find, in the same order.
TEST_F(HelpersTest, SortedSearchesKeepTheFindOrderOfTheActiveOnes) {
  struct Marker : Component {};
  // A sort type of its own order, which the searches do not consult.
  struct ByName : SceneObjectExtensions::BaseHierarchySort {
    int Compare(const SceneObject& a, const SceneObject& b) const override { return a.name.compare(b.name); }
  };
  SceneObject& scene = SceneObject::Create("Scene");
  std::vector<Ref<SceneObject>> shown;
  for (const char* name : {"C", "A", "Hidden", "B"}) {
    SceneObject& object = scene.AddChild(name);
    object.tag = "Gate";
    object.Add<Marker>();
    // Comparing through a string_view compares the text; two plain pointers would compare
    // addresses.
    if (name == std::string_view("Hidden")) {
      object.SetActive(false);
    } else {
      shown.emplace_back(object);
    }
  }
  const auto objectsOf = [](const std::vector<Ref<Marker>>& markers) {
    std::vector<Ref<SceneObject>> objects;
    objects.reserve(markers.size());
    for (const auto& marker : markers) objects.emplace_back(marker->Object());
    return objects;
  };
  using SceneObjectExtensions::BaseHierarchySort;
  EXPECT_EQ(SceneObjectExtensions::FindSceneObjectsWithTag<BaseHierarchySort>("Gate"), shown);
  EXPECT_EQ(SceneObjectExtensions::FindSceneObjectsWithTag<ByName>("Gate"), shown);
  EXPECT_EQ(objectsOf(SceneObjectExtensions::FindObjectsOfType<Marker, BaseHierarchySort>()), shown);
  EXPECT_EQ(objectsOf(SceneObjectExtensions::FindObjectsOfType<Marker, ByName>()), shown);
  // By name, "C" and "A" would differ. The 0 shows that ByName's own order is not consulted.
  EXPECT_EQ(SceneObjectExtensions::BaseHierarchySortCompare<ByName>().Compare(*shown[0], *shown[1]), 0);
  EXPECT_EQ(BaseHierarchySort().Compare(*shown[0], *shown[1]), 0);
  EXPECT_EQ(BaseHierarchySort().content(), "");
}

// Only the sequence waits its seconds.
TEST_F(HelpersTest, AnObjectIsSetActiveAtOnceOrAfterItsSeconds) {
  SceneObject& scene = SceneObject::Create("Scene");
  const Ref<SceneObject> panel = scene.AddChild("Panel");
  // The 2 seconds have no effect in this direct call: the panel is off in the same frame.
  Extensions::SetActive(panel, false, 2);
  EXPECT_FALSE(panel->IsActiveSelf());
  // The sequence runs on the scene, which stays active while the panel is off.
  scene.Add<Component>()->Run(Extensions::IESetActive(panel, true, 2));
  StepSeconds(1.9);
  EXPECT_FALSE(panel->IsActiveSelf());
  StepSeconds(0.2);
  EXPECT_TRUE(panel->IsActiveSelf());
}

TEST_F(HelpersTest, ARecordComesBackFromItsFile) {
  EXPECT_FALSE(JsonUtility::LoadFromLocal<Position>("cell"));
  JsonUtility::SaveToLocal(Position{3, -4}, "cell");
  EXPECT_EQ(*JsonUtility::LoadFromLocal<Position>("cell"), (Position{3, -4}));
}

TEST_F(HelpersTest, ACameraGetsBarsOnATallOrAWideScreen) {
  SceneObject& object = SceneObject::Create("Camera");
  const auto camera = object.Add<Camera>();
  const auto aspect = object.Add<StableAspect>();
  // The design is 750 x 1334. At 1080 wide it needs 1921 of the 2340 pixels in height, or 0.821,
  // and the rest is split into two bars of 0.0895. On 1536 x 2048 it needs 1151 pixels in width,
  // or 0.750, so the bars move to the sides.
  aspect->FitTo({1080, 2340});
  EXPECT_NEAR(camera->viewport.y, 0.0895f, 1e-3);
  EXPECT_NEAR(camera->viewport.height, 0.821f, 1e-3);
  aspect->FitTo({1536, 2048});
  EXPECT_NEAR(camera->viewport.width, 0.750f, 1e-3);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 3.335f);
}

// What the safe-area root shows lies beside, above and below the screen, never on it.
TEST_F(HelpersTest, TheNewestSafeAreaRootOutlivesScenesAndShowsOnlyAroundTheScreen) {
  Scenes().Register("root", [](SceneObject& scene) { vexa::BuildSafeArea(scene); });
  Scenes().Register("next", [](SceneObject&) {});
  Scenes().Load("root");
  Step(2);
  const Ref<SceneObject> first = FindObject("SafeArea");
  ASSERT_TRUE(first);
  Scenes().Load("next");
  Step(2);
  ASSERT_TRUE(first) << "kept across the load";

  const Rect screen{0, 0, 750, 1334};
  const auto& quads = Draw().quads;
  ASSERT_EQ(quads.size(), 4u);
  for (const auto& quad : quads) {
    // The smallest and largest corner coordinates give the panel's bounds, whatever order its
    // corners come in.
    Vec2 min = quad.corners[0].position, max = min;
    for (const auto& corner : quad.corners) {
      min = glm::min(min, corner.position);
      max = glm::max(max, corner.position);
    }
    const Rect bounds = Rect::Between(min, max);
    // An empty panel would pass the test for no overlap, so its area is checked first.
    EXPECT_GT(bounds.width * bounds.height, 0);
    EXPECT_TRUE(bounds.Intersection(screen).IsEmpty()) << bounds.x << " " << bounds.y;
    ASSERT_TRUE(quad.clip);
    // The clip must contain the whole panel; otherwise part of what lies around the screen would
    // be cut away.
    EXPECT_EQ(quad.clip->Intersection(bounds), bounds) << "the whole panel may show";
  }

  Scenes().Load("root");
  Step(2);
  EXPECT_FALSE(first) << "the newer root stays";
  EXPECT_TRUE(FindObject("SafeArea"));
  EXPECT_EQ(Draw().quads.size(), 4u);
}

TEST_F(HelpersTest, APanelGrowsOnceItsTextHasAHeight) {
  const Ui panel = NewCanvas().Group("Panel").Size(500, 300);
  const auto fitter = panel.Add<SizeFitter>();
  fitter->targetParent = panel.Object();
  // The text starts without a height, so SizeFit cannot settle yet and has to wait through the
  // next steps.
  fitter->targetRectTransform = panel.Group("Text").Size(400, 0).Object();
  fitter->MIN_TARGET_RECT_TRANSFORM = 40;
  fitter->minHeight = 350;
  fitter->SizeFit();
  Step(2);
  fitter->targetRectTransform->SetSize({400, 120});
  Step(3);
  // The text exceeds its minimum of 40 by 80, which is added to the panel's 300. The resulting 380
  // is above the minimum height of 350, and the width stays as it was.
  EXPECT_EQ(panel.Object().LocalRect().Size(), Vec2(500, 380));
}

TEST_F(HelpersTest, AnAlphaFadeLandsExactlyAndThenLetsGo) {
  const auto image = NewCanvas().Solid("Veil", colors::kBlack);
  MyTween::FadeAlpha(image.Object(), 0.1f, 1);
  StepSeconds(1.1);
  EXPECT_EQ(image->color.a, 0.1f);
  // The fade is over by now; if it still wrote its end value in each frame, it would undo this
  // change.
  image->SetAlpha(0.7f);
  Step();
  EXPECT_EQ(image->color.a, 0.7f);
  // A duration of zero must reach the end value by the next frame.
  MyTween::FadeAlpha(image.Object(), 1, 0);
  Step();
  EXPECT_EQ(image->color.a, 1);
}

TEST_F(HelpersTest, AnEffectIsRemovedByItsEndEventEvenIfItsCallbackFails) {
  const auto remover = SceneObject::Create("Effect").Add<AnimationRemover>();
  // The failure ends up in the log and must not keep the effect from being removed.
  remover->SetCallback([] { throw Failure("callback broke"); });
  log.ExpectError("callback broke");
  remover->Object().SendMessage("OnEndAnimation");
  Step();
  EXPECT_FALSE(remover);
}

TEST_F(HelpersTest, ALongTapCountsFromTheLastPress) {
  const auto tap = NewCanvas().Solid("Card", colors::kWhite).Blocking().Add<LongTap>();
  int longTaps = 0;
  tap->OnLongTap.Add(tap, [&] { ++longTaps; });
  Step();
  // Two presses of 0.3 seconds are too short. If their clocks ran on after release, they would
  // fire during the third hold and push the count past 1.
  for (const auto& [heldSeconds, expected] : {std::pair{0.3, 0}, {0.3, 0}, {1.5, 1}}) {
    Press(Vec2(300));
    StepSeconds(heldSeconds);
    Release();
    EXPECT_EQ(longTaps, expected);
  }
}

TEST_F(HelpersTest, ATabShowsOnlyItsOwnContent) {
  const Ui canvas = NewCanvas();
  const auto tabs = canvas.Add<GUITabController>();
  auto& pairs = tabs->tabContentsPairs;
  // Both pairs are added before the first step, in which the controller selects the first one. The
  // second body starts hidden to match.
  pairs.push_back({canvas.ImageButton("First"), canvas.Group("One").Object()});
  pairs.push_back({canvas.ImageButton("Second"), canvas.Group("Two").Hidden().Object()});
  Step();
  // The selected tab is the one that cannot be pressed.
  EXPECT_FALSE(pairs[0].tab->IsInteractable());
  pairs[1].tab->Click();
  EXPECT_TRUE(pairs[0].tab->IsInteractable() && !pairs[0].contentBody->IsActiveSelf());
  EXPECT_TRUE(!pairs[1].tab->IsInteractable() && pairs[1].contentBody->IsActiveSelf());
}

TEST_F(HelpersTest, AFlipBookTurnsAtItsPaceAndAnEmptyOneLeavesTheImage) {
  const Ui canvas = NewCanvas();
  const std::vector<Sprite> digits = Resources::FindSprites("Field/Digits");
  ASSERT_GE(digits.size(), 3u);
  const auto book = canvas.Image("Book").Add<AnimatedImage>();
  book->Frames = {digits[0], digits[1], digits[2]};
  // This one gets no frames, so it must leave the picture it was created with.
  const auto still = canvas.Image("Still", "Theme/Crest").Add<AnimatedImage>();

  std::vector<std::string> shown;
  for (int second = 0; second < 4; ++second) {
    Step();
    shown.push_back(book->Object().Get<Image>()->sprite.name);
    StepSeconds(1);
  }
  // The samples lie about a second apart, and the fourth shows the first frame again because the
  // book starts over after its last.
  EXPECT_THAT(shown, testing::ElementsAre(digits[0].name, digits[1].name, digits[2].name, digits[0].name));
  EXPECT_EQ(still->Object().Get<Image>()->sprite.name, Resources::FindSprite("Theme/Crest").name);
}

TEST_F(HelpersTest, ASheetsSpriteIsFoundByItsIndexAndAMissingOneFails) {
  const std::vector<Sprite> digits = Resources::FindSprites("Field/Digits");
  EXPECT_EQ(SpriteRepository::GetSpriteFromSheet("Field/Digits_3").texture, digits.at(3).texture);
  EXPECT_EQ(SpriteRepository::GetSpriteFromSheet("Field/Digits_0").texture, digits.at(0).texture);
  // One index is past the sheet's end, one name has no index, and one sheet does not exist; each
  // must throw rather than give an empty sprite.
  for (const auto* missing : {"Field/Digits_99", "Field/Digits", "Field/Nothing_0"})
    EXPECT_THROW(SpriteRepository::GetSpriteFromSheet(missing), Failure) << missing;
}

TEST_F(HelpersTest, AnEnduringFieldComesBackWithItsLastText) {
  Prefs().SetString("lastServer", "192.0.2.7:3000");
  // The holder stays hidden until the preference key is set, because the component reads the
  // stored text when it first becomes active.
  const Ui holder = NewCanvas().Group("Holder").Hidden();
  const auto field = holder.InputField("Server", theme::kField);
  field.Add<EnduringInputField>()->playerPrefKey = "lastServer";
  holder.Object().SetActive(true);
  EXPECT_EQ(field->GetText(), "192.0.2.7:3000");
  field->SetText("localhost:3000");
  // The new text is stored as soon as it is set, with no step or closing of the field in between.
  EXPECT_EQ(Prefs().GetString("lastServer"), "localhost:3000");
}

TEST_F(HelpersTest, AGridOfButtonsIsSizedFromTheScreensWidth) {
  const Ui holder = NewCanvas().Group("Holder").Hidden();
  const auto grid = holder.Group("Grid").Object().Add<GridLayout>();
  // The fixer writes the other three sides; the odd 7 shows that the bottom is left alone.
  grid->padding.bottom = 7;
  grid->Object().Add<ButtonLayoutFixer>()->grid = grid;
  holder.Object().SetActive(true);
  // The design's 750 pixels: 750 x 2 x 0.81 / 5.
  EXPECT_FLOAT_EQ(grid->cellSize.x, 243);
  EXPECT_FLOAT_EQ(grid->cellSize.y, 243);
  EXPECT_EQ(grid->spacing, Vec2(48));
  EXPECT_EQ(std::tuple(grid->padding.left, grid->padding.top, grid->padding.right, grid->padding.bottom),
            std::tuple(48.f, 48.f, 48.f, 7.f));
}

TEST_F(HelpersTest, AnIconFadesInAgainEverySecond) {
  const auto icon = NewCanvas().Image("Icon", "Theme/Crest");
  icon.Add<IconPage>()->iconPage = icon.Object();
  Step();
  for (int second = 0; second < 3; ++second) {
    // Each round lasts 0.05 + 0.55 + 0.4 = 1 second, so every round samples the same points of the
    // cycle: still faint shortly after the start, and nearly opaque at 0.6 seconds.
    StepSeconds(0.05);
    EXPECT_LT(icon->opacity, 0.8f) << second;
    StepSeconds(0.55);
    EXPECT_GT(icon->opacity, 0.95f) << second;
    StepSeconds(0.4);
  }
}

}  // namespace
