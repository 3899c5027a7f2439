#include "foundation/core/point_manager.h"

#include "engine/text/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/text.h"

namespace Norvet::Common {

void PointManager::Init(int pointNow, int maximum, ServerTime lastRecoveryTime, ServerTime requestTime) {
  point = pointNow;
  maxPoint = maximum;
  lastRecoveryTime_ = lastRecoveryTime;
  dtTime_ = requestTime;
  realStartTime_ = Time::RealNow();
  SetText();
  SetGauge();
}

void PointManager::UpdateRecovery() {
  const ServerTime::duration interval(recoveryInterval);
  if (point >= maxPoint || getDtTime() - lastRecoveryTime_ <= interval) return;
  point = static_cast<int>(std::min<std::int64_t>(std::int64_t{point} + recoveryPoint, maxPoint));
  lastRecoveryTime_ += interval;
  SetText();
  SetGauge();
}

void PointManager::SetText() const { pointText->SetText(fmt::format("{}/{}", point, maxPoint)); }

PointManager::ServerTime PointManager::getDtTime() const {
  return dtTime_ + ServerTime::duration(Time::RealNow() - realStartTime_);
}

void PointManager::SetText(const Ref<Text>& label, std::initializer_list<std::string_view> pieces) {
  label->SetText(Join(pieces, ""));
}

void PointManager::SetGauge(const Ref<Slider>& gauge, int value, int maximum) {
  gauge->SetValue(Fraction(static_cast<float>(value), static_cast<float>(maximum)));
}

}  // namespace Norvet::Common
