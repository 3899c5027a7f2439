/*
 * Fills the engine's components from the fields of a template, and registers each reader under the
 * name that templates use. Readers run while the template is assembled, before anything wakes, so
 * they set values and leave the starting to the components. The order of lines counts where one
 * field refines another or where a call needs what was read before it. Animations are read here
 * too, from tracks of keys and a list of events.
 */
#include "engine/assets/engine_components.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/sprite_animation_player.h"
#include "engine/assets/component_registry.h"
#include "engine/render/canvas.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr float kLargestTextSize = 512;

void ReadBlend(const Fields& fields, Blend& blend) { fields.Read("blend", blend, {"Normal", "Additive"}); }

void ReadVisual(Visual& visual, const Fields& fields) {
  fields.Read("color", visual.color);
  // After the color, which has an alpha of its own, so that a separate `alpha` wins.
  fields.Read("alpha", visual.color.a);
  fields.Read("sortOrder", visual.sortOrder);
}

void ReadSpriteRenderer(SpriteRenderer& renderer, const Fields& fields) {
  ReadVisual(renderer, fields);
  ReadBlend(fields, renderer.blend);
  fields.Read("sprite", renderer.sprite);
  // After the sprite, since reading that replaces its pivot as well.
  fields.Read("pivot", renderer.sprite.pivot);
  fields.Read("size", renderer.size);
  fields.Read("flipX", renderer.flipX);
}

void ReadLineRenderer(LineRenderer& line, const Fields& fields) {
  ReadVisual(line, fields);
  fields.Read("points", line.points);
  fields.Read("width", line.width);
}

void ReadImage(Image& image, const Fields& fields) {
  ReadVisual(image, fields);
  ReadBlend(fields, image.blend);
  fields.Read("sprite", image.sprite);
  fields.Read("solid", image.solid);
  fields.Read("keepAspect", image.keepAspect);
  fields.Read("fillAmount", image.fillAmount);
  fields.Read("fillFrom", image.fillFrom, {"Left", "Right", "Bottom", "Top"});
  fields.Read("takesPointer", image.takesPointer);
  // Comes after the sprite, whose size it takes. An object that has a rect keeps it.
  if (!image.Object().HasRect()) image.SetNativeSize();
}

