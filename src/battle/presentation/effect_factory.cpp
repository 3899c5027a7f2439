/*
 * Makes copies of effect templates from asset bundles or resources, places them over a unit or the
 * screen, and plays their animations. The template getters return a fresh copy or null, and the
 * Play methods build on them; PlayOnce ties a copy's removal to the end of its animation. Skill
 * and deadly sequences first choose an asset id, then go through PlayCutIn, which starts the
 * picture, plays the sound and waits. fullScreenSpriteAnim holds the current full-screen player,
 * so that a new one can replace it.
 */
#include "battle/presentation/effect_factory.h"

#include "battle/presentation/billboard.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player_model.h"
#include "engine/animation/sprite_animation_player.h"
#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/assets/asset_bundle_pool.h"
#include "foundation/core/widgets/animated_widgets.h"
#include "sound/vexa_sound.h"

using Response::AssetBundleMaster;

namespace {

constexpr int kTutorialCutIn = 50044;
constexpr int kTutorialSound = 40073;
constexpr const char* kCutInAnimation = "anime_1";

// An id without an entry yields an empty name, which the cut-in methods take as nothing to show.
std::string AssetNameOf(int assetId) {
  const auto entry = AssetBundleMaster::GetAssetBundleById(assetId);
  return entry ? entry->asset : "";
}

// Returning nullptr_t lets one call both log and serve as the null result, whatever kind of Ref
// the caller returns.
std::nullptr_t Missing(const std::string& line) {
  Log::Warning("{}", line);
  return nullptr;
}

std::nullptr_t NotFound(const std::string& name) { return Missing("Not Found Template  Name = " + name); }

// The callback is added before the removal, and both before Play, so that an end reported straight
// away would still find them.
void PlayOnce(const Ref<SpriteAnimationPlayer>& player, std::string_view animation,
              std::function<void()> callback = {}) {
  if (callback) player->onEnd.Add(player, std::move(callback));
  player->onEnd.Add(player, [player] { EffectFactory::AnimEnd(player->Object()); });
  // Without the animation no end would ever come to take it off the screen.
  if (!player->Play(animation)) EffectFactory::AnimEnd(player->Object());
}

// A player that is null or already destroyed counts as finished. This matters because the object
// is destroyed at its animation's end, and a wait on the player alone would then have nothing to
// ask.
Wait WhilePlaying(const Ref<SpriteAnimationPlayer>& player) {
  return Until([player] { return !player || !player->IsPlaying(); });
}

// Uses up a pending throw.
int TakeDeadlyAssetId(PlayerModel& player, bool isSpecial) {
  const int assetId = EffectFactory::DeadlyAssetIdOf(player, isSpecial);
  // Cleared only when the throw was really the one chosen; if a case of higher rank wins, the
  // throw stays pending.
  if (assetId == EffectFactory::TOKENSHI_THROW_ASSETID) player.IsThrow = false;
  return assetId;
}

}  // namespace

// Grows with the square of width over height: a square screen gives 1.15, a 16:9 one about 2.72.
// The height must not be zero.
float EffectFactory::ScaleFor(Vec2 screen) {
  const float aspect = screen.x / screen.y;
  return 0.66f * aspect * aspect + 0.19f * aspect + 0.3f;
}

// The screen is measured once, here; full-screen effects placed later all use this scale.
void EffectFactory::OnStart() { animationScaleAdjustment = Vec3(ScaleFor(ScreenSize())); }

// Checks the entry, then the bundle, then the asset, so that the log tells which of them was
// absent. An empty asset name means that the asset is called like its bundle.
Ref<SceneObject> EffectFactory::GetBundleTemplate(const std::string& bundleName, const std::string& assetName) {
  const auto entry = AssetBundleMaster::GetAssetBundleByName(bundleName);
  if (!entry) return Missing("Could not find asset info, bundle name = " + bundleName);
  if (!AssetBundlePool::Instance()->GetAssetBundle(entry->asset_id)) {
    return Missing("Could not find asset bunle in asset info, asset id = " + std::to_string(entry->asset_id));
  }
  const std::string& name = assetName.empty() ? bundleName : assetName;
  const auto copy = GetBundleTemplateByName(bundleName, name);
  return copy ? copy : Missing("Could not find asset, name = " + name);
}

