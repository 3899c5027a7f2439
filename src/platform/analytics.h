/*
 * Holds an event for the analytics service as plain data that compares member by member, with
 * revenue that may be absent altogether, and the interface through which it is sent.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct Revenue {
  double amount = 0;
  std::string currency;

  bool operator==(const Revenue&) const = default;
};

struct AnalyticsEvent {
  std::string token;
  std::optional<Revenue> revenue;
  std::string receipt;
  std::vector<std::pair<std::string, std::string>> callbackParameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// The analytics service.
class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Send(AnalyticsEvent event) = 0;
};

}  // namespace platform