void ReadText(Text& text, const Fields& fields) {
  TextStyle style;
  // The size is settled first because it limits the outline: text of size 40 can have an outline
  // of at most 40.
  style.size = Clamp(fields.Get("size", style.size), 1.0f, kLargestTextSize);
  style.outlineWidth = Clamp(fields.Get("outlineWidth", 0.0f), 0.0f, style.size);
  fields.Read("outlineColor", style.outlineColor);
  fields.Read("bold", style.bold);
  fields.Read("face", style.face, {"Sans", "Serif", "Brush", "Mono"});
  fields.Read("align", style.align,
              {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"});
  fields.Read("overflow", style.overflow, {"Shrink", "Wrap", "WrapAndShrink", "Spill"});
  text.SetStyle(style);
  text.SetText(fields.Get<std::string>("text"));
  ReadVisual(text, fields);
}

void ReadButton(Button& button, const Fields& fields) {
  // Found wherever it stands in the template's list, since all components exist before the first
  // is read.
  button.image = button.Object().Get<Image>();
  // Components are read last to first, so an image listed before the button is read after this,
  // and a `takesPointer` field of its own has the last word.
  if (button.image) button.image->takesPointer = true;
  fields.Read("label", button.label);
  fields.Read("pressedSprite", button.pressedSprite);
  fields.Read("disabledSprite", button.disabledSprite);
  button.SetInteractable(fields.Get("interactable", true));
}

void ReadCanvas(Canvas& canvas, const Fields& fields) {
  fields.Read("sortOrder", canvas.sortOrder);
  fields.Read("space", canvas.space, {"Screen", "World"});
}

void ReadCanvasGroup(CanvasGroup& group, const Fields& fields) {
  fields.Read("alpha", group.alpha);
  fields.Read("interactable", group.interactable);
  fields.Read("blocksPointer", group.blocksPointer);
}

void ReadCollider(Collider& collider, const Fields& fields) {
  fields.Read("center", collider.center);
  fields.Read("size", collider.size);
}

void ReadAnimator(Animator& animator, const Fields& fields) {
  fields.Read("speed", animator.speed);
  for (const Fields& state : fields.Items("states")) animator.AddState(state.As<std::shared_ptr<const Animation>>());
  for (const Fields& transition : fields.Items("transitions")) {
    // Without a `value` the transition waits for the flag to be raised. The order of the list
    // matters, as the animator follows the first that matches.
    animator.AddTransition(transition.Get<std::string>("flag"), transition.Get("value", true),
                           transition.Get<std::string>("state"));
  }
}

void ReadPlayer(SpriteAnimationPlayer& player, const Fields& fields) {
  fields.Read("textures", player.textures);
  for (const Fields& item : fields.Items("animations"))
    player.AddAnimation(item.As<std::shared_ptr<const Animation>>());
  // Has to follow the animations, among which the name is looked up. `times` is read only together
  // with `play`; on its own it is reported as a field that nothing reads.
  if (const auto name = fields.Find("play")) {
    if (!player.Play(name->As<std::string>(), fields.Get("times", 1))) name->Reject("the name of an animation");
  }
}

// Both ends come as one pair: [2, 5] lets each particle draw from 2 to 5. Without the key the
// range stays as it was.
void ReadRange(const Fields& fields, std::string_view key, ParticleSystem::Range& range) {
  const Vec2 ends = fields.Get(key, Vec2(range.min, range.max));
  range = {ends.x, ends.y};
}

void ReadEmission(ParticleSystem& system, const Fields& fields) {
  fields.Read("delay", system.delay);
  fields.Read("duration", system.duration);
  fields.Read("looping", system.looping);
  fields.Read("prewarm", system.prewarm);
  fields.Read("rate", system.rate);
  // Each burst is a pair of time and count: [0.5, 20] sends out 20 particles half a second into
  // the round. A fraction in the count is cut off.
  for (const Vec2 burst : fields.Get<std::vector<Vec2>>("bursts")) {
    system.bursts.push_back({burst.x, static_cast<int>(burst.y)});
  }
}

void ReadFlight(ParticleSystem& system, const Fields& fields) {
  // The names follow the order in which Shape declares its values, so a new shape belongs at the
  // same place in both.
  fields.Read("shape", system.shape, {"Point", "Disc", "Ring", "GroundDisc", "GroundRing", "Sphere", "Box"});
  fields.Read("radius", system.radius);
  fields.Read("box", system.box);
  fields.Read("direction", system.direction);
  fields.Read("spread", system.spread);
  ReadRange(fields, "speed", system.speed);
  ReadRange(fields, "lifetime", system.lifetime);
  fields.Read("gravity", system.gravity);
  fields.Read("drag", system.drag);
  fields.Read("orbit", system.orbit);
}

// The system first plays when it wakes, which is after this, so prewarming already works with all
// of these values.
void ReadParticleSystem(ParticleSystem& system, const Fields& fields) {
  ReadVisual(system, fields);
  ReadEmission(system, fields);
  ReadFlight(system, fields);
  ReadBlend(fields, system.blend);
  fields.Read("sprite", system.sprite);
  fields.Read("facing", system.facing, {"Viewer", "Motion", "Ground"});
  ReadRange(fields, "size", system.size);
  fields.Read("stretch", system.stretch);
  ReadRange(fields, "rotation", system.rotation);
  ReadRange(fields, "spin", system.spin);
  fields.Read("startColor", system.startColor);
  fields.Read("sizeOverLife", system.sizeOverLife);
  fields.Read("alphaOverLife", system.alphaOverLife);
  fields.Read("colorOverLife", system.colorOverLife);
}

Keyframe ReadKey(const Fields& key) {
  const auto parts = key.Items();
  if (parts.size() != 2 && parts.size() != 3) key.Reject("[time, value] or [time, value, ease]");
  // A key of two parts is linear: [0.5, 2] reaches the value 2 at half a second. Only a third part
  // can name an unknown ease, so the rejection below can count on `parts[2]`.
  const auto ease = parts.size() == 3 ? EaseNamed(parts[2].As<std::string>()) : Ease::Linear;
  if (!ease) parts[2].Reject("the name of an ease");
  return {parts[0].As<float>(), parts[1].As<float>(), *ease};
}

Track ReadTrack(const Fields& fields) {
  Track track;
  fields.Read("path", track.path);
  fields.Read("channel", track.channel,
              {"X", "Y", "Z", "Scale", "ScaleX", "ScaleY", "Rotation", "Red", "Green", "Blue", "Alpha", "Active"});
  for (const Fields& key : fields.Items("keys")) track.keys.push_back(ReadKey(key));
  // Keys may be written in any order. The sort is stable, so of two keys at the same time the one
  // written first stays first, and a sudden jump such as [1, 0], [1, 5] keeps its direction.
  std::ranges::stable_sort(track.keys, {}, &Keyframe::time);
  return track;
}

}  // namespace

Animation ReadAnimation(const Fields& fields) {
  Animation animation;
  fields.Read("name", animation.name);
  // A negative length counts as zero.
  animation.length = std::max(fields.Get("length", animation.length), 0.0f);
  fields.Read("loops", animation.loops);
  for (const Fields& track : fields.Items("tracks")) animation.tracks.push_back(ReadTrack(track));
  for (const Fields& event : fields.Items("events")) {
    // Unlike the keys of a track, events are left in the order in which they are written.
    animation.events.push_back({event.Get<float>("time"), event.Get<std::string>("message")});
  }
  return animation;
}

// Called by the registry on its first use. The strings are what a component's `type` must say, so
// changing one makes existing templates lose that component.
void RegisterEngineComponents() {
  RegisterComponent<SpriteRenderer>("SpriteRenderer", ReadSpriteRenderer);
  RegisterComponent<LineRenderer>("LineRenderer", ReadLineRenderer);
  RegisterComponent<Image>("Image", ReadImage);
  RegisterComponent<Text>("Text", ReadText);
  RegisterComponent<Button>("Button", ReadButton);
  RegisterComponent<Canvas>("Canvas", ReadCanvas);
  RegisterComponent<CanvasGroup>("CanvasGroup", ReadCanvasGroup);
  // Has no reader: beyond `enabled`, which the blueprint handles for all kinds, it takes no
  // fields.
  RegisterComponent<ClipArea>("ClipArea");
  RegisterComponent<Collider>("Collider", ReadCollider);
  RegisterComponent<Animator>("Animator", ReadAnimator);
  RegisterComponent<SpriteAnimationPlayer>("SpriteAnimationPlayer", ReadPlayer);
  RegisterComponent<ParticleSystem>("ParticleSystem", ReadParticleSystem);
}

}  // namespace engine
