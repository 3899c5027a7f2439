#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/scene/template.h"

namespace engine {

class AudioClip;
class Pack;

// A downloaded zip of pictures, clips and templates: data only, and not trusted. What has been taken from it lives on
// without it. Asset names are matched without regard to case; each lookup gives nothing for an unknown name.
class Bundle {
 public:
  // Null, with the reason in `error` if that is given, when the bytes are no whole bundle.
  static std::shared_ptr<Bundle> FromBytes(std::string bytes, std::string* error = nullptr);

  explicit Bundle(std::shared_ptr<Pack> pack) : pack_(std::move(pack)) {}

  std::vector<std::string> AssetNames() const;
  std::vector<std::string> TemplateNames() const;
  Sprite FindSprite(std::string_view name) const;
  std::shared_ptr<const AudioClip> FindClip(std::string_view name) const;
  Template<> FindTemplate(std::string_view name) const;
  // Those that copies of the template show as they are built.
  std::vector<Sprite> PicturesOf(std::string_view templateName) const;

 private:
  std::shared_ptr<Pack> pack_;
};

}  // namespace engine
