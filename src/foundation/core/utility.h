#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Norvet::Common::Utility {

using Bytes = std::vector<std::uint8_t>;

// No further apart than the smallest positive float.
bool IsFloatEqual(float a, float b);

// The game always acts as on Android.
constexpr bool IsSmartPhone() { return true; }

// "device_model", "device_os", "device_width" and "device_height".
std::map<std::string, std::string> GetDeviceInfoToDictionary();

// Numbers in the device's byte order, text as UTF-8.
Bytes ConvertByte(int value);
Bytes ConvertByte(float value);
inline Bytes ConvertByte(std::string_view text) { return {text.begin(), text.end()}; }
inline Bytes ConvertByte(Bytes bytes) { return bytes; }

}  // namespace Norvet::Common::Utility
