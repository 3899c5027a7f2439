/*
 * Builds the stage and registers the builders of its cell and map objects. Pictures are flat
 * sprites placed in a 3D world, either lying on the ground or standing tilted to the camera's
 * pitch, with sort orders deciding which covers which. Small looping animations bring fire, water
 * and warps to life. Each map object is a registered builder that makes a root with an
 * ObstaclePresenter and then dresses it with pictures.
 */
#include "battle/layout/field.h"

#include "battle/layout/screen_plan.h"
#include "battle/presentation/field_pieces.h"
#include "battle/presentation/stage_ui.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/gate_controller.h"
#include "battle/rules/stage_builder.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"

namespace {

namespace order = battle_plan::world_order;

constexpr Color kGridlineColour = Color::Hex(0xfff6d8, 0.4f);
constexpr float kGridlineWidth = 0.028f;
// The same x as the middle of the grid that the battle's camera looks at, which keeps the backdrop
// centred.
constexpr float kBackgroundMiddle = 5;

SceneObject& Picture(SceneObject& parent, const std::string& name, Vec3 position, float pitch, int sortOrder) {
  // Names the object after the part behind the last slash, while the sprite is loaded by the whole
  // name: "a/b" gives an object "b". Without a slash rfind returns npos, and npos + 1 wraps to 0,
  // so the whole name is kept.
  SceneObject& object = parent.AddChild(name.substr(name.rfind('/') + 1));
  object.SetLocalPosition(position);
  object.SetLocalRotation(Euler({pitch, 0, 0}));
  object.Add<SpriteRenderer>(Resources::LoadSprite("Field/" + name))->sortOrder = sortOrder;
  return object;
}

SceneObject& Lying(SceneObject& parent, const std::string& name, int sortOrder = order::kTerrain, Vec3 position = {}) {
  // A sprite is drawn upright in its own x-y plane; a pitch of 90 degrees lays it flat on the
  // ground.
  return Picture(parent, name, position, 90, sortOrder);
}

SceneObject& Standing(SceneObject& parent, const std::string& name, int sortOrder = order::kStanding,
                      Vec3 position = {}) {
  // Tilted by the camera's own pitch, so the picture faces the camera squarely and isn't
  // foreshortened.
  return Picture(parent, name, position, VexaMainCam::kPitch, sortOrder);
}

// Takes one channel of the object through the values, evenly and for ever.
Ref<Animator> Loop(SceneObject& object, float seconds, Channel channel, std::initializer_list<float> values,
                   std::string path = {}) {
  Track track{std::move(path), channel};
  // Needs at least two values, as the divisor is the number of gaps. Five values over 0.7 seconds
  // give four gaps of 0.175.
  const float step = seconds / static_cast<float>(values.size() - 1);
  for (const float value : values) {
    // The size is read before the key is added, so the keys fall at 0, 0.175, 0.35 and so on up to
    // the full length. The callers end on the value they start with, which keeps the loop from
    // jumping when it restarts.
    track.keys.push_back({step * static_cast<float>(track.keys.size()), value, Ease::SineInOut});
  }
  const auto animator = object.Add<Animator>();
  animator->AddState({.name = "Loop", .length = seconds, .tracks = {std::move(track)}, .loops = true});
  return animator;
}

void BuildPanel(SceneObject& parent) {
  SceneObject& root = parent.AddChild(Panel::kName);
  root.layer = LayerNamed(Panel::kName);
  // One unit square and flat: the area of a single cell.
  root.Add<Collider>(Vec3(1, 0, 1));
  const auto panel = root.Add<Panel>();
  panel->tileRenderer = Lying(root, "Range", order::kRanges).Get<SpriteRenderer>();
  // The animator sits on the root but its path names the child, so only the range picture pulses
  // and the collider keeps its size.
  panel->tileAnimation = Loop(root, 1.4f, Channel::Scale, {1, 0.92f, 1}, "Range");
}

// --- Map objects

// Something small that stands on a cell's ground, behind whoever walks there.
SceneObject& Ornament(SceneObject& root, const std::string& name, float x, float z, float scale = 1) {
  SceneObject& ornament = Standing(root, name, order::kBehindFigures, {x, 0, z});
  ornament.SetLocalScale(Vec3(scale));
  return ornament;
}

void DressFire(SceneObject& root, const std::string& group) {
  // The group is a suffix of the picture names: "1" loads Embers1 and Flame1, an empty one Embers
  // and Flame.
  Lying(root, "Embers" + group);
  const std::string flame = "Flame" + group;
  // The three flames run for 0.7, 0.9 and 0.8 seconds, so they drift out of step; started
  // together, they line up again only after 50.4 seconds.
  Loop(Ornament(root, flame, -0.22f, 0.08f, 0.8f), 0.7f, Channel::ScaleY, {0.8f, 1.05f, 0.7f, 0.9f, 0.8f});
  Loop(Ornament(root, flame, 0.24f, 0.02f, 0.75f), 0.9f, Channel::ScaleY, {0.9f, 0.62f, 1, 0.7f, 0.9f});
  Loop(Ornament(root, flame, 0, -0.3f), 0.8f, Channel::ScaleY, {1, 1.2f, 0.88f, 1.1f, 1});
}

void DressSwamp(SceneObject& root) {
  Lying(root, "Swamp");
  // Begins and ends at scale 0, so the bubble is invisible at the moment the loop restarts. The
  // second bubble has its zero in the middle, and the two don't vanish together.
  Loop(Ornament(root, "Bubble", -0.18f, 0.05f), 2.1f, Channel::Scale, {0, 0.6f, 1, 1.1f, 0});
  Loop(Ornament(root, "Bubble", 0.2f, -0.2f), 1.6f, Channel::Scale, {0.7f, 0.85f, 0, 0.4f, 0.7f});
}

void DressIce(SceneObject& root) {
  Lying(root, "Ice");
  Ornament(root, "IceShards", -0.2f, 0.12f, 0.9f);
  Ornament(root, "IceShards", 0.24f, -0.32f, 0.6f);
}

void DressSpring(SceneObject& root) {
  Lying(root, "Spring");
  Loop(Ornament(root, "Glint", -0.15f, 0.18f), 1.8f, Channel::Scale, {0, 1, 0});
  Loop(Ornament(root, "Glint", 0.2f, 0), 2.3f, Channel::Scale, {0.8f, 0, 0.8f});
}

void DressWarp(SceneObject& root) {
  Loop(Lying(root, "WarpCircle"), 2, Channel::Scale, {1, 0.86f, 1});
  Ornament(root, "WarpGate", 0, -0.05f);
}

void DressCastle(SceneObject& root, const std::string& code) {
  const auto gate = root.Add<GateController>();
  for (const int level : {GateController::kBroken, GateController::kDamaged, GateController::kIntact}) {
    // Each level has its own picture in a folder named after the code, and the object ends up
    // named by the number alone.
    SceneObject& look = Standing(root, fmt::format("{}/{}", code, level));
    // All three looks are built up front and only the intact one is shown.
    look.SetActive(level == GateController::kIntact);
    // The list follows the order of the loop, broken, damaged, intact; reordering the loop would
    // move the looks to other indices.
    gate->damageLevels.emplace_back(look);
  }
}

// A template, so that `dress` is wrapped once: by the object template that keeps it.
template <class Dress>
void RegisterMapObject(const std::string& code, Dress dress) {
  // The builder outlives this call, so it owns copies of the code and of the dressing.
  Resources::RegisterTemplate(ObstaclePresenter::kFolder + code, [code, dress = std::move(dress)](SceneObject& parent) {
    SceneObject& root = parent.AddChild(code);
    root.Add<ObstaclePresenter>();
    dress(root);
  });
}

// --- The stage

void BuildGridline(SceneObject& parent) {
  SceneObject& stroke = parent.AddChild("Line").AddChild("Stroke");
  // The turn is on the child, which leaves the Line above it unrotated for whoever places it.
  stroke.SetLocalRotation(Euler({90, 0, 0}));
  const auto renderer = stroke.Add<SpriteRenderer>(Resources::LoadSprite("Field/Gridline"));
  // One unit long and 2 * 0.028 = 0.056 across.
  renderer->size = Vec2(1, 2 * kGridlineWidth);
  renderer->color = kGridlineColour;
  renderer->sortOrder = order::kGridlines;
}

SceneObject& BuildDefaultBackground(SceneObject& scene) {
  SceneObject& root = scene.AddChild("DefaultBackground");
  // The three layers take consecutive sort orders, ground first, so the horizon is drawn over the
  // ground and the foreground over both.
  Lying(root, "Ground", order::kBackground, {kBackgroundMiddle, 0, 2.7f});
  Standing(root, "Horizon", order::kBackground + 1, {kBackgroundMiddle, 0, 1.7f});
  Standing(root, "Foreground", order::kBackground + 2, {kBackgroundMiddle, 0, -11.7f});
  return root;
}

}  // namespace

