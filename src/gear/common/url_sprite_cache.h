#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/prelude.h"

// When a picture entered the cache.
struct CacheTime {
  std::string url;
  float uniTime = 0;
};

// A few list pictures by address. When it is full, a new picture takes the place of the newest.
class UrlSpriteCache {
 public:
  static constexpr std::size_t kCapacity = 8;

  // Which of the pictures that came in the same frame, the newest, makes way. The shops and the equipment let the
  // first of them go; the generals' list lets the last one go, so that one list fill keeps its first seven.
  enum class Tie { firstAdded, lastAdded };

  explicit UrlSpriteCache(Tie tie = Tie::firstAdded) : tie_(tie) {}

  bool HasSprite(const std::string& url) const { return spriteStorage_.contains(url); }
  Sprite GetSprite(const std::string& url) const;
  void SetSprite(const std::string& url, Sprite sprite);

  // The held picture, or else one from the image cache, which is then held. No address is no sprite.
  Sprite Fetch(const std::string& url, bool isCard);

 private:
  std::vector<CacheTime>::iterator Newest();

  Tie tie_;
  std::map<std::string, Sprite> spriteStorage_;
  std::vector<CacheTime> cacheTime_;
};

namespace gear {
// A part's or a card's list picture, from the image cache. No address is no sprite.
Sprite FetchItemPicture(const std::string& url, bool isCard);
}  // namespace gear
