/*
 * Sets up the effect player with its roots and canvas, and registers the components that effect
 * templates can name in their data. Registration pairs a name with a reader that copies fields
 * from the data into the component. The auras share one reader for their common field and add to
 * it where a kind has more. The buddy cut-in is different: it is made at once from a registered
 * template, and its parts are looked up by path.
 */
#include "battle/layout/effects.h"

#include "battle/presentation/auras.h"
#include "battle/presentation/billboard.h"
#include "battle/presentation/center_object.h"
#include "battle/presentation/character_icons.h"
#include "battle/presentation/effect_factory.h"
#include "battle/presentation/effect_helpers.h"
#include "battle/presentation/main_ui_canvas.h"
#include "battle/presentation/multi_sprite_attacher.h"
#include "battle/presentation/timers.h"
#include "engine/animation/animator.h"
#include "engine/assets/component_registry.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/core/enum_common.h"
#include "foundation/theme/theme.h"

namespace {

// Its picture and motion are content: content/builtin/battle/banners.assets.js.
void BuildBuddyCutIn(Ui canvas) {
  const auto holder = canvas.Group("BuddyBlast");
  // Runs the template's builder straight away with the holder as parent. The template must
  // therefore be registered before any battle is built.
  Resources::FindTemplate("ScreenAnimations/BuddyBlastCutIn").GetBuilder()(holder.Object());
  // The holder was empty until the builder ran, so its first child is the root of the cut-in.
  SceneObject& cutIn = holder.Object().Child(0);
  const auto main = canvas.Add<MainUICanvas>();
  main->cutInAnimator = cutIn.Get<Animator>();
  // The paths are part of the contract with the template's content: renaming Pair, Avatar or Buddy
  // there breaks these lookups.
  main->BuddyBlast_avatarImage = cutIn.FindChild("Pair/Avatar")->Get<Image>();
  main->BuddyBlast_buddyImage = cutIn.FindChild("Pair/Buddy")->Get<Image>();
}

void BuildCenterObject(Ui parent) {
  const auto root = parent.Group("CenterObject");
  // Hidden from the start; the countdown and its timer sit on this same disc.
  const auto disc = root.Image("GameCountdown", "Theme/ButtonRound").Size(240, 240).Hidden();
  const auto countdown = disc.Add<GameCountdown>();
  countdown->timer = disc.Add<TimerObject>();
  countdown->timeText = disc.Text("Seconds", theme::kBanner.Sized(150));
  root.Add<CenterObject>()->gameCountdown = countdown;
}

// Each under the name of its class.
template <class T>
void RegisterAura(void (*readMore)(T&, const Fields&) = nullptr) {
  // The lambda keeps its own copy of the readMore pointer, because it is called long after this
  // function has returned.
  RegisterComponent<T>(TypeName(typeid(T)), [readMore](T& aura, const Fields& fields) {
    fields.Read("channelTime", aura.channelTime);
    // Kinds without fields of their own pass no reader, so the null check lets them stop after
    // channelTime.
    if (readMore) readMore(aura, fields);
  });
}

// Expands to one RegisterAura call for each listed type, in order and without an extra reader; a
// new plain aura needs only its name added to the list.
template <class... Kinds>
void RegisterPlainAuras() {
  (RegisterAura<Kinds>(), ...);
}

void RegisterAuras() {
  RegisterPlainAuras<DeadlyAura, ArrowStormAura, EagleAura, FireSupportAura, GenmaDeadlyAura, KamikazeAura, KaryudoAura,
                     KetsujinAura, MakenshiAura, OboroAura, ReraiseAura, ResurrectionAura, ShidenAura, DragonAirAura,
                     DualWieldAura, IainukiAura, KibaAura, ShadowAura, ForesightAura>();
  RegisterAura<RizinAura>(
      [](RizinAura& aura, const Fields& fields) { fields.Read("rizinSpecialEffect", aura.rizinSpecialEffect); });
  RegisterAura<TokenshiAura>([](TokenshiAura& aura, const Fields& fields) {
    fields.Read("tokenshiSpecialEffect", aura.tokenshiSpecialEffect);
  });
  // "type" is taken by the component's own name.
  RegisterAura<SpecialDeadlyAura>([](SpecialDeadlyAura& aura, const Fields& fields) {
    // The data gives the kind as text under "passive"; where the field is absent, "none" is parsed
    // instead.
    aura.type = EnumCommon::Parse<NetworkData::PassiveType>(fields.Get<std::string>("passive", "none"));
  });
  // Registered directly and not through RegisterAura, so it reads no channelTime, only its two
  // fade values.
  RegisterComponent<AuraEffectController>("AuraEffectController", [](AuraEffectController& aura, const Fields& fields) {
    fields.Read("fadeSpeed", aura.fadeSpeed);
    fields.Read("delayFadeTime", aura.delayFadeTime);
  });
}

void RegisterHelpers() {
  RegisterComponent<Billboard>(
      "Billboard", [](Billboard& billboard, const Fields& fields) { fields.Read("targetTag", billboard.targetTag); });
  RegisterComponent<LockToScreenSize>("LockToScreenSize", [](LockToScreenSize& lock, const Fields& fields) {
    fields.Read("sizeOnScreen", lock.sizeOnScreen);
  });
  RegisterComponent<SpriteAnimPlayer>("SpriteAnimPlayer", [](SpriteAnimPlayer& player, const Fields& fields) {
    fields.Read("effectName", player.effectName);
  });
  // This one and the next have no reader: the data can name them but sets no fields on them.
  RegisterComponent<VexaSpriteAnimBacker>("VexaSpriteAnimBacker");
  RegisterComponent<MultiSpriteAttacher>("MultiSpriteAttacher");
  RegisterComponent<BackGround>(
      "BackGround", [](BackGround& ground, const Fields& fields) { fields.Read("basePanel", ground.basePanel); });
}

}  // namespace

void BuildEffects(SceneObject& scene, Ui canvas, const Ref<SceneObject>& camera3d, const Ref<SceneObject>& camera3dBack,
                  const Ref<SceneObject>& camera2d) {
  // The three roots and the canvas are handed over before anything can be played, and the factory
  // keeps them in its fields.
  const auto effects = scene.AddChild("EffectFactory").Add<EffectFactory>();
  effects->camera3d = camera3d;
  effects->camera3dBack = camera3dBack;
  effects->camera2d = camera2d;
  effects->canvas = canvas;
  // Also adds MainUICanvas to the canvas, which BuildBattle looks up as soon as this function
  // returns.
  BuildBuddyCutIn(canvas);
  scene.AddChild("CharacterIcons").Add<CharacterIcons>()->defaultSprite = Resources::LoadSprite("Figures/GuideFace");
}

// The auras and helpers have to be registered before a template that names them is built.
void RegisterEffectTemplates() {
  Resources::RegisterTemplate("Templates/CenterObject", BuildCenterObject);
  RegisterAuras();
  RegisterHelpers();
}
