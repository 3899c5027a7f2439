/*
 * Turns a list of avatar parts into one repainted atlas page for a figure. IELoadArmor starts a
 * download per part and waits until none remain, each download leaves an attachment behind, and
 * AttachArmor then cuts out the pieces, writes them into its own copy of the page and hangs them
 * on their slots. The running count and the attaching flag are static and so shared between
 * figures, while the remaining count belongs to one figure. Where to cut comes from
 * SkeletonArmorSettings, looked up by the same slot name that finds the atlas region.
 */
#include "gear/common/skeleton_armor.h"

#include "battle/rules/player_model.h"
#include "engine/scene/find.h"
#include "engine/sequence/fetch.h"
#include "foundation/records/json_utility.h"
#include "foundation/records/record_table.h"
#include "kits/skeleton/skeleton.h"

VEXA_RECORD(ArmorTestData, parts)

namespace {

// A picture scaled by a factor as the figure's own runtime does it, in single precision.
int Scaled(int length, float factor) { return static_cast<int>(static_cast<float>(length) * factor); }

}  // namespace

// Position 3 with sub-position 1 gives "parts/part31".
std::string SkeletonArmor::SlotName(const NetworkDataOld::AvatarPart& part) {
  return fmt::format("parts/part{}{}", part.position_id, part.sub_position_id);
}

void SkeletonArmor::LoadArmor() {
  started = true;
  LoadArmor(avatarParts);
}

// Throws when the object has no renderer, so AttachArmor can use the result without a check.
Ref<skeleton::SkeletonRenderer> SkeletonArmor::LoadArmor(const Array<NetworkDataOld::AvatarPart>& /*parts*/) {
  const auto renderer = Object().Get<skeleton::SkeletonRenderer>();
  if (!renderer) throw Failure("A figure to dress has no skeleton renderer");
  return renderer;
}

Sequence SkeletonArmor::IELoadArmor(Array<NetworkDataOld::AvatarPart> parts) {
  // Another figure is dressing: it is given a frame's start, no more.
  if (nowAttaching) co_await Frames(1);
  nowAttaching = true;
  if (playerModel) {
    std::string list;
    for (const auto& part : parts.OrEmpty())
      list += fmt::format("{}{} {} ", part.position_id, part.sub_position_id, part.image);
    Log::Info("==Load Armor for {}== {}", playerModel->PlayerId, list);
  }
  armorAttachments.clear();
  // Set before the first download starts, because each one lowers it when it ends. With no parts
  // it is zero: the last wait passes at once, and AttachArmor still runs and sets finished.
  myRemainingDownloads = parts.Length();
  for (const auto& part : parts.OrEmpty()) {
    Run(IEDownload(part));
    // The count covers the downloads of all figures, so the next part has to wait while ten are
    // running anywhere.
    co_await Until([] { return activeDownloads < totalAllowedDownloads; });
  }
  co_await Until([this] { return myRemainingDownloads <= 0; });
  AttachArmor();
}

// Takes the part by value, because the sequence can outlive the loop step that started it and
// needs its own copy after the fetch.
Sequence SkeletonArmor::IEDownload(NetworkDataOld::AvatarPart part) {
  ++activeDownloads;
  const platform::HttpResponse response = co_await Fetch({.url = part.image});
  ArmorAttachment attachment{part, std::nullopt};
  const auto bitmap =
      response.error.empty() && response.status == 200 ? Platform().images.Decode(response.body) : std::nullopt;
  if (bitmap) {
    const skeleton::Pixels full(*bitmap);
    // Shrunk by the same factor that Attach applies to cutStart, so the two stay in step. At 0.45
    // a picture 101 wide becomes 45: the fraction is dropped.
    attachment.texture = full.ResizedBilinear(Scaled(full.Width(), scale), Scaled(full.Height(), scale));
  } else {
    // The slot keeps what it shows; the download still counts as done, so the others are not held up.
    Log::Warning("Could not download the armor part {} from {}", SlotName(part), part.image);
  }
  armorAttachments.push_back(std::move(attachment));
  --activeDownloads;
  // Lowered only after the attachment is stored, since reaching zero lets AttachArmor read the
  // list.
  --myRemainingDownloads;
}

void SkeletonArmor::AttachArmor() {
  const auto renderer = LoadArmor(avatarParts);
  const auto& atlas = renderer->atlases.at(0);
  myEquipAtlas = atlas.pagePixels ? *atlas.pagePixels : skeleton::Pixels(0, 0);
  myEquipAtlasTexture = std::make_shared<engine::Texture>(Vec2(myEquipAtlas.Width(), myEquipAtlas.Height()));
  for (const auto& attachment : armorAttachments) Attach(*renderer, attachment);
  armorAttachments.clear();
  // Filled once, after all the blocks are written. The sprites made by Attach already refer to
  // this texture.
  myEquipAtlasTexture->Fill(myEquipAtlas.Bitmap());
  nowAttaching = false;
  finished = true;
}

