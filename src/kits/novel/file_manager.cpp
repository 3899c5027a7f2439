/*
 * Fetches a chapter's text and pictures, from the web when the address parses as a URL and from
 * built-in resources otherwise. LoadText leaves its result in `text_`, and LoadPictures fills
 * `pictures_`, which Picture only looks up.
 */
#include "kits/novel/file_manager.h"

#include "engine/assets/resources.h"
#include "engine/net/url.h"
#include "engine/sequence/fetch.h"
#include "engine/text/strings.h"

namespace Novik {
namespace {

bool IsUrl(const std::string& address) { return Url::Parse(address).has_value(); }

Sprite SpriteOf(const platform::HttpResponse& reply) {
  // A failed transfer and a body that does not decode both end as an empty sprite.
  auto bitmap = reply.error.empty() ? Platform().images.Decode(reply.body) : std::nullopt;
  if (!bitmap) return {};
  auto texture = std::make_shared<Texture>(Vec2(0));
  texture->Fill(std::move(*bitmap));
  return {.texture = std::move(texture)};
}

}  // namespace

void FileManager::LoadInitFileList(int version) {
  // Pictures are kept by name without their version, so a change from 0 to 3 must drop them, while
  // a second 3 keeps them.
  if (std::exchange(version_, version) != version) pictures_.clear();
}

// So that no cache on the way answers with an older version's file.
std::string FileManager::Versioned(const std::string& url) const {
  // With version 3, "a.txt" becomes "a.txt?v=3" and "a?id=1" becomes "a?id=1&v=3".
  return fmt::format("{}{}v={}", url, Contains(url, "?") ? '&' : '?', version_);
}

Sequence FileManager::LoadText(std::string address) {
  // A failed load must not leave the former chapter's text behind.
  text_.reset();
  if (!IsUrl(address)) {
    text_ = Resources::FindText(address);
    co_return;
  }
  auto reply = co_await Fetch({.url = Versioned(address)});
  if (reply.error.empty()) text_ = std::move(reply.body);
}

Sequence FileManager::LoadPictures(std::string folder, std::set<std::string> names) {
  std::map<std::string, std::unique_ptr<platform::HttpTransfer>> transfers;
  for (const std::string& name : names) {
    // A picture that failed before is still empty here, so it is tried again.
    if (name.empty() || Picture(name)) continue;
    if (IsUrl(folder)) {
      transfers[name] = Platform().http.Send({.url = Versioned(fmt::format("{}/{}.png", folder, PercentEncode(name)))});
    } else {
      pictures_[name] = Resources::LoadSprite(fmt::format("{}/{}", folder, name));
    }
  }
  // The transfers are all under way by now, so waiting for them in turn takes about as long as the
  // slowest.
  for (const auto& [name, transfer] : transfers) {
    co_await Until([&] { return transfer->IsDone(); });
    pictures_[name] = SpriteOf(transfer->Response());
    if (!pictures_[name]) Log::Warning("The chapter's picture \"{}\" cannot be loaded", name);
  }
}

Sprite FileManager::Picture(const std::string& name) const {
  const auto found = pictures_.find(name);
  return found == pictures_.end() ? Sprite() : found->second;
}

}  // namespace Novik
