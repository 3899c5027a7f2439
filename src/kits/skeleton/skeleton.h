#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/visual.h"
#include "kits/skeleton/pixels.h"

// A cut-out figure: named slots, each of which shows one exchangeable picture.
namespace skeleton {

// A rectangle of an atlas page in pixels, with y counted from the top.
struct AtlasRegion {
  std::string name;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// One picture that holds all the pieces of a figure.
struct Atlas {
  std::shared_ptr<engine::Texture> page;
  std::shared_ptr<const Pixels> pagePixels;  // Where the page may be copied and dressed anew; none for a fixed one.
  std::vector<AtlasRegion> regions;

  // Null for an unknown name.
  const AtlasRegion* FindRegion(std::string_view name) const;
};

// A picture as it hangs on a slot: by its sprite's pivot, turned by `rotation` degrees.
struct RegionAttachment {
  std::string name;
  engine::Sprite sprite;
  float rotation = 0;
  engine::Blend blend = engine::Blend::Normal;
};

// Makes attachments of sprites.
struct SpriteAttachmentLoader {
  engine::Sprite sprite;
  float rotation = 0;
  engine::Blend blend = engine::Blend::Normal;

  std::shared_ptr<RegionAttachment> NewRegionAttachment() const;
};

// A place on the figure.
struct Slot {
  std::string name;
  engine::Vec2 position{0};
  std::shared_ptr<RegionAttachment> attachment;  // None shows nothing.
};

// The slots of a figure, back to front.
struct Skeleton {
  std::vector<Slot> slots;
  float alpha = 1;

  // Throws for an unknown name.
  Slot& FindSlot(std::string_view name);
};

// Shows a skeleton on its object's x-y plane.
class SkeletonRenderer : public engine::Visual {
 public:
  std::shared_ptr<Skeleton> skeleton = std::make_shared<Skeleton>();
  std::vector<Atlas> atlases;

  void Paint(engine::Brush& brush) const override;
};

}  // namespace skeleton
