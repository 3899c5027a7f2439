/*
 * Keeps the index of a pack in memory and loads what it names on demand. The constructor reads
 * only the index and fills four shelves keyed by lower-case name; the Find methods then read an
 * entry's file and, except for texts, keep what they made in the entry. A template is parsed and
 * tried out once, which also records the pictures it names. Sprites, clips and animations are
 * shared with callers by shared_ptr, and UnloadUnused goes by those counts to drop textures and
 * clips.
 */
#include "engine/assets/pack.h"

#include <algorithm>

#include "engine/assets/blueprint.h"
#include "engine/assets/engine_components.h"
#include "engine/assets/resources.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/runtime.h"
#include "engine/text/strings.h"

namespace engine {
namespace {

constexpr const char* kIndexFile = "index.json";

// Two names that differ only in case share one entry, and the later one overwrites the name and
// file of the earlier. The name keeps its own case for lists and log messages. The reference stays
// good while the shelf grows, as a map does not move its entries.
template <class Kind>
Kind& Shelve(std::map<std::string, Kind>& shelf, const std::string& name, const Fields& fields) {
  Kind& entry = shelf[ToLower(name)];
  entry.name = name;
  entry.file = fields.Get<std::string>("file");
  return entry;
}

template <class Kind>
Kind* Find(std::map<std::string, Kind>& shelf, std::string_view name) {
  const auto found = shelf.find(ToLower(name));
  return found == shelf.end() ? nullptr : &found->second;
}

// In the order of the lower-case keys, which can differ from that of the names as written.
template <class Kind>
std::vector<std::string> NamesOn(const std::map<std::string, Kind>& shelf) {
  std::vector<std::string> names;
  names.reserve(shelf.size());
  for (const auto& [key, entry] : shelf) names.push_back(entry.name);
  return names;
}

// With the default of 0 the key is required, since a missing one is rejected too. A caller that
// passes a positive default makes it optional.
float Positive(const Fields& fields, std::string_view key, float otherwise = 0) {
  const float value = fields.Get(key, otherwise);
  if (value <= 0) fields.Reject(fmt::format("a positive \"{}\"", key));
  return value;
}

// All of a sprite but its texture.
Sprite ReadPlacing(const std::string& name, const Fields& fields) {
  // The part after the last slash: "Theme/PopUp" gives "PopUp". Without a slash rfind gives npos,
  // and npos + 1 wraps to 0, so the whole name stays.
  Sprite sprite{.name = name.substr(name.rfind('/') + 1)};
  fields.Read("pivot", sprite.pivot);
  sprite.pixelsPerUnit = Positive(fields, "pixelsPerUnit", sprite.pixelsPerUnit);
  if (const auto slice = fields.Find("slice")) {
    const auto edges = slice->As<std::vector<float>>();
    // The size is tested first because the minimum of an empty list is undefined.
    if (edges.size() != 4 || std::ranges::min(edges) < 0) slice->Reject("[left, top, right, bottom]");
    sprite.slice = {edges[0], edges[1], edges[2], edges[3]};
  }
  return sprite;
}

}  // namespace

// Values are copied out of the JSON, which goes when the constructor ends, so no entry may keep a
// Fields or a pointer into it. One faulty entry throws and the whole pack is refused.
Pack::Pack(FileReader read) : read_(std::move(read)) {
  const auto text = read_(kIndexFile);
  if (!text) throw Failure(fmt::format("there is no {}", kIndexFile));
  const auto json = ParsePackJson(*text);
  const Fields index(*json);
  for (const auto& [name, fields] : index.Members("images")) {
    ImageEntry& image = Shelve(images_, name, fields);
    image.size = {Positive(fields, "width"), Positive(fields, "height")};
    image.sprite = ReadPlacing(name, fields);
  }
  for (const auto& [name, fields] : index.Members("clips")) {
    Shelve(clips_, name, fields).seconds = Positive(fields, "seconds");
  }
  for (const auto& [name, fields] : index.Members("texts")) Shelve(texts_, name, fields);
  for (const auto& [name, fields] : index.Members("templates")) Shelve(templates_, name, fields);
}

// The pointers lead into the shelves, so they are good only as long as the pack. Files and
// AssetNames both go through here and so list the entries in the same order.
std::vector<const Pack::Entry*> Pack::Entries() const {
  std::vector<const Entry*> entries;
  for (const auto& [key, entry] : templates_) entries.push_back(&entry);
  for (const auto& [key, entry] : images_) entries.push_back(&entry);
  for (const auto& [key, entry] : clips_) entries.push_back(&entry);
  for (const auto& [key, entry] : texts_) entries.push_back(&entry);
  return entries;
}

std::vector<std::string> Pack::Files() const {
  std::vector<std::string> files;
  for (const Entry* entry : Entries()) files.push_back(entry->file);
  return files;
}

std::vector<std::string> Pack::AssetNames() const {
  std::vector<std::string> names;
  for (const Entry* entry : Entries()) names.push_back(entry->name);
  return names;
}

std::vector<std::string> Pack::ImageNames() const { return NamesOn(images_); }

std::vector<std::string> Pack::TemplateNames() const { return NamesOn(templates_); }

std::optional<std::string> Pack::Read(const Entry& entry) const {
  auto bytes = read_(entry.file);
  if (!bytes) Log::Error("The file of \"{}\" cannot be read", entry.name);
  return bytes;
}

// A file that cannot be read leaves the entry without a usable texture, so the next call tries
// again and logs again.
Sprite Pack::FindSprite(std::string_view name) {
  ImageEntry* image = Find(images_, name);
  if (!image) return {};
  // Whoever held it last may have cleared the texture.
  if (!image->sprite || !image->sprite.texture->IsFilled()) {
    auto bytes = Read(*image);
    if (!bytes) return {};
    // Only the texture is replaced; pivot, scale and slice stay as the index gave them. Sprites
    // handed out from now on share this texture, which is what UnloadUnused counts.
    image->sprite.texture = std::make_shared<Texture>(image->size, Platform().images.FromFile(std::move(*bytes)));
  }
  return image->sprite;
}

std::shared_ptr<const AudioClip> Pack::FindClip(std::string_view name) {
  ClipEntry* entry = Find(clips_, name);
  if (!entry) return nullptr;
  if (!entry->clip) {
    auto bytes = Read(*entry);
    if (!bytes) return nullptr;
    const std::string ownName = entry->name.substr(entry->name.rfind('/') + 1);
    entry->clip = std::make_shared<const AudioClip>(ownName, entry->seconds, std::move(*bytes));
  }
  return entry->clip;
}

// Texts are not kept: each call reads the file anew.
std::optional<std::string> Pack::FindText(std::string_view name) {
  const Entry* entry = Find(texts_, name);
  return entry ? Read(*entry) : std::nullopt;
}

Pack::TemplateEntry* Pack::Parsed(std::string_view name) {
  TemplateEntry* entry = Find(templates_, name);
  // Marked before parsing, so a damaged template is neither tried nor logged again. If the trial
  // copy asks for this same template, it finds no blueprint yet and gets nothing, which ends the
  // recursion.
  if (entry && !std::exchange(entry->isParsed, true)) entry->blueprint = Parse(*entry);
  return entry && entry->blueprint ? entry : nullptr;
}

Template<> Pack::FindTemplate(std::string_view name) {
  const TemplateEntry* entry = Parsed(name);
  if (!entry) return {};
  // The template holds both the pack and the blueprint, so it still builds after others have let
  // go of the pack. shared_from_this throws unless a shared_ptr owns the pack.
  return [pack = shared_from_this(), blueprint = entry->blueprint](SceneObject& parent) {
    blueprint->Build(parent, *pack);
  };
}

// Found as a copy's fields find them: in the pack, then among the built-in ones.
std::vector<Sprite> Pack::PicturesOf(std::string_view templateName) {
  const TemplateEntry* entry = Parsed(templateName);
  if (!entry) return {};
  std::vector<Sprite> pictures;
  for (const std::string& name : entry->pictures) {
    Sprite sprite = FindSprite(name);
    if (!sprite) sprite = Resources::FindSprite(name);
    if (sprite) pictures.push_back(std::move(sprite));
  }
  return pictures;
}

// A trial copy finds the faults in the components' fields, so that a template that is handed out always builds. It
// also tells which pictures the copies show.
std::shared_ptr<const Blueprint> Pack::Parse(TemplateEntry& entry) {
  const auto text = Read(entry);
  if (!text) return nullptr;
  try {
    auto blueprint = std::make_shared<const Blueprint>(entry.name.substr(entry.name.rfind('/') + 1), *text);
    // Must exist before Check runs, since fields note picture names only in a PictureNames that is
    // alive on their thread.
    const PictureNames noted;
    blueprint->Check(*this);
    entry.pictures = noted.Names();
    return blueprint;
  } catch (const std::exception& error) {
    // Later JSON could land on such an address and be given the wrong animation. Those of other
    // templates go too, but are read again when asked for, and holders keep theirs.
    animations_.clear();  // Some are known by addresses in the JSON that has just gone.
    Log::Error("The template \"{}\" is damaged: {}", entry.name, error.what());
    return nullptr;
  }
}

std::shared_ptr<const Animation> Pack::AnimationOf(const Json& json) {
  // If reading throws, an empty slot stays behind and the next call for this value reads again.
  // The key does not keep the JSON alive.
  auto& animation = animations_[&json];
  if (!animation) animation = std::make_shared<const Animation>(ReadAnimation(Fields(json)));
  return animation;
}

void Pack::UnloadUnused() {
  for (auto& [key, image] : images_) {
    // A count of 1 means that only the entry holds the texture; an entry without one counts 0 and
    // is passed over. FindSprite loads it again when needed.
    if (image.sprite.texture.use_count() == 1) image.sprite.texture.reset();
  }
  for (auto& [key, entry] : clips_) {
    if (entry.clip.use_count() == 1) entry.clip.reset();
  }
}

}  // namespace engine
