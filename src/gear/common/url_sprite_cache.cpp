/*
 * Keeps up to eight pictures in a map, with a parallel list of their entry times. SetSprite
 * changes both together, so they hold the same addresses; Fetch stores there what it had to get
 * from the image cache.
 */
#include "gear/common/url_sprite_cache.h"

#include <algorithm>
#include <ranges>

#include "engine/assets/resources.h"
#include "foundation/assets/image_cache.h"

Sprite UrlSpriteCache::GetSprite(const std::string& url) const {
  const auto held = spriteStorage_.find(url);
  return held == spriteStorage_.end() ? Sprite() : held->second;
}

void UrlSpriteCache::SetSprite(const std::string& url, Sprite sprite) {
  if (HasSprite(url)) return;
  const bool wasFull = spriteStorage_.size() >= kCapacity;
  if (wasFull) {
    const auto newest = Newest();
    // The map entry goes first, because erasing from cacheTime_ ends the life of newest.
    spriteStorage_.erase(newest->url);
    cacheTime_.erase(newest);
  }
  spriteStorage_.emplace(url, std::move(sprite));
  cacheTime_.push_back({url, static_cast<float>(Time::Now())});
  if (wasFull) Resources::UnloadUnused();
}

std::vector<CacheTime>::iterator UrlSpriteCache::Newest() {
  if (tie_ == Tie::firstAdded) return std::ranges::max_element(cacheTime_, {}, &CacheTime::uniTime);
  // max_element returns the first of equal maxima, so the reversed search finds the last added.
  // base() points one past it, hence prev.
  const auto lastOfNewest = std::ranges::max_element(cacheTime_ | std::views::reverse, {}, &CacheTime::uniTime);
  return std::prev(lastOfNewest.base());
}

Sprite UrlSpriteCache::Fetch(const std::string& url, bool isCard) {
  if (url.empty() || HasSprite(url)) return GetSprite(url);
  const Sprite sprite = gear::FetchItemPicture(url, isCard);
  SetSprite(url, sprite);
  return sprite;
}

Sprite gear::FetchItemPicture(const std::string& url, bool isCard) {
  using enum ImageCache::ImageType;
  return url.empty() ? Sprite() : ImageCache::Instance()->FetchAvatarImage(isCard ? card : button, url);
}
