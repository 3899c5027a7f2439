#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/json.h"
#include "engine/scene/template.h"

namespace engine {

class AudioClip;
class Blueprint;
struct Animation;

// The pictures, clips, texts and templates that an "index.json" names, each made when it is first asked for. It is what
// bundles and the built-in resources have in common. Names are matched without regard to case.
class Pack : public std::enable_shared_from_this<Pack> {
 public:
  // Gives nothing for a file that is not there.
  using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

  Pack() = default;
  // Throws when the index is missing or damaged.
  explicit Pack(FileReader read);

  std::vector<std::string> Files() const;
  std::vector<std::string> AssetNames() const;
  std::vector<std::string> ImageNames() const;
  std::vector<std::string> TemplateNames() const;

  Sprite FindSprite(std::string_view name);
  std::shared_ptr<const AudioClip> FindClip(std::string_view name);
  std::optional<std::string> FindText(std::string_view name);
  // A damaged template is logged, once, and counts as unknown.
  Template<> FindTemplate(std::string_view name);
  // The pictures that copies of the template show as they are built, its own or built in; none for an unknown or
  // damaged one. A picture that the game gives a copy later is not among them.
  std::vector<Sprite> PicturesOf(std::string_view templateName);
  // For a piece of one of its templates.
  std::shared_ptr<const Animation> AnimationOf(const Json& json);

  void UnloadUnused();

 private:
  struct Entry {
    std::string name;
    std::string file;
  };
  struct ImageEntry : Entry {
    Vec2 size{0};
    Sprite sprite;
  };
  struct ClipEntry : Entry {
    float seconds = 0;
    std::shared_ptr<const AudioClip> clip;
  };
  struct TemplateEntry : Entry {
    bool isParsed = false;
    std::shared_ptr<const Blueprint> blueprint;
    std::vector<std::string> pictures;  // Named by its copies' fields.
  };
  template <class Kind>
  using Shelf = std::map<std::string, Kind>;

  std::vector<const Entry*> Entries() const;
  std::optional<std::string> Read(const Entry& entry) const;
  TemplateEntry* Parsed(std::string_view name);
  std::shared_ptr<const Blueprint> Parse(TemplateEntry& entry);

  FileReader read_;
  Shelf<ImageEntry> images_;
  Shelf<ClipEntry> clips_;
  Shelf<Entry> texts_;
  Shelf<TemplateEntry> templates_;
  std::map<const Json*, std::shared_ptr<const Animation>> animations_;
};

}  // namespace engine
