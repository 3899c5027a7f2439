#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "support/journey/driver.h"
#include "support/log_capture.h"

namespace journey {

// The fixture of a journey: a driver with a dev server and a data folder of its own. The test arranges the server, then
// calls Launch. Any error in the game's log that it has not allowed fails it.
class Journey : public testing::Test, public Driver {
 protected:
  // All the journeys of one process share a display.
  explicit Journey(platform::Desktop::Display display = platform::Desktop::Display::Offscreen);

  void WaitForLog(std::string_view piece);
  // Fails on any warning in the log but those that the game gives when all is well: for a journey without faults, so
  // that a missing picture, clip, template or bundle shows.
  void ExpectNoWarningsButRoutine() const;

  // After a failure it leaves a screenshot and the end of the log.
  void TearDown() override;

  support::LogCapture log;
};

}  // namespace journey