// Writes one piece into the page copy and replaces the slot's attachment. On a page 1024 high, a
// region 50 high at y 100 starts at 1024 - 100 - 50 = 874 from the bottom.
void SkeletonArmor::Attach(skeleton::SkeletonRenderer& renderer, const ArmorAttachment& attachment) {
  const std::string slot = SlotName(attachment.avatarPart);
  if (!attachment.texture) return;
  const ArmorSetting* setting = SkeletonArmorSettings::Instance()->GetArmorSettingForSlot(slot);
  if (!setting) return;
  const int cutX = Scaled(setting->cutStart.x, scale);
  const int cutY = Scaled(setting->cutStart.y, scale);
  const skeleton::AtlasRegion* region = renderer.atlases.at(0).FindRegion(slot);
  if (!region) return Log::Error("Couldn't find regionRect for {}", slot);

  // The region counts from the page's top, the pictures from their bottom.
  const int atlasY = myEquipAtlas.Height() - region->y - region->height;
  const auto& piece = *attachment.texture;
  // Both rectangles are checked before any pixel is copied, so a wrong setting costs one piece and
  // leaves the page and the slot as they were.
  if (!piece.Contains(cutX, cutY, region->width, region->height) ||
      !myEquipAtlas.Contains(region->x, atlasY, region->width, region->height)) {
    return Log::Error("Incorrect setting for {}", slot);
  }
  myEquipAtlas.SetBlock(region->x, atlasY, piece.Block(cutX, cutY, region->width, region->height));

  const Rect area{static_cast<float>(region->x), static_cast<float>(atlasY), static_cast<float>(region->width),
                  static_cast<float>(region->height)};
  // An offset of 500 puts the pivot at 0.5.
  const Vec2 pivot(setting->spriteOffset.x / 1000.0f, setting->spriteOffset.y / 1000.0f);
  const skeleton::SpriteAttachmentLoader loader{
      skeleton::SpriteOver(myEquipAtlasTexture, area, pivot, scale * 100, slot),
      static_cast<float>(setting->offsetRotation)};
  renderer.skeleton->FindSlot(slot).attachment = loader.NewRegionAttachment();
}

// Takes the first one found in the scene. One created here starts with no settings, so its lookups
// log an error and return null until armorSettings is filled.
Ref<SkeletonArmorSettings> SkeletonArmorSettings::Instance() {
  const auto found = FindComponents<SkeletonArmorSettings>();
  return found.empty() ? SceneObject::Create("SkeletonArmorSettings").Add<SkeletonArmorSettings>() : found.front();
}

// The pointer leads into the table and holds only until doRefresh drops that table, so use it at
// once, as Attach does, and don't store it.
const ArmorSetting* SkeletonArmorSettings::GetArmorSettingForSlot(const std::string& slot) {
  if (armorSettings.empty()) {
    Log::Error("The armor of a figure needs its settings set up");
    return nullptr;
  }
  if (!armorSettingsDic_) {
    armorSettingsDic_.emplace();
    // Of two settings for one slot the earlier counts, because emplace leaves an existing key
    // alone.
    for (const auto& setting : armorSettings) armorSettingsDic_->emplace(setting.targetSkeletonSlot, setting);
  }
  const auto found = armorSettingsDic_->find(slot);
  if (found != armorSettingsDic_->end()) return &found->second;
  Log::Error("There is no armor setting for the slot {}", slot);
  return nullptr;
}

void SkeletonArmorSettings::OnStart() {
  EveryFrame(this, [this] {
    if (!doRefresh) return;
    // Dropped before the tests run, so that the next lookup builds the table from the edited
    // settings.
    armorSettingsDic_.reset();
    doRefresh = false;
    for (const auto& test : FindComponents<SkeletonArmorTest>()) test->DoTest();
  });
}

void SkeletonArmorTest::DoTest() {
  const auto data = JsonUtility::Deserialize<ArmorTestData>(testjson);
  if (!data) return Log::Warning("The armor test holds no parts");
  if (const auto armor = Object().GetInChildren<SkeletonArmor>()) armor->LoadArmor(data->parts);
}

void SkeletonWrapper::FadeCallback(float alpha) { skeleton->skeleton->alpha = alpha; }
