/*
 * Packs the given bitmaps into square atlases on the processor and reports the time for each.
 * Packing copies the pixels, makes the textures and keeps the placements of the first atlas;
 * ChangeAtach then points the images at parts of that atlas, so it has to come second. Placements
 * are found by index, which is why Pack returns one for each texture, even for one that it leaves
 * out.
 */
#include "debug/samples/test_atach.h"

#include <chrono>

#include "engine/assets/resources.h"
#include "engine/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

// The pixels of the picture, copied into the atlas with their top-left corner at (x, y) from the atlas's top.
void Blit(const platform::Bitmap& picture, platform::Bitmap& atlas, int x, int y) {
  for (int row = 0; row < picture.height; ++row) {
    // Four bytes a pixel, with rows stored without padding in both bitmaps.
    const auto from = picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * picture.width * 4;
    std::copy(from, from + picture.width * 4,
              atlas.rgba.begin() + (static_cast<std::ptrdiff_t>(y + row) * atlas.width + x) * 4);
  }
}

constexpr std::string_view kFormat = "RGBA32";  // The desktop has none of the phones' compressed formats.

}  // namespace

std::vector<Rect> TestAtach::Pack(platform::Bitmap& atlas) const {
  std::vector<Rect> placed;
  int x = kPadding;
  int y = kPadding;
  int shelf = 0;
  for (const platform::Bitmap& picture : texs) {
    // The row is full: go down by the tallest picture in it plus the padding, and start again at
    // the left.
    if (x + picture.width + kPadding > kAtlasSide) {
      x = kPadding;
      y += shelf + kPadding;
      shelf = 0;
    }
    // Tested after the change of shelf, so a picture is given up only if it is too wide for any
    // row or the rows have reached the bottom. The widest that fits is 2048 - 2 * 2 = 2044.
    if (picture.width + 2 * kPadding > kAtlasSide || y + picture.height + kPadding > kAtlasSide) {
      Log::Warning("A texture of {} x {} does not fit into the atlas", picture.width, picture.height);
      // An empty rectangle holds the place, so that later entries keep the index of their texture.
      placed.push_back({});
      continue;
    }
    Blit(picture, atlas, x, y);
    const float side = kAtlasSide;
    // Rows count down from the top but the rectangle counts up, so its y is the picture's bottom
    // edge. A picture 256 high at y = 2 gets 1 - 258 / 2048, about 0.874.
    placed.push_back({x / side, 1 - (y + picture.height) / side, picture.width / side, picture.height / side});
    x += picture.width + kPadding;
    shelf = std::max(shelf, picture.height);
  }
  return placed;
}

void TestAtach::Packing() {
  using Clock = std::chrono::steady_clock;
  atlases.clear();
  const auto started = Clock::now();
  for (int i = 0; i < packing_num; ++i) {
    const auto atlasStarted = Clock::now();
    platform::Bitmap atlas{kAtlasSide, kAtlasSide, std::vector<std::uint8_t>(std::size_t{kAtlasSide} * kAtlasSide * 4)};
    std::vector<Rect> placed = Pack(atlas);
    // Each round packs the same textures in the same order and places them alike, so the first
    // result serves.
    if (i == 0) rects = std::move(placed);
    for (std::size_t j = 0; j < texs.size(); ++j) Log::Info("sprite {} format is {}", j, kFormat);
    atlases.push_back(std::make_shared<Texture>(Vec2(kAtlasSide), Platform().images.FromBitmap(std::move(atlas))));
    Log::Info("atlas {} format is {}", i, kFormat);
    const std::chrono::duration<double> spent = Clock::now() - atlasStarted;
    timeText->SetText(fmt::format("{}\n Atlas {} Packin Time : {}", timeText->GetText(), i, spent.count()));
  }
  const std::chrono::duration<double> total = Clock::now() - started;
  timeText->SetText(fmt::format("{}\n All Packin Time : {}", timeText->GetText(), total.count()));
}

void TestAtach::ChangeAtach() {
  if (atlases.empty()) return Log::Error("Please Packing");
  for (std::size_t i = 0; i < img.size() && i < rects.size(); ++i) {
    // The images all share the one texture and differ only in the part that they show.
    img[i]->sprite = {.texture = atlases.front(), .part = rects[i], .pivot = kPivot};
  }
}

Sprite TestAtach::Load(std::string_view resourceFile, std::string_view spriteName) {
  for (const Sprite& sprite : Resources::FindSprites(resourceFile)) {
    if (sprite.name == spriteName) return sprite;
  }
  return {};
}
