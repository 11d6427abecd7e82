/*
 * Pins down the local time type and the clock built on it, using fixed dates, texts in both
 * directions and random values. A time is a count of ticks, ten million to the second from the
 * start of year 1, with its UTC offset in minutes kept beside it. The ticks hold the local wall
 * time, so texts that differ only in their offset give the same ticks. The clock test moves a
 * clock of its own and leaves the shared one as it is.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <random>

#include "platform/clock.h"

using platform::LocalClock;
using platform::LocalDateTime;

namespace {
constexpr int64_t kTicksPerDay = 86400 * LocalDateTime::kTicksPerSecond;
}

TEST(Clock, RoundTripTextHasSevenFractionDigitsAndTheOffset) {
  LocalDateTime t = LocalDateTime::fromParts(2026, 12, 27, 10, 15, 30, 60);
  // One tick is 100 ns, so 1234567 ticks must print as .1234567 with nothing rounded.
  t.ticks += 1234567;
  EXPECT_EQ(t.toRoundTrip(), "2026-12-27T10:15:30.1234567+01:00");

  struct Case {
    LocalDateTime t;
    const char* text;
  };
  const Case cases[] = {
      {LocalDateTime::fromParts(2026, 1, 2, 3, 4, 5, -300), "2026-01-02T03:04:05.0000000-05:00"},
      {LocalDateTime::fromParts(2026, 1, 2, 3, 4, 5, -30), "2026-01-02T03:04:05.0000000-00:30"},
      {LocalDateTime::fromParts(2026, 1, 2, 3, 4, 5, 0), "2026-01-02T03:04:05.0000000+00:00"},
      {LocalDateTime::fromParts(2026, 1, 2, 3, 4, 5, 345), "2026-01-02T03:04:05.0000000+05:45"},
      {LocalDateTime::fromParts(1, 1, 1), "0001-01-01T00:00:00.0000000+00:00"},
      {LocalDateTime::fromParts(9999, 12, 31, 23, 59, 59), "9999-12-31T23:59:59.0000000+00:00"},
  };
  // Each pair is checked both ways, so a change to the writer or the parser alone shows up here.
  // The offset of -30 minutes has an hour part of zero, so its sign must come from the whole
  // offset to give -00:30.
  for (const auto& c : cases) {
    EXPECT_EQ(c.t.toRoundTrip(), c.text);
    EXPECT_EQ(LocalDateTime::parseRoundTrip(c.text), c.t) << c.text;
  }
}

TEST(Clock, ParserTakesFewerFractionDigitsAndZ) {
  struct Case {
    const char* text;
    int64_t fraction;
    int offset;
  };
  const Case cases[] = {
      {"2026-12-27T10:15:30.1234567+01:00", 1234567, 60},
      {"2026-12-27T10:15:30.5+01:00", 5000000, 60},
      {"2026-12-27T10:15:30.000001-05:30", 10, -330},
      {"2026-12-27T10:15:30+14:00", 0, 840},
      {"2026-12-27T10:15:30Z", 0, 0},
      {"2026-12-27T10:15:30.25Z", 2500000, 0},
  };
  // The base has offset 0 while the texts carry offsets up to 14 hours, yet the ticks must match:
  // the parser keeps the wall time as written and does not convert it to UTC.
  const int64_t base = LocalDateTime::fromParts(2026, 12, 27, 10, 15, 30).ticks;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto t = LocalDateTime::parseRoundTrip(c.text);
    ASSERT_TRUE(t.has_value());
    // Missing digits count as zeros on the right: .5 is 5000000 ticks and .000001 is 10.
    EXPECT_EQ(t->ticks, base + c.fraction);
    EXPECT_EQ(t->offsetMinutes, c.offset);
  }
}

TEST(Clock, ParserRejectsAnythingElse) {
  const char* bad[] = {
      "",
      "2026-12-27",
      "2026-12-27T10:15:30",            // no offset
      "2026-12-27T10:15:30.1234567",    // no offset
      "2026-12-27T10:15:30.12345678Z",  // 8 fraction digits
      "2026-12-27T10:15:30.Z",          // a point without digits
      "2026-12-27 10:15:30Z",           // a blank for the T
      "2026-12-27t10:15:30Z",
      "2026-12-27T10:15:30z",
      "2026-12-27T10:15:30+0100",
      "2026-12-27T10:15:30+01",
      "2026-12-27T10:15:30+01:00 ",
      " 2026-12-27T10:15:30+01:00",
      "2026-12-27T10:15:30+15:00",  // wider than any real offset
      "2026-12-27T10:15:30+01:60",
      "2026-1-27T10:15:30Z",
      "2026-13-01T00:00:00Z",
      "2026-00-01T00:00:00Z",
      "2026-04-31T00:00:00Z",
      "2023-02-29T00:00:00Z",  // not a leap year
      "1900-02-29T00:00:00Z",  // century, not a leap year
      "0000-01-01T00:00:00Z",
      "2026-12-27T24:00:00Z",
      "2026-12-27T10:60:00Z",
      "2026-12-27T10:15:60Z",
      "+026-12-27T10:15:30Z",
      "2026-12-27T10:15:30.1234567+01:00\n",
      "1735312530000",  // milliseconds are another stamp
  };
  for (const char* text : bad) EXPECT_FALSE(LocalDateTime::parseRoundTrip(text)) << text;
}

TEST(Clock, TicksRoundTripThroughTheText) {
  // The fixed seed gives the same values on each run with the same standard library, so a failure
  // can be repeated.
  std::mt19937_64 gen(7);
  // The last tick before the year 10000: the final second plus 9999999 of its 10000000 ticks.
  const int64_t last = LocalDateTime::fromParts(9999, 12, 31, 23, 59, 59).ticks + 9999999;
  std::uniform_int_distribution<int64_t> anyTick(0, last);
  std::uniform_int_distribution<int> anyOffset(-14 * 60, 14 * 60);
  for (int i = 0; i < 2000; ++i) {
    LocalDateTime t{anyTick(gen), anyOffset(gen)};
    auto back = LocalDateTime::parseRoundTrip(t.toRoundTrip());
    ASSERT_TRUE(back.has_value()) << t.toRoundTrip();
    EXPECT_EQ(*back, t) << t.toRoundTrip();
  }
}

TEST(Clock, CalendarPartsAtKnownDates) {
  // Ticks as the phone engine counts them.
  EXPECT_EQ(LocalDateTime::fromParts(1, 1, 1).ticks, 0);
  // 719162 days lie between the two dates, and 719162 * 86400 * 10000000 gives this count.
  EXPECT_EQ(LocalDateTime::fromParts(1970, 1, 1).ticks, 621355968000000000);
  EXPECT_EQ(LocalDateTime::fromParts(2000, 1, 1).ticks, 630822816000000000);
  // A millisecond is 10000 ticks, and this count starts at year 1 too, not at 1970.
  EXPECT_EQ(LocalDateTime::fromParts(2000, 1, 1).milliseconds(), 63082281600000);

  struct Case {
    // The weekday counts from 0 for Sunday, so Monday is 1 and Friday is 5.
    int y, m, d, weekday;
  };
  const Case cases[] = {
      {1, 1, 1, 1},                         // a Monday
      {1970, 1, 1, 4},                      // a Thursday
      {2000, 2, 29, 2},                     // a leap day of a 400-year
      {2024, 2, 29, 4}, {2026, 12, 27, 0},  // a Sunday
      {2100, 3, 1, 1},  {9999, 12, 31, 5},
  };
  for (const auto& c : cases) {
    LocalDateTime t = LocalDateTime::fromParts(c.y, c.m, c.d, 13, 14, 15);
    EXPECT_EQ(t.year(), c.y);
    EXPECT_EQ(t.month(), c.m);
    EXPECT_EQ(t.day(), c.d);
    EXPECT_EQ(t.hour(), 13);
    EXPECT_EQ(t.minute(), 14);
    EXPECT_EQ(t.second(), 15);
    EXPECT_EQ(t.dayOfWeek(), c.weekday) << c.y << "-" << c.m << "-" << c.d;
  }

  // Days after 28 February: leap years have a 29th, centuries only every 400 years.
  auto dayAfter = [](int y) { return LocalDateTime::fromParts(y, 2, 28).plusSeconds(86400); };
  // 86400 seconds after midnight on 28 February is 29 February in 2024 and 2000, but 1 March in
  // 2023 and 1900.
  EXPECT_EQ(dayAfter(2024).month(), 2);
  EXPECT_EQ(dayAfter(2024).day(), 29);
  EXPECT_EQ(dayAfter(2023).month(), 3);
  EXPECT_EQ(dayAfter(1900).month(), 3);
  EXPECT_EQ(dayAfter(2000).day(), 29);
  EXPECT_EQ(LocalDateTime::fromParts(2025, 1, 1).ticks - LocalDateTime::fromParts(2024, 1, 1).ticks,
            366 * kTicksPerDay);
  LocalDateTime newYear = LocalDateTime::fromParts(2023, 12, 31, 23, 59, 59).plusSeconds(1);
  EXPECT_EQ(newYear.toRoundTrip(), "2024-01-01T00:00:00.0000000+00:00");
}

TEST(Clock, ArithmeticKeepsTheOffsetAndMeasuresSeconds) {
  LocalDateTime t = LocalDateTime::fromParts(2026, 3, 1, 0, 0, 0, 120);
  // Half a second before midnight on 1 March crosses the day and the month, and 2026 has no 29
  // February.
  LocalDateTime back = t.plusSeconds(-0.5);
  EXPECT_EQ(back.toRoundTrip(), "2026-02-28T23:59:59.5000000+02:00");
  EXPECT_DOUBLE_EQ(t.secondsSince(back), 0.5);
  EXPECT_DOUBLE_EQ(back.secondsSince(t), -0.5);
  // Not-a-number has no tick count to convert to, so the time must come back unchanged.
  EXPECT_EQ(t.plusSeconds(std::numeric_limits<double>::quiet_NaN()), t);
  // An absurd jump saturates instead of wrapping around.
  EXPECT_GT(t.plusSeconds(1e300).ticks, t.ticks);
  EXPECT_LT(t.plusSeconds(-1e300).ticks, t.ticks);
}

TEST(Clock, LocalClockStartsAtTheMachineTimeAndMoves) {
  LocalClock clock;
  LocalDateTime start = clock.now();
  EXPECT_GE(start.year(), 2024);
  EXPECT_LE(std::abs(start.offsetMinutes), 14 * 60);
  clock.move(-3600);
  // The exact match needs a clock that stands still between calls: it follows move, advanceTicks
  // and set, not the machine.
  EXPECT_DOUBLE_EQ(clock.now().secondsSince(start), -3600);
  // 10000000 / 30 is cut to 333333 ticks, about 0.00000003 s short of a true thirtieth, hence the
  // tolerance below.
  clock.advanceTicks(LocalDateTime::kTicksPerSecond / 30);
  EXPECT_NEAR(clock.now().secondsSince(start), -3600 + 1.0 / 30, 1e-6);  // whole ticks
  LocalDateTime fixed = LocalDateTime::fromParts(2026, 12, 27, 10, 15, 30, 60);
  clock.set(fixed);
  EXPECT_EQ(clock.now(), fixed);
  EXPECT_EQ(&platform::localClock(), &platform::localClock());
}
