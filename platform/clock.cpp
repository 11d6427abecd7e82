/*
 * Converts between calendar fields and a count of 100 ns ticks, reads and writes the round-trip
 * text, and holds the one clock the game shares. Dates pass through a day number relative to 1970,
 * which is then shifted to start at year 1. Ticks count local time; the UTC offset travels beside
 * them and is not applied by any conversion or arithmetic here. The machine's time is read when a
 * clock is constructed, and later changes come through the clock's own setters.
 */
#include "platform/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace platform {

namespace {

constexpr int64_t kTicksPerMinute = 60 * LocalDateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
constexpr int kMaxOffsetMinutes = 14 * 60;  // the widest UTC offset in use

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's days_from_civil).
constexpr int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end.
  y -= m <= 2;
  // Eras are blocks of 400 years. Subtracting 399 first makes the truncating division round down
  // for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // March is month 0 here, and (153 * m + 2) / 5 gives the days before a month: for April, 155 / 5
  // = 31.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

constexpr Civil civilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  // The corrections take out leap days before dividing by 365. Day 1460 becomes 1459 / 365 = 3, so
  // the leap day stays in year 3 as day 365 instead of opening year 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February get back the year that the March-based count took from them.
  return {yoe + era * 400 + (m <= 2), m, d};
}

// Works out to -719162; adding it to a day count from year 1 gives days since 1970, and
// subtracting it goes the other way.
constexpr int64_t kEpochDays = daysFromCivil(1, 1, 1);  // 0001-01-01 in days since 1970

// C++ division truncates toward zero. Rounding down puts tick -1 on day -1, at that day's last
// tick, rather than on day 0.
constexpr int64_t floorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

constexpr bool isLeap(int64_t y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly.
constexpr int daysInMonth(int64_t y, int m) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

static_assert(daysFromCivil(1970, 1, 1) == 0);
static_assert(civilFromDays(daysFromCivil(2024, 2, 29)).day == 29);

Civil civilOf(int64_t ticks) {
  return civilFromDays(floorDiv(ticks, kTicksPerDay) + kEpochDays);
}

int64_t ticksOfDay(int64_t ticks) {
  return ticks - floorDiv(ticks, kTicksPerDay) * kTicksPerDay;
}

// The width is a minimum: longer numbers are not cut. The sign comes before the padding, so -5 at
// width 2 becomes -05.
void appendDigits(std::string& out, int64_t value, int width) {
  std::string digits = std::to_string(value < 0 ? -value : value);
  if (value < 0) out += '-';
  if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
  out += digits;
}

// Reads exactly `width` decimal digits at `pos`.
bool readDigits(std::string_view text, size_t& pos, int width, int& out) {
  if (pos + width > text.size()) return false;
  int v = 0;
  for (int i = 0; i < width; ++i) {
    char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  // Position and result change only after all the digits were read, so a failed read leaves both
  // untouched.
  pos += width;
  out = v;
  return true;
}

bool expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

// Ranges are not checked here; parseRoundTrip does that before calling. An hour of 25 simply
// carries into the next day.
LocalDateTime LocalDateTime::fromParts(int year, int month, int day, int hour, int minute,
                                       int second, int offsetMinutes) {
  LocalDateTime t;
  t.ticks = (daysFromCivil(year, month, day) - kEpochDays) * kTicksPerDay + hour * kTicksPerHour +
            minute * kTicksPerMinute + int64_t(second) * kTicksPerSecond;
  t.offsetMinutes = offsetMinutes;
  return t;
}

std::string LocalDateTime::toRoundTrip() const {
  Civil c = civilOf(ticks);
  int64_t tod = ticksOfDay(ticks);
  std::string out;
  // 33 is the full text length for a four-digit year: 19 for date and time, 8 for the fraction and
  // 6 for the offset.
  out.reserve(33);
  appendDigits(out, c.year, 4);
  out += '-';
  appendDigits(out, c.month, 2);
  out += '-';
  appendDigits(out, c.day, 2);
  out += 'T';
  appendDigits(out, tod / kTicksPerHour, 2);
  out += ':';
  appendDigits(out, tod / kTicksPerMinute % 60, 2);
  out += ':';
  appendDigits(out, tod / kTicksPerSecond % 60, 2);
  out += '.';
  appendDigits(out, tod % kTicksPerSecond, 7);
  int off = offsetMinutes;
  out += off < 0 ? '-' : '+';
  // The sign is already written, so the parts must be positive: -90 gives -01:30.
  if (off < 0) off = -off;
  appendDigits(out, off / 60, 2);
  out += ':';
  appendDigits(out, off % 60, 2);
  return out;
}

std::optional<LocalDateTime> LocalDateTime::parseRoundTrip(std::string_view text) {
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!readDigits(text, pos, 4, year) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, month) || !expect(text, pos, '-') ||
      !readDigits(text, pos, 2, day) || !expect(text, pos, 'T') ||
      !readDigits(text, pos, 2, hour) || !expect(text, pos, ':') ||
      !readDigits(text, pos, 2, minute) || !expect(text, pos, ':') ||
      !readDigits(text, pos, 2, second))
    return std::nullopt;
  // The month test stands before daysInMonth, whose table it protects. Negative values cannot
  // occur, as readDigits takes digits alone.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59)
    return std::nullopt;

  int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // Seven digits are one tick exactly; finer fractions are refused rather than rounded.
      if (++digits > 7) return std::nullopt;
      fraction = fraction * 10 + (text[pos] - '0');
      ++pos;
    }
    if (digits == 0) return std::nullopt;
    // Scales short fractions to ticks: .5 reads as 5 and becomes 5000000.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }

  // An offset or Z is required; a text that ends after the seconds or fraction is refused.
  int offset = 0;
  if (pos < text.size() && text[pos] == 'Z') {
    ++pos;
  } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    bool negative = text[pos] == '-';
    ++pos;
    int oh = 0, om = 0;
    if (!readDigits(text, pos, 2, oh) || !expect(text, pos, ':') || !readDigits(text, pos, 2, om))
      return std::nullopt;
    if (om > 59) return std::nullopt;
    // For -05:30 this gives 330, negated below to -330. 14:00 is still accepted, 14:01 is not.
    offset = oh * 60 + om;
    if (offset > kMaxOffsetMinutes) return std::nullopt;
    if (negative) offset = -offset;
  } else {
    return std::nullopt;
  }
  if (pos != text.size()) return std::nullopt;

  LocalDateTime t = fromParts(year, month, day, hour, minute, second, offset);
  t.ticks += fraction;
  return t;
}

