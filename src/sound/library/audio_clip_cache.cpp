/*
 * Finds clips by path and name, first among the built-in resources and then in the bundles, and
 * keeps the latest in a short list. LoadAndRegist searches that list before it loads, and Add
 * keeps it in order of use, oldest at the front, with no full name twice and none empty.
 */
#include "sound/library/audio_clip_cache.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "foundation/assets/asset_bundle_master.h"
#include "foundation/assets/asset_bundle_pool.h"

namespace Norvet::Sound {

std::string Utility::MakeFullname(std::string_view path, std::string_view name) {
  if (name.empty()) return {};
  const bool needsSlash = !path.empty() && !path.ends_with('/') && !name.starts_with('/');
  return fmt::format("{}{}{}", path, needsSlash ? "/" : "", name);
}

Clip Utility::LoadClip(std::string_view path, std::string_view name) {
  if (Clip builtIn = Resources::FindClip(MakeFullname(path, name))) return builtIn;
  // The bundle is looked up by name alone; the path counts only for built-in clips.
  const auto bundle = AssetBundlePool::Instance()->GetAssetBundleByName(ToLower(name));
  return bundle ? bundle->FindClip(name) : nullptr;
}

namespace AudioClipCache {
namespace {

RunState<std::vector<Info>> cacheList;

auto FindInfo(const std::string& fullName) { return std::ranges::find(*cacheList, fullName, &Info::name); }

bool AwaitsDownload(std::string_view name) {
  const auto entry = Response::AssetBundleMaster::GetAssetBundleByName(ToLower(name));
  return entry && !AssetBundlePool::Instance()->HasAssetBundle(entry->asset_id);
}

}  // namespace

Clip LoadAndRegist(std::string_view path, std::string_view name) {
  Clip clip = SearchClip(path, name);
  if (!clip) clip = Utility::LoadClip(path, name);
  if (clip) {
    // Runs on a hit too, since SearchClip leaves the order alone and Add is what marks the clip as
    // used.
    Add(path, name, clip);
  } else if (!AwaitsDownload(name)) {
    Log::Error("ERROR:AudioClipCache:Regist:Not found data. path={} name={}", path, name);
  }
  return clip;
}

Clip SearchClip(std::string_view path, std::string_view name) {
  const auto info = FindInfo(Utility::MakeFullname(path, name));
  return info == cacheList->end() ? nullptr : info->clip;
}

void Add(std::string_view path, std::string_view name, Clip clip) {
  std::string fullName = Utility::MakeFullname(path, name);
  if (fullName.empty()) return;
  if (const auto known = FindInfo(fullName); known != cacheList->end()) {
    // Moves the entry to the back and keeps the rest in order: using A in A, B, C gives B, C, A.
    std::rotate(known, known + 1, cacheList->end());
    return;
  }
  // The eleventh clip pushes out the front one. Whoever still holds that clip keeps it alive, as
  // it is shared.
  if (cacheList->size() == LIMIT_COUNT) cacheList->erase(cacheList->begin());
  cacheList->push_back({std::move(fullName), std::move(clip)});
}

void Remove(std::string_view path, std::string_view name) {
  if (const auto info = FindInfo(Utility::MakeFullname(path, name)); info != cacheList->end()) cacheList->erase(info);
}

void AllClear() { cacheList->clear(); }

const std::vector<Info>& GetList() { return *cacheList; }

}  // namespace AudioClipCache
}  // namespace Norvet::Sound
