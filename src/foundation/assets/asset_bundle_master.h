#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/web_api_result.h"

namespace Response {

// One downloadable bundle.
struct AssetBundleInfo {
  int asset_id = 0;
  std::string asset;  // Its name.
  int version = 0;
  std::string type;
};

// The server's list of every bundle. The latest one is kept for the whole run.
struct AssetBundleMaster : NetworkData::WebAPIResult {
  Records<AssetBundleInfo> result;
  static inline std::string serial;

  // Absent until the first list arrives.
  static const Records<AssetBundleInfo>& master();
  static void Init(const Records<AssetBundleInfo>& entries);

  // The first entry that matches exactly, if any.
  static Shared<AssetBundleInfo> GetAssetBundleById(int id);
  static Shared<AssetBundleInfo> GetAssetBundleByName(std::string_view name);
};

// How large some bundles are together.
struct AssetBundleCapacity : NetworkData::WebAPIResult {
  struct AssetFileInfo {
    float file_size = 0;  // In bytes.
  };
  Shared<AssetFileInfo> asset_file_info;
};

}  // namespace Response
