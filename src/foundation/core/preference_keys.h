#pragma once

#include <string_view>

// The preferences that several classes share. Integers, unless it says otherwise.
namespace prefs {

inline constexpr std::string_view kDeviceId = "device_id";  // Text.
inline constexpr std::string_view kIsNewUser = "IsNewUser";
inline constexpr std::string_view kIsFirstPurchase = "isFirstPurchase";  // "True" or "False".
inline constexpr std::string_view kScenarioId = "scenario_id";           // The chapter that scene "Scenario" plays.
inline constexpr std::string_view kMute = "MUTE";                        // Only 1 mutes.
inline constexpr std::string_view kClearCache = "ClearCache";            // 1 asks the web view to forget its files.

inline constexpr std::string_view kServerBundleVersion = "serverBundleVersion";
inline constexpr std::string_view kClientBundleVersion = "clientBundleVersion";  // Of the last complete download.
inline constexpr std::string_view kBundleSaveError = "AssetBundleDownloadError";
inline constexpr int kNoBundleVersion = -1;

}  // namespace prefs
