#include "battle/layout/participant.h"

#include "battle/layout/chat_bubble.h"
#include "battle/layout/screen_plan.h"
#include "battle/presentation/animation_position_display.h"
#include "battle/presentation/chat_text.h"
#include "battle/presentation/crown_skill_effect.h"
#include "battle/presentation/effect_helpers.h"
#include "battle/presentation/gauges.h"
#include "battle/presentation/job_icon.h"
#include "battle/presentation/legible_name.h"
#include "battle/presentation/plate_gives_way.h"
#include "battle/presentation/status_icon_list.h"
#include "battle/presentation/vexa_main_cam.h"
#include "battle/rules/player_model.h"
#include "engine/assets/resources.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/theme/theme.h"

namespace {

namespace order = battle_plan::world_order;

// World units, up the plane that faces the camera.
constexpr Vec2 kAvatarSize{1.75f, 1.45f};
constexpr float kFeet = -0.12f;         // A little before the cell's centre, so that the figure stands within its ring.
constexpr float kCrystalHeight = 2.4f;  // Over a name on two lines.
// On the job's emblem, where it stays clear of every bar, beside and behind, when the field is crowded, and low enough
// that at the top of its sway it still ends below the name's bottom line.
constexpr Vec3 kCrownPlace{-0.48f, 1.25f, 0};
constexpr float kCrownScale = 0.55f;

// Pixels of the plate, from the feet. Emblem and bars together stay a little narrower than a cell, so that the plates
// of neighbours keep apart.
constexpr float kUnitsPerPixel = 0.01f;
constexpr Vec2 kHealthBar{72, 16};
constexpr Vec2 kThinBar{72, 11};
constexpr float kBarX = 5;
constexpr float kEmblemX = -40;  // From its left edge to the end of the bars, 98 pixels.
constexpr float kHealthBarY = 134;
constexpr float kNameBottom = kHealthBarY + kHealthBar.y / 2 + 2;
// Large enough to be read when the whole field is seen in half the screen's pixels.
constexpr TextStyle kName = theme::kNumber.Sized(30).Outlined(4, theme::kLacquerDeep).Plain();

const Quat& FacingCamera() {
  static const Quat rotation = Euler({VexaMainCam::kPitch, 0, 0});
  return rotation;
}

SceneObject& AddAt(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child;
}

Ref<SpriteRenderer> AddSprite(SceneObject& object, std::string_view path, int sortOrder) {
  const auto renderer = object.Add<SpriteRenderer>(Resources::LoadSprite(path));
  renderer->sortOrder = sortOrder;
  return renderer;
}

Ui BuildPlate(SceneObject& parent, std::string name, int sortOrder = order::kGauges) {
  return Ui(parent).WorldCanvas(std::move(name), Vec2(0), kUnitsPerPixel, sortOrder);
}

Ref<SpriteRenderer> BuildAvatar(SceneObject& parent) {
  SceneObject& object = AddAt(parent, "Avatar", {0, kFeet + kAvatarSize.y / 2, 0});
  const auto avatar = AddSprite(object, "Figures/DefaultAvatar", order::kStanding);
  avatar->size = kAvatarSize;
  avatar->flipX = true;  // The pictures face right, and an unturned participant faces left.
  return avatar;
}

Ref<SpriteRenderer> BuildShadow(SceneObject& root) {
  SceneObject& ring = root.AddChild("Shadow");
  ring.SetLocalRotation(Euler({90, 0, 0}));
  AddSprite(ring.AddChild("Shade"), "Unit/Shade", order::kShadows - 1);
  return AddSprite(ring, "Unit/Ring", order::kShadows);
}

template <class Gauge>
Widget<Gauge> BuildBar(Ui plate, std::string name, Vec2 size, float fill, Color color) {
  const auto frame = plate.Image(std::move(name), "Unit/BarFrame").Size(size).X(kBarX);
  const auto gauge = frame.Add<Gauge>();
  gauge->WhiteBar = frame.Solid("Trail", colors::kWhite).Stretch(2.5f);
  gauge->Bar = frame.Image("Bar", "Unit/Bar").Stretch(2.5f).Tinted(color);
  gauge->WhiteBar->fillAmount = gauge->Bar->fillAmount = fill;
  return Widget<Gauge>(gauge);
}

void BuildGauges(Ui plate, Ui names, PlayerModel& model) {
  using namespace Vexa::UI;
  model.healthBarFillGauge =
      BuildBar<HealthBarFillGauge>(plate, "Health", kHealthBar, 1, colors::kWhite).Y(kHealthBarY);
  model.healthBarFore = model.healthBarFillGauge->Bar;
  model.BlueGauge = Resources::LoadSprite("Unit/BarBlue");
  model.RedGauge = Resources::LoadSprite("Unit/BarRed");

  const auto plusHp = BuildBar<PlusHpValueBarFillGauge>(plate, "PlusHp", kThinBar, 0, colors::kYellow);
  model.plusHpValueBarFillGauge = plusHp.Y(kHealthBarY + 6).Hidden();
  model.plusHpValueGaugeObject = plusHp;

  const auto ketsujin = BuildBar<KetsujinValueBarFillGauge>(plate, "Ketsujin", kThinBar, 0, colors::kGreen);
  model.ketsujinValueBarFillGauge = ketsujin.Y(kHealthBarY - 12).Hidden();
  model.ketsujinValueGaugeObject = ketsujin;

  const auto emotion = BuildBar<EmotionBarFillGauge>(plate, "Emotion", kThinBar, 1, Color::Hex(0xffb02e));
  model.emotionBarFillGauge = emotion.Y(kHealthBarY + 15);
  model.emotionalGaugeObject = emotion;
  model.emotionalLabel =
      names.Text("EmotionValue", kName.Colored(Color::Hex(0xffd98a))).Size(130, 46).At(kBarX, kNameBottom + 23);
}

Ref<StatusIconList> BuildStatusIcons(Ui plate) {
  const auto list = plate.Group("StatusIcons").Size(0, 0).Y(-12).Add<StatusIconList>();
  list->rootStatusIcons = [](Ui area) {
    const float overlap = StatusIcon::kSize * (1 - StatusIconList::kParticipantIconScale);
    area.Group("Row").Size(3 * StatusIcon::kSize, StatusIcon::kSize).Row(-overlap);
  };
  return list;
}

// Three characters to a line, about as wide as a cell; a longer name goes on upwards on the lines that it is given
// (`NameOnLines`), and two lines still end below the plate of the unit one row behind. A name of one word has room for
// five characters, so that it is read as large as the others; a longer line gets smaller.
constexpr Vec2 kNameBox{150, 64};
constexpr TextStyle kNameOverCell =
    kName.Overflowing(Overflow::Shrink).Aligned(Align::Bottom).With(&TextStyle::lineHeight, 0.95f);
// It stands on its bottom line, from which it grows when the camera is far off.
Ref<Text> BuildName(Ui names) {
  const auto name = names.Text("Name", kNameOverCell).Size(kNameBox).Y(0);
  AnchoredRect place = name.Object().Anchoring();
  place.pivot.y = 0;
  place.position.y = kNameBottom;
  name.Object().SetAnchoring(place);
  return name;
}

// The tail points down at the top of the name's box, so that the bubble never covers its own plate.
constexpr float kBubbleHeight = (kNameBottom + kNameBox.y) * kUnitsPerPixel;

// A moving picture from content/builtin/units, hidden to begin with.
Ref<SceneObject> BuildOrnament(SceneObject& parent, std::string name, Vec3 position) {
  SceneObject& holder = AddAt(parent, name, position);
  holder.SetActive(false);
  if (const auto ornament = Resources::FindTemplate("Unit/" + name)) ornament.GetBuilder()(holder);
  return holder;
}

// They are not turned themselves, since effects become their children.
Ref<AnimationPositionDisplay> BuildAnchors(SceneObject& root) {
  SceneObject& anchors = root.AddChild("DisplayPoint");
  const auto at = [&](const char* name, float x, float y) -> Ref<SceneObject> {
    return AddAt(anchors, name, FacingCamera() * Vec3(x, y, 0));
  };
  const auto display = anchors.Add<AnimationPositionDisplay>();
  display->position = {at("Up", 0, 1.1f), at("Down", 0, 0), at("Right", 0.5f, 0.6f), at("Left", -0.5f, 0.6f),
                       at("Center", 0, 0.6f)};
  return display;
}

void BuildGroundAvatar(PlayerModel& model) {
  model.rootAvatarParentObj = model.avatarRoot->AddChild("Ground");
  const auto avatar = BuildAvatar(*model.rootAvatarParentObj);
  avatar->color = Color::Hex(0x9fb4d8, 0.55f);
  model.rootAvatarObj = avatar->Object();
  model.rootAvatarObj->SetActive(false);

  // A canvas of its own, so that it can leave the plane of the others.
  model.rootAvatarNameLabelRootObj = model.billboardRoot->AddChild("GroundName");
  const Ui label = BuildPlate(*model.rootAvatarNameLabelRootObj, "Name").Size(220, 46).Y(kFeet - 0.14f).Hidden();
  model.avatarNameLabel = label.Add<Text>(kName);
}

}  // namespace