Ref<SceneObject> EffectFactory::GetBundleTemplateByName(const std::string& bundleName,
                                                        const std::string& templateName) {
  return AssetBundlePool::Instance()->Instantiate(bundleName, templateName);
}

// Logs nothing on failure; the caller reports it. The name is set by a callback passed to
// Instantiate.
Ref<SceneObject> EffectFactory::GetTemplate(const std::string& name) {
  const auto resource = Resources::FindTemplate(name);
  if (!resource) return nullptr;
  return resource.Instantiate(nullptr, [](SceneObject& copy) { copy.name = "Animation"; });
}

// Readies the textures ahead of playing and returns the pictures. A bundle that the pool does not
// hand out gives an empty list without a warning.
std::vector<Sprite> EffectFactory::PrepareBundleTemplate(const std::string& bundleName, const std::string& assetName) {
  const auto bundle = AssetBundlePool::Instance()->GetAssetBundleByName(bundleName);
  if (!bundle) return {};
  auto pictures = bundle->PicturesOf(assetName.empty() ? bundleName : assetName);
  for (const Sprite& picture : pictures) picture.texture->Prepare();
  return pictures;
}

std::vector<Sprite> EffectFactory::PrepareCutIn(int assetId) {
  const std::string name = AssetNameOf(assetId);
  return name.empty() ? std::vector<Sprite>() : PrepareBundleTemplate(name);
}

Ref<SceneObject> EffectFactory::PlaySmallEffectOnPlayer(const Ref<SceneObject>& parentObj, Vec3 pos,
                                                        const std::string& effectBundleName,
                                                        const std::string& effectAssetName, bool isPositionSet) const {
  auto effect = GetBundleTemplate(effectBundleName, effectAssetName);
  if (!effect) return nullptr;
  // Parented first with its world placement kept, then moved, so `pos` is a world position and the
  // parent does not shift it.
  effect->SetParent(parentObj, Keep::World);
  // With isPositionSet the position is taken exactly; otherwise smallOffset is added to it.
  effect->SetPosition(isPositionSet ? pos : pos + smallOffset);
  return effect;
}

Ref<SceneObject> EffectFactory::PlaySmallEffect(Vec3 pos, const std::string& effectName, bool back) {
  auto effect = PlaySmallEffectOnPlayer(back ? camera3dBack : camera3d, pos, effectName);
  if (!effect) return nullptr;
  effect->Add<Billboard>()->targetTag = Billboard::kMainCamera;
  if (const auto player = effect->Get<SpriteAnimationPlayer>()) {
    spriteAnimRoot = player;
    // Drops the end handlers that the template brought along, so that those added by PlayOnce are
    // the only ones.
    player->onEnd.Clear();
    PlayOnce(player, effectName);
    effect->SetLocalScale(attackScale);
  }
  return effect;
}

// The scale is local and set after the parent, so it applies within the parent's own scale.
void EffectFactory::PlaceFullScreen(SceneObject& effect, const Ref<SceneObject>& parent) const {
  effect.SetParent(parent);
  effect.SetLocalScale(animationScaleAdjustment);
}

// Keeps a single full-screen player on record and destroys the one before it. A null player simply
// clears the record; an earlier one that has already removed itself is skipped.
void EffectFactory::ReplaceCutIn(const Ref<SpriteAnimationPlayer>& player) {
  if (fullScreenSpriteAnim) fullScreenSpriteAnim->Object().Destroy();
  fullScreenSpriteAnim = player;
}

Ref<SceneObject> EffectFactory::PlayFullScreenEffectFromResources(const std::string& effectName,
                                                                  bool setCanvasAsParent) const {
  // A banner is not entered in fullScreenSpriteAnim, so it neither ends a running cut-in nor is
  // ended by the next.
  auto banner = GetTemplate(effectName);
  if (!banner) return NotFound(effectName);
  PlaceFullScreen(*banner, setCanvasAsParent ? canvas : camera2d);
  // A banner that is a canvas of its own woke as an outermost one, at the screen's middle in pixels; within ours its
  // middle is our middle.
  if (setCanvasAsParent) banner->SetLocalPosition(Vec3(0));
  return banner;
}

