#include "shell/bars/date_time.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/runtime.h"
#include "platform/device.h"

namespace bars {
namespace {

using namespace std::chrono;

// Reads exactly `digits` digits, or fails.
struct Reader {
  std::string_view text;
  std::size_t at = 0;

  bool Number(int digits, int& value) {
    if (at + digits > text.size()) return false;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, begin + digits, value);
    if (error != std::errc{} || end != begin + digits) return false;
    at += digits;
    return true;
  }
  bool Either(char a, char b) {
    if (at >= text.size() || (text[at] != a && text[at] != b)) return false;
    ++at;
    return true;
  }
  bool Done() const { return at == text.size(); }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<WallTime> ParseDateTime(std::string_view text) {
  Reader in{text};
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!in.Number(4, year) || !in.Either('-', '/') || !in.Number(2, month) || !in.Either('-', '/') ||
      !in.Number(2, day)) {
    return std::nullopt;
  }
  double fraction = 0;
  if (!in.Done()) {
    if (!in.Either(' ', 'T') || !in.Number(2, hour) || !in.Either(':', ':') || !in.Number(2, minute)) {
      return std::nullopt;
    }
    if (!in.Done() && (!in.Either(':', ':') || !in.Number(2, second))) return std::nullopt;
    if (!in.Done() && in.Either('.', '.')) {
      double scale = 0.1;
      while (!in.Done() && IsDigit(text[in.at])) {
        fraction += (text[in.at++] - '0') * scale;
        scale /= 10;
      }
    }
    if (!in.Done()) return std::nullopt;
  }
  const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  if (!date.ok() || hour > 23 || minute > 59 || second > 60) return std::nullopt;
  const auto wall = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
  return WallTime(wall) + duration<double>(fraction);
}

WallTime LocalNow() {
  const auto now = Platform().device.Now();
  const std::time_t moment = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&moment, &local);
  return WallTime(now) + duration<double>(static_cast<double>(local.tm_gmtoff));
}

}  // namespace bars