int LocalDateTime::year() const {
  return static_cast<int>(civilOf(ticks).year);
}
int LocalDateTime::month() const {
  return civilOf(ticks).month;
}
int LocalDateTime::day() const {
  return civilOf(ticks).day;
}
int LocalDateTime::hour() const {
  return static_cast<int>(ticksOfDay(ticks) / kTicksPerHour);
}
int LocalDateTime::minute() const {
  return static_cast<int>(ticksOfDay(ticks) / kTicksPerMinute % 60);
}
int LocalDateTime::second() const {
  return static_cast<int>(ticksOfDay(ticks) / kTicksPerSecond % 60);
}

int LocalDateTime::dayOfWeek() const {
  // 0001-01-01 was a Monday.
  int64_t days = floorDiv(ticks, kTicksPerDay);
  // Day 0 gives 1, Monday. The second modulo keeps days before year 1 in range: day -2 gives -1,
  // then 6, Saturday.
  return static_cast<int>(((days + 1) % 7 + 7) % 7);
}

LocalDateTime LocalDateTime::plusSeconds(double seconds) const {
  LocalDateTime t = *this;
  // NaN and infinity leave the time unchanged, because they have no tick count to convert to.
  if (!std::isfinite(seconds)) return t;
  // Saturate rather than overflow: a clock moved absurdly far stays at the end of time.
  constexpr double kMax = double(std::numeric_limits<int64_t>::max() / 2);
  // Rounded to the nearest tick and clamped before the cast, since converting an out-of-range
  // double to an integer is undefined.
  double delta = std::clamp(std::round(seconds * double(kTicksPerSecond)), -kMax, kMax);
  // The limit is tested on a double sum, which cannot overflow. In range, the integers are added
  // instead, because a double cannot hold present-day tick counts exactly.
  double sum = double(ticks) + delta;
  if (sum >= kMax || sum <= -kMax)
    t.ticks = sum > 0 ? int64_t(kMax) : -int64_t(kMax);
  else
    t.ticks = ticks + static_cast<int64_t>(delta);
  return t;
}

LocalClock::LocalClock() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t secs = system_clock::to_time_t(now);
  // to_time_t may round; take the fraction from what it kept.
  auto fraction = duration_cast<nanoseconds>(now - system_clock::from_time_t(secs)).count();
  // If 12.6 s was rounded up to 13, the fraction is -0.4 s; borrowing a second gives 12 s and 0.6
  // s.
  if (fraction < 0) {
    --secs;
    fraction += 1'000'000'000;
  }
  std::tm tm{};
  // Falls back to UTC when the local conversion fails.
  if (!localtime_r(&secs, &tm)) gmtime_r(&secs, &tm);
  // tm counts years from 1900 and months from 0, and its offset is in seconds. A leap second, 60,
  // is held at 59.
  now_ = LocalDateTime::fromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                                  tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec,
                                  static_cast<int>(tm.tm_gmtoff / 60));
  // Nanoseconds to ticks of 100 ns; the remainder is dropped.
  now_.ticks += fraction / 100;
}

LocalClock& localClock() {
  // Built on the first call, which is when the machine's time is read; later calls return the same
  // clock.
  static LocalClock clock;
  return clock;
}

}  // namespace platform
