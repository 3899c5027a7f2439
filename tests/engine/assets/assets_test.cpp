/*
 * Checks how bundles are read from zip bytes and how their templates become objects, then how
 * built-in resources are shared. Zip packs a fixed index and three files around the template text
 * that a test supplies, and Bundle::FromBytes reads the result. Damage to the bundle as a whole
 * refuses it with a reason, while damage inside a template only makes that template unavailable
 * and logs an error. The fixture registers Lamp as a component type, so that templates can name it
 * and have its fields filled.
 */
#include "engine/animation/sprite_animation_player.h"
#include "engine/assets/bundle.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"
#include "support/zip_file.h"

namespace engine {
namespace {

using support::ZipOf;

constexpr const char* kIndex = R"({
  "images": {"Flame": {"file": "flame.svg", "width": 50, "height": 200, "pivot": [0.5, 0]}},
  "clips": {"Roar": {"file": "roar.wav", "seconds": 1.5}},
  "templates": {"Torch": {"file": "torch.json"}}})";

// The template's text is a parameter because most cases vary only that. The index can be replaced
// too, but the names and contents of the other three files stay fixed.
std::string Zip(std::string torch, std::string index = kIndex) {
  return ZipOf({{"index.json", index}, {"flame.svg", "<svg/>"}, {"roar.wav", "RIFF"}, {"torch.json", torch}});
}

struct Lamp : Component {
  // Records whether the reference to the renderer, and the renderer's sprite, were in place by the
  // time the hook ran. Checking after Instantiate could not tell wiring before waking from wiring
  // after it.
  void OnWake() override { wokeWired = flame && flame->sprite; }
  float heat = 1;
  Ref<SpriteRenderer> flame;
  bool wokeWired = false;
};

class Assets : public EngineTest {
 protected:
  Assets() {
    RegisterComponent<Lamp>("Lamp", [](Lamp& lamp, const Fields& fields) {
      fields.Read("heat", lamp.heat);
      fields.Read("flame", lamp.flame);
    });
  }
};

TEST_F(Assets, ATemplateBuildsWiredCopiesThatOutliveTheBundle) {
  log.ExpectError("unknown component \"Fog\"");
  // The field "colour" and the type "Fog" are unknown on purpose: each is logged and passed over,
  // and the rest of the template is still built.
  auto bundle = Bundle::FromBytes(Zip(R"({"components": [
      {"type": "Lamp", "heat": 3, "flame": "Head/Fire", "colour": 1}, {"type": "Fog"},
      {"type": "SpriteAnimationPlayer", "play": "rise", "animations": [{"name": "rise", "length": 0.5,
        "tracks": [{"path": "Head", "channel": "Y", "keys": [[0, 0], [0.5, 4, "QuadOut"]]}]}]}],
    "children": [{"name": "Head", "position": [1, 0], "children": [
      {"name": "Fire", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "flame", "color": "#ff000033"}]},
      {"name": "Halo", "components": [{"type": "SpriteRenderer", "sprite": "Theme/Glow", "blend": "Additive"}]}]}]})"));
  ASSERT_TRUE(bundle);
  EXPECT_THAT(bundle->AssetNames(), testing::UnorderedElementsAre("Flame", "Roar", "Torch"));
  EXPECT_EQ(bundle->FindClip("ROAR")->Length(), 1.5f);
  // A name counts only for its own kind of asset. Flame is an image, so it is no template and has
  // no pictures of its own.
  EXPECT_FALSE(bundle->FindTemplate("Flame"));
  EXPECT_TRUE(bundle->PicturesOf("Flame").empty());
  const Template<Lamp> torch(bundle->FindTemplate("torch"));
  // What its copies show, its own and built in, told without building one.
  const auto pictures = bundle->PicturesOf("TORCH");
  // From here on the template and the list of pictures have to keep alive whatever they use of the
  // bundle.
  bundle.reset();
  const auto named = [&](std::string_view name) {
    const auto found = std::ranges::find(pictures, name, &Sprite::name);
    return found == pictures.end() ? Sprite() : *found;
  };
  EXPECT_EQ(pictures.size(), 2);
  EXPECT_EQ(named("Glow").texture, Resources::FindSprite("Theme/Glow").texture);

  const auto first = torch.Instantiate();
  const auto second = torch.Instantiate();
  // Torch, Head, Fire and Halo make four objects a copy.
  EXPECT_EQ(LiveObjectCount(), 8);
  EXPECT_TRUE(second->wokeWired);
  EXPECT_EQ(second->heat, 3);
  EXPECT_NE(first->flame, second->flame);
  EXPECT_EQ(first->flame->sprite.texture, second->flame->sprite.texture);
  EXPECT_EQ(first->flame->sprite.texture, named("Flame").texture);
  EXPECT_EQ(second->flame->Object().Path(), "Torch(Clone)/Head/Fire");
  EXPECT_FALSE(second->flame->IsLive());
  // The image is 50 by 200 pixels at 100 to a unit. Its pivot is in the middle of the lower edge,
  // so the rectangle starts at x -0.25 and y 0.
  EXPECT_EQ(second->flame->Bounds(), (Rect{-0.25f, 0, 0.5f, 2}));
  // The last two hex digits are alpha: 0x33 is 51, and 51 / 255 is 0.2.
  EXPECT_EQ(second->flame->color, (Color{1, 0, 0, 0.2f}));
  // Fifteen steps are the half second of "rise", which lifts Head to 4. Fire moves along with its
  // parent although it is inactive.
  Step(15);
  EXPECT_EQ(second->flame->Object().Position(), Vec3(1, 4, 0));
  // Two copies were built, yet each complaint appears once.
  EXPECT_EQ(log.Count("Fog"), 1);
  EXPECT_EQ(log.Count("has no field"), 1);
}

