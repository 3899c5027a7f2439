#include "foundation/core/random_pickers.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/base/random.h"
#include "engine/runtime.h"
#include "engine/text/numbers.h"
#include "platform/device.h"

namespace Norvet::Common {

int Random::GetInt(int num) { return num > 0 ? engine::Random::Range(0, num) : 0; }

float Random::GetFloat() { return engine::Random::Value(); }

void Random::SetAutoSeed() {
  using namespace std::chrono;
  const auto now = engine::Platform().device.Now();
  const std::time_t wholeSeconds = system_clock::to_time_t(now);
  const auto millisecond = floor<milliseconds>(now - floor<seconds>(now)).count();
  std::tm local{};
  localtime_r(&wholeSeconds, &local);
  const auto digits = fmt::format("{}{}{}{}", millisecond, local.tm_hour, local.tm_sec, local.tm_min);
  engine::Random::Seed(static_cast<std::uint32_t>(engine::ParseInt(digits)));
}

OnceChoiceRandom::OnceChoiceRandom(int startNo, int num)
    : startNo_(startNo), totalNum_(std::max(num, 0)), remainNum_(totalNum_), flagTbl_(totalNum_) {}

int OnceChoiceRandom::Choice() {
  if (totalNum_ == 0) return 0;
  std::vector<int> undrawn;
  for (int index = 0; index < totalNum_; ++index) {
    if (!flagTbl_[index]) undrawn.push_back(index);
  }
  const int drawn = undrawn.at(Random::GetInt(static_cast<int>(undrawn.size())));
  flagTbl_[drawn] = true;
  if (--remainNum_ == 0) {
    remainNum_ = totalNum_;
    ClearAllFlag();
  }
  return startNo_ + drawn;
}

void OnceChoiceRandom::ClearAllFlag() { flagTbl_.assign(totalNum_, false); }

}  // namespace Norvet::Common
