#include "foundation/core/utility.h"

#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/runtime.h"
#include "platform/device.h"

namespace Norvet::Common::Utility {

bool IsFloatEqual(float a, float b) { return a == b || std::abs(a - b) <= std::numeric_limits<float>::denorm_min(); }

std::map<std::string, std::string> GetDeviceInfoToDictionary() {
  const platform::Device& device = engine::Platform().device;
  const glm::ivec2 screen(engine::ScreenSize());
  return {{"device_model", device.Model()},
          {"device_os", device.OperatingSystem()},
          {"device_width", std::to_string(screen.x)},
          {"device_height", std::to_string(screen.y)}};
}

Bytes ConvertByte(int value) {
  const auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof value>>(value);
  return {bytes.begin(), bytes.end()};
}

Bytes ConvertByte(float value) { return ConvertByte(std::bit_cast<int>(value)); }

}  // namespace Norvet::Common::Utility