Ref<SpriteAnimationPlayer> EffectFactory::PlayFullScreenEffect(const std::string& effectName,
                                                               std::function<void()> callback) {
  const auto effect = GetBundleTemplate(effectName);
  if (!effect) return NotFound(effectName);
  PlaceFullScreen(*effect, camera2d);
  const auto player = effect->Get<SpriteAnimationPlayer>();
  // Comes before the null check, so the earlier cut-in goes even if the new effect has no player.
  ReplaceCutIn(player);
  if (player) PlayOnce(player, effectName, std::move(callback));
  return player;
}

Ref<SpriteAnimationPlayer> EffectFactory::PlayCardSkillEffect(const std::string& cardName, const Sprite& tex,
                                                              std::function<void()> callback) {
  // Tested before anything is instantiated, so a card without a picture leaves no object behind.
  if (!tex) return Missing("Didn't have texture for card " + cardName);
  const auto effect = GetBundleTemplate(CardBundleName);
  if (!effect) return Missing("Not Found Defalut card Effect Template ");
  effect->SetParent(camera2d);
  auto player = effect->Get<SpriteAnimationPlayer>();
  if (!player) return nullptr;
  // Recorded apart from the cut-ins, so a card does not replace one that is running.
  spriteAnimRoot = player;
  PlayOnce(player, kCutInAnimation, std::move(callback));
  // Puts the card's picture in slot 0 of the shared card template; this is the only thing that
  // differs from card to card.
  player->ReplaceTexture(0, tex);
  return player;
}

Ref<SpriteAnimationPlayer> EffectFactory::StartCutIn(int assetId) {
  const std::string name = AssetNameOf(assetId);
  if (name.empty()) return nullptr;
  const auto cutIn = GetBundleTemplateByName(name, name);
  if (!cutIn) return NotFound(name);
  // Kept inactive until it is parented and scaled, so that it does not appear at the template's
  // own place and size.
  cutIn->SetActive(false);
  auto player = cutIn->Get<SpriteAnimationPlayer>();
  if (!player) return nullptr;
  PlayOnce(player, kCutInAnimation);
  PlaceFullScreen(*cutIn, camera2d);
  cutIn->SetActive(true);
  // Comes last, so a cut-in that fails to start leaves the earlier one running.
  ReplaceCutIn(player);
  return player;
}

Sequence EffectFactory::PlayCutIn(int assetId, int seId) {
  const auto player = StartCutIn(assetId);
  // Without a picture there is no sound and no wait.
  if (!player) co_return;
  VEXASound::Play(AssetNameOf(seId));
  // Also ends when another cut-in replaces this one, since that destroys the player's object.
  co_await WhilePlaying(player);
}

// Returns 0 for nothing to play. A reactivation id above 0 wins over the weapon's own: 9 against 7
// gives 9. In the tutorial it is ignored, and any weapon id but 0 turns into the tutorial's
// cut-in. An empty weapon slot gives 0 even with a reactivation id.
int EffectFactory::SkillAssetIdOf(const PlayerModel& player, bool isRight, int enemySkillReactivationAssetId,
                                  bool isTutorial) {
  const auto& weapon = isRight ? player.InitPlayer->rightSkillWeapon : player.InitPlayer->leftSkillWeapon;
  if (!weapon) return 0;
  const bool isBorrowed = enemySkillReactivationAssetId > 0 && !isTutorial;
  const int assetId = isBorrowed ? enemySkillReactivationAssetId : weapon->assetId;
  return assetId != 0 && isTutorial ? kTutorialCutIn : assetId;
}

