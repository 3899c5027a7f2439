/*
 * Hangs the collected sprites on their slots, emptying the list first so that a later call starts
 * afresh.
 */
#include "battle/presentation/multi_sprite_attacher.h"

#include "kits/skeleton/skeleton.h"

void MultiSpriteAttacher::SetAttach() {
  for (const auto& [slotName, sprite] : std::exchange(attach_pair, {})) {
    auto& slot = Object().Get<skeleton::SkeletonRenderer>()->skeleton->FindSlot(slotName);
    slot.attachment = skeleton::SpriteAttachmentLoader{sprite}.NewRegionAttachment();
  }
}
