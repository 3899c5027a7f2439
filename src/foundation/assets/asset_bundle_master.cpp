/*
 * Holds the latest asset master and finds entries in it by id or by name. Init replaces the whole
 * list, and both lookups go through FindEntry, which scans it from the front.
 */
#include "foundation/assets/asset_bundle_master.h"

#include <algorithm>

#include "engine/base/run_state.h"
#include "foundation/records/record_table.h"

VEXA_RECORD(Response::AssetBundleInfo, asset_id, asset, version, type)
VEXA_DERIVED_RECORD(Response::AssetBundleMaster, NetworkData::WebAPIResult, result, serial)
VEXA_RECORD(Response::AssetBundleCapacity::AssetFileInfo, file_size)
VEXA_DERIVED_RECORD(Response::AssetBundleCapacity, NetworkData::WebAPIResult, asset_file_info)

namespace Response {
namespace {

engine::RunState<Records<AssetBundleInfo>> current;

template <class Test>
Shared<AssetBundleInfo> FindEntry(Test matches) {
  // An absent list counts as empty, so a lookup before the first Init returns null.
  const auto& entries = current->OrEmpty();
  const auto found = std::ranges::find_if(entries, [&](const auto& entry) { return matches(*entry); });
  return found == entries.end() ? nullptr : *found;
}

}  // namespace

const Records<AssetBundleInfo>& AssetBundleMaster::master() { return *current; }

void AssetBundleMaster::Init(const Records<AssetBundleInfo>& entries) {
  auto present = entries.OrEmpty();
  // Null entries are dropped here because FindEntry and the download loop dereference each entry
  // unchecked. Even an absent input leaves a list that is present but empty.
  std::erase(present, Shared<AssetBundleInfo>());
  *current = std::move(present);
}

Shared<AssetBundleInfo> AssetBundleMaster::GetAssetBundleById(int id) {
  return FindEntry([id](const AssetBundleInfo& entry) { return entry.asset_id == id; });
}

Shared<AssetBundleInfo> AssetBundleMaster::GetAssetBundleByName(std::string_view name) {
  // Otherwise an empty name would match an entry whose own name was left empty.
  if (name.empty()) return nullptr;
  return FindEntry([name](const AssetBundleInfo& entry) { return entry.asset == name; });
}

}  // namespace Response