Ref<PlayerModel> BuildParticipant(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Participant");
  const auto model = root.Add<PlayerModel>();
  root.Add<DustEffect>()->playerModelTransform = root;
  model->shadowSprite = BuildShadow(root);
  model->DisplayPoint = BuildAnchors(root);

  SceneObject& billboard = root.AddChild("Billboard");
  billboard.SetLocalRotation(FacingCamera());
  model->billboardRoot = billboard;
  model->avatarRoot = billboard.AddChild("Figure");
  model->avatarImage = BuildAvatar(*model->avatarRoot);
  BuildGroundAvatar(*model);

  const Ui plate = BuildPlate(billboard, "Plate");
  // Over every bar and crystal, so that no neighbour in front covers a name.
  const Ui names = BuildPlate(billboard, "Names", order::kNames);
  BuildGauges(plate, names, *model);
  const auto emblem = plate.Image("JobIcon").Size(34, 34).At(kEmblemX, kHealthBarY - 1);
  model->jobicon = emblem.Add<JobIcon>();
  model->jobicon->icon = emblem;
  model->nameLabel = BuildName(names);
  model->ownNameColor = Color::Hex(0xffe45c);
  model->ownOrders = {{plate.Object().Get<Canvas>(), order::kOwnPlate},
                      {names.Object().Get<Canvas>(), order::kOwnName}};
  model->iconLists = BuildStatusIcons(plate);
  billboard.Add<PlateGivesWay>()->groups = {plate.Object().Add<CanvasGroup>(), names.Object().Add<CanvasGroup>()};

  model->BlueCrystal = BuildOrnament(billboard, "BlueCrystal", {0, kCrystalHeight, 0});
  model->RedCrystal = BuildOrnament(billboard, "RedCrystal", {0, kCrystalHeight, 0});
  model->crownSkillEffect = BuildOrnament(billboard, "CrownSkill", kCrownPlace);
  model->crownSkillEffect->SetLocalScale(Vec3(kCrownScale));
  // The crown itself shines, over its glow; the mark is hidden until it is needed.
  if (const auto sprites = model->crownSkillEffect->GetAllInChildren<SpriteRenderer>(Search::IncludeHidden);
      !sprites.empty()) {
    sprites.back()->shineLocation = 0.5f;
    sprites.back()->Object().Add<CrownSkillEffect>();
  }
  SceneObject& chat = AddAt(billboard, "Chat", {0, kBubbleHeight, 0});
  model->chatText = BuildChatText(chat);
  model->chatText->autoDestroy = false;

  // Grown by the registry's `LegibleNames` when the camera stands far off.
  const auto legible = model->nameLabel->Object().Add<LegibleName>();
  legible->above = chat;
  legible->aboveHeight = kBubbleHeight;
  legible->nameHeight = kNameBox.y * kUnitsPerPixel;
  return model;
}
