/*
 * Turns date texts and the device's clock into wall-clock times that can be compared directly.
 * ParseDateTime moves one Reader through the text, first for the date and then for the time if
 * anything is left. Each reading step advances only on success, and a failed step makes the whole
 * result none.
 */
#include "shell/bars/date_time.h"

#include <charconv>
#include <chrono>
#include <ctime>

#include "engine/runtime.h"
#include "platform/device.h"

namespace bars {
namespace {

using namespace std::chrono;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads exactly `digits` digits, or fails.
struct Reader {
  std::string_view text;
  std::size_t at = 0;

  bool Number(int digits, int& value) {
    if (at + digits > text.size()) return false;
    const char* begin = text.data() + at;
    // from_chars stops at the first character that does not fit, so the end is checked too: "4-"
    // read as two digits fails.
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
  // The digits after a decimal point, as a part of one.
  double Fraction() {
    // ".25" adds 2 * 0.1 and 5 * 0.01. Without digits the result is 0.
    double fraction = 0;
    double scale = 0.1;
    while (!Done() && IsDigit(text[at])) {
      fraction += (text[at++] - '0') * scale;
      scale /= 10;
    }
    return fraction;
  }
  bool Done() const { return at == text.size(); }
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  double fraction = 0;
};

// "YYYY-MM-DD", with "-" or "/" between.
std::optional<year_month_day> ReadDate(Reader& in) {
  int year = 0, month = 0, day = 0;
  if (!in.Number(4, year) || !in.Either('-', '/') || !in.Number(2, month) || !in.Either('-', '/') ||
      !in.Number(2, day)) {
    return std::nullopt;
  }
  const year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  // ok() checks the calendar, so 2026-02-30 is refused.
  return date.ok() ? std::optional(date) : std::nullopt;
}

// After a space or a "T": "hh:mm", then ":ss" and a fraction of a second, each only if there. Nothing may follow.
std::optional<TimeOfDay> ReadTime(Reader& in) {
  TimeOfDay time;
  if (!in.Either(' ', 'T') || !in.Number(2, time.hour) || !in.Either(':', ':') || !in.Number(2, time.minute)) {
    return std::nullopt;
  }
  if (!in.Done() && (!in.Either(':', ':') || !in.Number(2, time.second))) return std::nullopt;
  if (!in.Done() && in.Either('.', '.')) time.fraction = in.Fraction();
  // Second 60 is let through for leap seconds; 09:30:60 comes out as 09:31:00.
  if (!in.Done() || time.hour > 23 || time.minute > 59 || time.second > 60) return std::nullopt;
  return time;
}

}  // namespace

std::optional<WallTime> ParseDateTime(std::string_view text) {
  Reader in{text};
  const auto date = ReadDate(in);
  if (!date) return std::nullopt;
  // A date alone means midnight.
  const auto time = in.Done() ? TimeOfDay{} : ReadTime(in);
  if (!time) return std::nullopt;
  const auto wall = sys_days(*date) + hours(time->hour) + minutes(time->minute) + seconds(time->second);
  return WallTime(wall) + duration<double>(time->fraction);
}

// Adds the zone's offset at this moment, in seconds east of UTC, to the clock: at UTC+9 that is
// 32400. The result can then be set against what ParseDateTime returns.
WallTime LocalNow() {
  const auto now = Platform().device.Now();
  const std::time_t moment = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&moment, &local);
  return WallTime(now) + duration<double>(static_cast<double>(local.tm_gmtoff));
}

}  // namespace bars
