/*
 * Picks a digit's sprite, clamped: with ten sprites, 12 shows the last.
 */
#include "battle/presentation/sprite_number.h"

#include "engine/ui/image.h"

void SpriteNumber::OnWake() { image = Object().GetOrAdd<Image>(); }

void SpriteNumber::SetNumber(int num) {
  image->sprite = sprites.at(Clamp(num, 0, static_cast<int>(sprites.size()) - 1));
}