Ref<StageBuilder> BuildStage(SceneObject& scene) {
  SceneObject& root = scene.AddChild("Stage");
  const auto stage = root.Add<StageBuilder>();
  // Kept in a field because BuildBattle reaches the UI through the stage.
  stage->stageUi = root.Add<StageUI>();
  stage->defaultBackground = BuildDefaultBackground(scene);
  stage->secondBackdrop = root.AddChild("SecondBackdrop");
  stage->visibleRoot = root.AddChild("VisibleRoot");
  // The root starts inactive, and the grid lines created under it below stay hidden with it.
  stage->visibleRoot->SetActive(false);
  stage->gridlineDrawer = stage->visibleRoot->AddChild("Gridlines").Add<GridlineDrawer>();
  stage->gridlineDrawer->lineTemplate = BuildGridline;
  return stage;
}

void RegisterFieldTemplates() {
  Resources::RegisterTemplate(Panel::kName, BuildPanel);
  RegisterMapObject("stone_normal", [](SceneObject& root) { Standing(root, "RockLarge"); });
  RegisterMapObject("stone_small", [](SceneObject& root) { Standing(root, "RockSmall"); });
  RegisterMapObject("chaya", [](SceneObject& root) { Ornament(root, "TeaHouse", 0, 0); });
  RegisterMapObject("swamp_poison", DressSwamp);
  RegisterMapObject("sea_ice", DressIce);
  RegisterMapObject("spring_recovery", DressSpring);
  RegisterMapObject("warp", DressWarp);
  RegisterMapObject("sea_flame", [](SceneObject& root) { DressFire(root, ""); });
  // Two groups with two sizes make four castles, from group1_castle_large to group2_castle_normal,
  // besides one raging flame for each group.
  for (const std::string group : {"1", "2"}) {
    RegisterMapObject("raging_flame" + group, [group](SceneObject& root) { DressFire(root, group); });
    for (const char* size : {"large", "normal"}) {
      const auto code = fmt::format("group{}_castle_{}", group, size);
      // Captures the code by value: the loop variable is gone by the time the template is built.
      RegisterMapObject(code, [code](SceneObject& root) { DressCastle(root, code); });
    }
  }
}