TEST_F(Assets, ADamagedTemplateIsLoggedAndLeavesNothingBehind) {
  log.AllowError("is damaged");
  // The list opens with one child and the loop adds 5000 more, so this case is about the number of
  // objects, as the row of brackets is about depth.
  std::string crowd = R"({"children": [{})";
  for (int i = 0; i < 5000; ++i) crowd += ",{}";
  const std::string cases[] = {
      "{",
      "[]",
      std::string(100000, '['),
      crowd + "]}",
      R"({"position": [1, 2, 3, 4]})",
      R"({"scale": 1e300})",
      R"({"components": [{"type": "Lamp", "heat": "much"}]})",
      R"({"components": [{"type": "Lamp", "flame": ".."}]})",
      R"({"components": [{"type": "Lamp", "flame": ""}]})",
      R"({"components": [{"type": "SpriteRenderer", "sprite": "../../etc/passwd"}]})",
      R"({"components": [{"type": "SpriteRenderer", "color": "#12345g"}]})",
      R"({"components": [{"type": "Animator", "states": [{"tracks": [{"keys": [[0]]}]}]}]})",
  };
  // The bundle itself has to be accepted each time, since the result is used without a check; it
  // is the template that comes back null.
  for (const auto& text : cases)
    EXPECT_FALSE(Bundle::FromBytes(Zip(text))->FindTemplate("Torch")) << text.substr(0, 80);
  // One message for each case, and no object left over from a build that was given up halfway.
  EXPECT_EQ(log.Count("is damaged"), std::ssize(cases));
  EXPECT_EQ(LiveObjectCount(), 0);
}

TEST_F(Assets, WhatIsNoWholeBundleIsRefusedWithAReason) {
  const std::string whole = Zip("{}");
  std::string flipped = whole;
  // Alters one byte of a stored file, which then no longer fits the checksum that the zip format
  // keeps for it. If "RIFF" were not found, at() would throw instead of writing out of range.
  flipped.at(whole.find("RIFF")) = 'X';
  const std::pair<std::string, const char*> cases[] = {
      {"", "Not a bundle"},
      {"<html>Not found</html>", "no zip"},
      {whole.substr(0, whole.size() - 30), "no zip"},
      {flipped, "damaged"},
      {ZipOf({{"readme", "hello"}}), "no index.json"},
      {Zip("{}", "{]"), "parse error"},
      {Zip("{}", R"({"clips": {"a": {"file": "/etc/passwd", "seconds": 1}}})"), "missing"},
      {Zip("{}", R"({"texts": {"a": {"file": "roar.wav"}, "b": {"file": "roar.wav"}}})"), "twice"},
      {Zip("{}", R"({"images": {"a": {"file": "flame.svg", "width": -1, "height": 1}}})"), "width"},
      {Zip(std::string(65 << 20, ' ')), "too large"},
  };
  for (const auto& [bytes, reason] : cases) {
    std::string error;
    EXPECT_FALSE(Bundle::FromBytes(bytes, &error)) << reason;
    EXPECT_THAT(error, testing::HasSubstr(reason));
  }
}

TEST_F(Assets, BuiltInPicturesAreSharedUntilNobodyHoldsThem) {
  const Sprite held = Resources::LoadSprite("/Theme/PopUp");
  EXPECT_EQ(held.Size(), Vec2(256));
  EXPECT_EQ(held.slice, Insets::All(68));
  const std::weak_ptr<Texture> dropped = Resources::LoadSprite("Theme/Glow").texture;
  // The sprite returned above is already gone, so something within Resources still holds the
  // texture. UnloadUnused lets go of it, but must spare PopUp, which `held` keeps in use.
  EXPECT_FALSE(dropped.expired());
  Resources::UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(Resources::LoadSprite("Theme/PopUp"), held);
  EXPECT_EQ(Resources::FindSprites("Download").front().name, "Tips1");
  EXPECT_FALSE(Resources::FindText("../builtin/index.json"));
}

TEST_F(Assets, APrototypeNeverWakesAndSurvivesTheScene) {
  Resources::RegisterTemplate("Templates/Lamp", [](SceneObject& parent) { parent.AddChild("Lamp").Add<Lamp>(); });
  const auto prototype = Resources::FindPrototype("Templates/Lamp");
  EXPECT_FALSE(FindComponent<Lamp>());
  Scenes().Register("Next", [](SceneObject&) {});
  Scenes().Load("Next");
  // Load only asks for the change of scene; it takes a step to carry it out.
  Step();
  EXPECT_FALSE(prototype->Get<Lamp>()->IsLive());
  EXPECT_EQ(Resources::FindPrototype("/Templates/Lamp"), prototype);
  EXPECT_THROW(Resources::Instantiate("Templates/None"), Failure);
}

}  // namespace
}  // namespace engine
