/*
 * Swaps the pictures of a player's look without a gap while new ones download. Load numbers each
 * request, puts the old picture on the mask, hides the display and waits for the cache; Finish
 * then installs the new picture and clears the mask and the loading mark. Only a layer's latest
 * request may finish.
 */
#include "gear/common/avatar_display_controller.h"

#include "foundation/assets/image_cache.h"
#include "gear/common/widgets.h"

namespace {
constexpr Color kUnseen = colors::kWhite.WithAlpha(0);
}  // namespace

void AvatarDisplayController::Layer::Show() const {
  // Hide also makes the picture transparent, so the colour has to be restored here.
  display->color = colors::kWhite;
  gear::SetShown(true, display);
}

void AvatarDisplayController::Layer::Hide() const {
  display->color = kUnseen;
  gear::SetShown(false, display);
}

void AvatarDisplayController::Layer::ShowMask() const {
  mask->sprite = oldSprite;
  mask->color = colors::kWhite;
}

void AvatarDisplayController::Layer::HideMask() const { mask->color = kUnseen; }

void AvatarDisplayController::Layer::SetLoading(bool isLoading) const { gear::SetShown(isLoading, loading, cover); }

void AvatarDisplayController::OnWake() {
  for (const Layer* layer : {&avatar, &background, &frame}) layer->HideMask();
  Init();
}

void AvatarDisplayController::Init() {
  for (const Layer* layer : {&avatar, &background, &frame}) layer->Hide();
}

void AvatarDisplayController::ChangeFrame(const std::string& url) {
  if (!url.empty()) {
    Run(Load(&frame, url));
    return;
  }
  // Raising the number makes a frame still loading out of date, so it can't appear after the frame
  // was taken away.
  ++frame.latestRequest;
  Finish(frame, {});
}

void AvatarDisplayController::ShowFrame() {
  if (frame.display->sprite) frame.Show();
}

void AvatarDisplayController::UpdateAvatarFromSprite(Sprite sprite) { avatar.display->sprite = std::move(sprite); }

void AvatarDisplayController::UpdateBackgroundFromSprite(const Sprite& sprite) {
  background.display->sprite = background.mask->sprite = sprite;
}

// A failed download leaves the old look and the loading mark until a later one succeeds.
Sequence AvatarDisplayController::Load(Layer* layer, std::string url) {
  // If request 2 starts while 1 waits, isLatest turns false for 1, which leaves its loop and skips
  // Finish.
  const int request = ++layer->latestRequest;
  const auto isLatest = [layer, request] { return layer->latestRequest == request; };
  // The reset comes before the fetch, so it can't wipe out the callback's answer.
  layer->isLoaded = false;
  layer->SetLoading(true);
  if (layer->oldSprite) layer->ShowMask();
  layer->Hide();

  // A late callback of an older request adds false, which neither sets nor clears the flag.
  const auto onLoaded = [layer, isLatest] { layer->isLoaded |= isLatest(); };
  const Sprite sprite =
      ImageCache::Instance()->FetchAvatarImage(ImageCache::ImageType::background, url, Guarded(this, onLoaded));
  while (isLatest() && !layer->isLoaded) co_await NextFrame();
  if (isLatest()) Finish(*layer, sprite);
}

void AvatarDisplayController::Finish(Layer& layer, const Sprite& sprite) {
  // The new picture is also kept as the old one, for the mask to show during the next load.
  layer.display->sprite = layer.oldSprite = sprite;
  sprite ? layer.Show() : layer.Hide();
  layer.HideMask();
  layer.SetLoading(false);
}
