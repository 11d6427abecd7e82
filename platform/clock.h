#pragma once
// The local clock: the phone's local date and time, which the player can move. One clock serves
// the whole game; tests and scripts set and move it. It advances with real (unscaled) time as the
// engine steps frames, so a game left running sees its clock go on.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local date and time: ticks of 100 ns since 0001-01-01 00:00 local time, and the UTC offset.
struct LocalDateTime {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMillisecond = 10'000;

  int64_t ticks = 0;
  int offsetMinutes = 0;

  static LocalDateTime fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                 int second = 0, int offsetMinutes = 0);

  // "2026-12-27T10:15:30.1234567+01:00": 7 fraction digits and the offset.
  std::string toRoundTrip() const;
  // Parses the round-trip text; also takes fewer fraction digits, none, and "Z". Empty on bad text.
  static std::optional<LocalDateTime> parseRoundTrip(std::string_view text);

  // Milliseconds of the local clock since 0001-01-01 (what the game saves as a decimal string).
  int64_t milliseconds() const { return ticks / kTicksPerMillisecond; }

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int dayOfWeek() const;  // 0 Sunday .. 6 Saturday

  LocalDateTime plusSeconds(double seconds) const;
  double secondsSince(const LocalDateTime& earlier) const {
    return double(ticks - earlier.ticks) / kTicksPerSecond;
  }
  bool operator==(const LocalDateTime&) const = default;
};

class LocalClock {
 public:
  LocalClock();  // starts at the machine's local time
  LocalDateTime now() const { return now_; }
  void set(const LocalDateTime& t) { now_ = t; }
  // Moves the clock by `seconds` (negative goes back), as a player changing the phone's time.
  void move(double seconds) { now_ = now_.plusSeconds(seconds); }
  // Called by the engine with each frame's real time.
  void advanceTicks(int64_t ticks) { now_.ticks += ticks; }

 private:
  LocalDateTime now_;
};

LocalClock& localClock();

}  // namespace platform
