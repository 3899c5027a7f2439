#pragma once

#include <optional>
#include <string_view>

#include "foundation/core/point_manager.h"

// The server writes its times as local wall-clock dates. They are read, and compared, as wall-clock times: no zone
// is applied, so the difference between two of them is right wherever the device is.
namespace bars {

using WallTime = Norvet::Common::PointManager::ServerTime;

// "2026-04-01 09:30:00", with "/" or "-" between the date's parts, a space or "T" before the time, seconds optional,
// a fraction of a second allowed; or a date alone. Anything else is none.
std::optional<WallTime> ParseDateTime(std::string_view text);

// The device's clock as local wall-clock time.
WallTime LocalNow();

}  // namespace bars
