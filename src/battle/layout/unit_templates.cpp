/*
 * Provides the builders for objects that battles create by template: the damage read-out, the
 * combo counter, the status icon and the icon pool. RegisterUnitTemplates links each builder to
 * the template name its class declares. A builder adds its objects under the given parent and
 * fills in the component's references, so that the component finds its parts ready. The read-out's
 * parts start hidden, each under a carrier of its own, while the icon pool gathers its sprites
 * from resource names made of job ids and passive names.
 */
#include "battle/layout/participant.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/billboard.h"
#include "battle/presentation/combo_counter.h"
#include "battle/presentation/damage_display.h"
#include "battle/presentation/destroy_particles.h"
#include "battle/presentation/group_battle_icon_pool.h"
#include "battle/presentation/read_out_in_view.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/job_lib.h"
#include "battle/rules/player.h"
#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/core/enum_common.h"
#include "foundation/theme/theme.h"

namespace {

// At this scale a label's canvas of 300 by 80 pixels measures 3 by 0.8 units.
constexpr float kUnitsPerPixel = 0.01f;
constexpr TextStyle kDamage = theme::kNumber.Sized(54).Outlined(6, theme::kLacquerDeep).Overflowing(Overflow::Spill);
constexpr TextStyle kCombo = kDamage.Sized(42).Colored(Color::Hex(0xffe14a)).Outlined(6, theme::kVermilionDeep);
constexpr Vec2 kOverlayOffset{0, 0.16f};  // Over the kiai number, when there is one.
// Screen pixels to a unit of a read-out, near or far and however close the camera comes: its number is then about 40
// pixels tall.
constexpr float kReadOutUnit = 90;

// Carriers start inactive, so a new read-out shows nothing until one of them is switched on.
SceneObject& BuildCarrier(SceneObject& parent, std::string name) {
  SceneObject& carrier = parent.AddChild(std::move(name));
  carrier.SetActive(false);
  return carrier;
}

Ref<Text> BuildLabel(SceneObject& parent, std::string name, const TextStyle& style, Vec2 offset) {
  const Ui carrier = BuildCarrier(parent, std::move(name));
  // One order above the overlay pictures, so a number stays readable where it crosses one.
  const auto canvas = carrier.WorldCanvas("Label", {300, 80}, kUnitsPerPixel, battle_plan::world_order::kReadOuts + 1);
  // This returns the text and not its carrier; the text stays invisible until the carrier, further
  // up, is active.
  return canvas.At(offset.x, offset.y).Add<Text>(style);
}

// `name` is both the object's name and the picture's: "Guard" loads "ReadOut/Guard". The offset is
// on the picture, so the carrier itself stays at the read-out's origin.
Ref<SceneObject> BuildOverlay(SceneObject& parent, const std::string& name) {
  SceneObject& carrier = BuildCarrier(parent, name);
  SceneObject& picture = carrier.AddChild("Picture");
  picture.SetLocalPosition({kOverlayOffset, 0});
  picture.Add<SpriteRenderer>(Resources::LoadSprite("ReadOut/" + name))->sortOrder =
      battle_plan::world_order::kReadOuts;
  return carrier;
}

void BuildDamageDisplay(SceneObject& parent) {
  SceneObject& root = parent.AddChild("DamageDisplay");
  // Tilted by the main camera's pitch, so the read-out faces that camera and does not lie
  // foreshortened.
  root.SetLocalRotation(Euler({VexaMainCam::kPitch, 0, 0}));
  root.Add<LockToScreenSize>()->sizeOnScreen = kReadOutUnit;
  const auto inView = root.Add<ReadOutInView>();
  // The status menu covers the lowest 280 pixels and the header the top 200.
  inView->fieldBottom = battle_plan::kStatusMenuHeight;
  inView->fieldTop = battle_plan::kHeaderHeight;
  // Without a player there is nothing to keep clear of, and the list stays as it was.
  if (const auto player = Player::Instance()) inView->keepClearOf = {player->buddyBlastObj};
  const auto display = root.Add<DamageDisplay>();
  // The kiai number comes first, over the hit points' numbers and a little to their left, with room between.
  display->epDmgValueText = BuildLabel(root, "Ep", kDamage.Sized(42), {-0.15f, 0.55f});
  display->hpDmgValueText = BuildLabel(root, "Hp", kDamage, {0, -0.06f});
  // Each call makes one more hit points' number on the object it is given, with the same name,
  // style and offset as the one above. Change the two together.
  display->extraValueText = [](SceneObject& owner) { BuildLabel(owner, "Hp", kDamage, {0, -0.06f}); };
  display->comboCounterText = BuildLabel(root, "Combo", kCombo, kOverlayOffset);
  display->criticalSprite = BuildOverlay(root, "Critical");
  display->guardSprite = BuildOverlay(root, "Guard");
  display->surviveSprite = BuildOverlay(root, "Survive");
  display->missSprite = BuildOverlay(root, "Miss");
  display->revengeSprite = BuildOverlay(root, "Revenge");
  display->stealSprite = BuildOverlay(root, "Steal");
  display->latebenefitSprite = BuildOverlay(root, "LateBenefit");
  display->luckySprite = BuildOverlay(root, "Lucky");
}

void BuildComboCounter(Ui parent) {
  const auto stroke = parent.Image("ComboCounter", "Theme/BrushStroke").Size(330, 96).Tinted(theme::kVermilion);
  stroke.Right(10).Top(battle_plan::kHeaderHeight + 90).Add<CanvasGroup>();
  stroke.Add<ComboCounter>()->numberLbl =
      stroke.Text("Number", kCombo.Sized(76).Aligned(Align::Right)).Size(120, 110).Left();
  // The number is right-aligned in the first 120 pixels, so its last digit stays 8 pixels from the
  // caption however many digits it has.
  stroke.Text("Caption", kCombo.Sized(34).Aligned(Align::Left), "COMBO!").Size(180, 60).Left(128).Y(-8);
}

void BuildStatusIcon(Ui parent) {
  const auto image = parent.Image("StatusIcon").Size(StatusIcon::kSize, StatusIcon::kSize);
  image.Add<StatusIcon>()->img = image;
}

// "Icons/Status/attackUp", and then "attackUp_2" and so on for as long as there are more.
std::vector<Sprite> LevelsOf(const std::string& path) {
  std::vector<Sprite> levels;
  // After the first sprite the size is 1, so the next name ends in "_2". The first missing name
  // ends the search: with "_2" absent, a "_3" is not found. Without the plain name the result is
  // empty.
  for (Sprite sprite = Resources::FindSprite(path); sprite;) {
    levels.push_back(sprite);
    sprite = Resources::FindSprite(fmt::format("{}_{}", path, levels.size() + 1));
  }
  return levels;
}

void BuildIconPool(SceneObject& parent) {
  const auto pool = parent.AddChild("GroupBattleIconPool").Add<GroupBattleIconPool>();
  for (int id = JobLib::Bushi; id <= JobLib::Tokenshi; ++id) {
    // Ids above Air count only when they are superior jobs; the others in the range get no entry.
    if (id <= JobLib::Air || JobLib::IsSuperiorJob(id))
      pool->jobIcons.push_back({id, Resources::FindSprite(fmt::format("Icons/Job/{}", id))});
  }
  // The enumerators' names are part of the resource names, so renaming one also changes which
  // icons are found.
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<NetworkData::PassiveType>>([&](auto member) {
    const auto levels = LevelsOf(fmt::format("Icons/Status/{}", member.name));
    // This leaves only the current type: one without a status icon gets no entry in either list,
    // even if it has castle icons.
    if (levels.empty()) return;
    const auto ofCastle = LevelsOf(fmt::format("Icons/CastleStatus/{}", member.name));
    pool->statusIcons.push_back({member.value, levels});
    // A castle without pictures of its own uses the ordinary ones, so both lists cover the same
    // types in the same order.
    pool->castleStatusIcons.push_back({member.value, ofCastle.empty() ? levels : ofCastle});
  });
}

}  // namespace

void RegisterUnitTemplates() {
  Resources::RegisterTemplate(DamageDisplay::kTemplate, BuildDamageDisplay);
  Resources::RegisterTemplate(ComboCounter::kTemplate, BuildComboCounter);
  Resources::RegisterTemplate(StatusIcon::kTemplate, BuildStatusIcon);
  Resources::RegisterTemplate(GroupBattleIconPool::kTemplate, BuildIconPool);
  // Registered by name, since bundles refer to the component by a string.
  RegisterComponent<DestroyParticles>("DestroyParticles");
}
