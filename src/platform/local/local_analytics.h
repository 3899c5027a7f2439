#pragma once

#include <deque>

#include "platform/analytics.h"

namespace platform {

// Stands in for an analytics service: it remembers the latest events, and nothing leaves the process.
class LocalAnalytics final : public Analytics {
 public:
  void Send(AnalyticsEvent event) override {
    if (sent_.size() == kRemembered) sent_.pop_front();
    sent_.push_back(std::move(event));
  }

  const std::deque<AnalyticsEvent>& Sent() const { return sent_; }

 private:
  static constexpr std::size_t kRemembered = 256;

  std::deque<AnalyticsEvent> sent_;
};

}  // namespace platform
