#pragma once
// Time as the game keeps it: a date-time is days since 1899-12-30 00:00 in
// local time, the fraction being the time of day. The clock is injectable so
// tests can set "now".
#include <cstdint>

using TDateTime = double;

struct TDateParts {
  int Year = 1899, Month = 12, Day = 30;
  int Hour = 0, Minute = 0, Second = 0, MilliSecond = 0;
};

class TGameClock {
public:
  virtual ~TGameClock() = default;
  virtual TDateTime Now() const = 0;  // local wall-clock time
};

// The clock the core reads; the system clock unless a test installed one.
const TGameClock& GameClock();
// Installs a clock (nullptr restores the system clock); returns the old one.
const TGameClock* SetGameClock(const TGameClock* clock);
inline TDateTime Now() { return GameClock().Now(); }

TDateTime EncodeDateTime(const TDateParts& parts);
// Splits a date-time, rounding to the nearest millisecond.
TDateParts DecodeDateTime(TDateTime value);

// A clock that stands still until moved; for tests and tools.
class TFixedClock : public TGameClock {
public:
  explicit TFixedClock(TDateTime now = 0) : now_(now) {}
  TDateTime Now() const override { return now_; }
  void Set(TDateTime now) { now_ = now; }
  void AdvanceSeconds(double seconds) { now_ += seconds / 86400.0; }

private:
  TDateTime now_;
};
