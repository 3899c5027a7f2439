/*
 * Finds slots and atlas regions by name, and paints a figure as one textured quad for each slot
 * with a filled picture, in list order. Both lookups give the first match, as a pointer or
 * reference into the vector, which must not be kept once the vector may have reallocated.
 */
#include "kits/skeleton/skeleton.h"

#include <algorithm>

#include "engine/base/error.h"

namespace skeleton {

using namespace engine;

const AtlasRegion* Atlas::FindRegion(std::string_view name) const {
  const auto found = std::ranges::find(regions, name, &AtlasRegion::name);
  return found == regions.end() ? nullptr : &*found;
}

std::shared_ptr<RegionAttachment> SpriteAttachmentLoader::NewRegionAttachment() const {
  return std::make_shared<RegionAttachment>(RegionAttachment{sprite.name, sprite, rotation, blend});
}

Slot& Skeleton::FindSlot(std::string_view name) {
  const auto found = std::ranges::find(slots, name, &Slot::name);
  if (found == slots.end()) throw Failure("The skeleton has no slot \"" + std::string(name) + "\"");
  return *found;
}

void SkeletonRenderer::Paint(Brush& brush) const {
  const Color tint = color.WithAlpha(color.a * skeleton->alpha);
  for (const Slot& slot : skeleton->slots) {
    if (!slot.attachment) continue;
    const Sprite& sprite = slot.attachment->sprite;
    if (!sprite || !sprite.texture->IsFilled()) continue;
    const Vec2 size = sprite.Size() / sprite.pixelsPerUnit;
    const Quat turn = Euler({0, 0, slot.attachment->rotation});
    // Takes x and y as fractions of the sprite. The pivot is subtracted before turning, so the
    // picture turns about it and the pivot lands on the slot's position.
    const auto corner = [&](float x, float y) {
      return Vec3(slot.position, 0) + turn * Vec3((Vec2(x, y) - sprite.pivot) * size, 0);
    };
    brush.Draw({corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, sprite.texture->Picture(), sprite.part, tint,
               slot.attachment->blend);
  }
}

}  // namespace skeleton