// The first match wins, so the order of the tests is the ranking. It only reads the player; the
// pending throw is cleared by TakeDeadlyAssetId. A special attack needs `deadly` to be set, which
// PlayDeadlySkillAnimations checks beforehand.
int EffectFactory::DeadlyAssetIdOf(const PlayerModel& player, bool isSpecial) {
  if (player.IsRizin && player.MyJobMaster->id == JobLib::Shiden) return SHIDEN_BAKURAI_ASSETID;
  if (player.IsThrow) return TOKENSHI_THROW_ASSETID;
  if (player.IsEagle) return EAGLE_STRIKE_ASSETID;
  if (isSpecial) {
    const int jobId = player.InitPlayer->deadly->jobId;
    if (jobId == JobLib::Oboro) return OBORO_WATERBOUND_ASSETID;
    // Below the threshold the attack falls through to the ordinary cut-in.
    if (jobId == JobLib::Ketsujin && player.KetsujinValue >= PlayerModel::NEED_KETSUJINVALUE) {
      return KETSUJIN_SEKKOU_ASSETID;
    }
    if (jobId == JobLib::DragonAir) return MOUEN_BAKUHATSU_ASSETID;
  }
  return player.MyDeadlyMaster->assetId;
}

Sequence EffectFactory::PlaySkillAnimations(Ref<PlayerModel> player, bool isRight, int enemySkillReactivationAssetId,
                                            bool isTutorial) {
  if (!player || !player->InitPlayer) co_return;
  const int assetId = SkillAssetIdOf(*player, isRight, enemySkillReactivationAssetId, isTutorial);
  if (assetId == 0) co_return;
  // Set at this point, because an empty slot has already given 0 and ended the sequence.
  const auto& weapon = isRight ? player->InitPlayer->rightSkillWeapon : player->InitPlayer->leftSkillWeapon;
  // A reactivated skill shows the borrowed picture but sounds with the player's own weapon.
  co_await (isTutorial ? PlayCutIn(kTutorialCutIn, kTutorialSound) : PlayCutIn(assetId, weapon->seId));
}

Sequence EffectFactory::PlayDeadlySkillAnimations(Ref<PlayerModel> player, bool isTutorial,
                                                  bool isSpecialDeadlyAttack) {
  if (!player || !player->InitPlayer) co_return;
  // Leaves before the throw is taken, so a player without a deadly skill to show keeps it pending.
  if (const auto& deadly = player->InitPlayer->deadly; !deadly || deadly->assetId == 0) co_return;
  // Done in the tutorial as well: its fixed cut-in replaces the picture, but a pending throw is
  // still used up.
  const int assetId = TakeDeadlyAssetId(*player, isSpecialDeadlyAttack);
  // The sound comes from the deadly master even where a special case chose another picture.
  co_await (isTutorial ? PlayCutIn(kTutorialCutIn, kTutorialSound) : PlayCutIn(assetId, player->MyDeadlyMaster->seId));
}

Sequence EffectFactory::PlayBuddyBlastAnimation(Ref<PlayerModel> player, int assetId, int seId) {
  if (player && player->InitPlayer && assetId != 0) co_await PlayCutIn(assetId, seId);
}

Sequence EffectFactory::PlayCard(std::string cardName, Sprite cardTex) {
  // If the card effect could not be made, the player is null and the wait is over at its first
  // check.
  co_await WhilePlaying(PlayCardSkillEffect(cardName, cardTex));
}

Sequence EffectFactory::PlayAura(Ref<PlayerModel> player) {
  const auto aura = PlaySmallEffectOnPlayer(player->Object(), player->Object().Position(), AuraBundleName);
  // Sounds even if the aura could not be made.
  VEXASound::Play(SENames::se_30_Yin_bill);
  const auto remover = aura ? aura->Get<AnimationRemover>() : nullptr;
  if (!remover) co_return;
  // Shared with the callback, which may outlive this sequence; a plain local would then be gone
  // when it is set.
  const auto ended = std::make_shared<bool>(false);
  remover->SetCallback([ended] { *ended = true; });
  // An aura that is removed or hidden with its participant never reports its end.
  co_await Until([ended, aura] { return *ended || !aura || !aura->IsActiveInScene(); });
}

// Used both for a normal end and for an animation that could not start; the result is true in
// either case.
bool EffectFactory::AnimEnd(SceneObject& object) {
  object.Destroy();
  return true;
}
