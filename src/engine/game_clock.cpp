/*
 * Gives the game its notion of now as a floating-point date-time, whole days plus a fraction of a
 * day, and converts it to and from calendar parts. A replaceable clock pointer defaults to a
 * system clock built on gettimeofday and localtime_r, and SetGameClock swaps that pointer. The
 * conversions use days-from-civil arithmetic on 400-year eras of 146097 days, offset by
 * kUnixEpochDay.
 */
#include "engine/game_clock.h"

#include <cmath>
#include <ctime>
#include <sys/time.h>

namespace {

// Days from 1899-12-30 to the given civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years start in March here, so January and February count in the previous year and the leap day
  // falls at the end of the year. For example, m = 1 gives doy = (153 * 10 + 2) / 5 + d - 1 = 306
  // + d - 1.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;  // days since 1970-01-01
}

const int64_t kUnixEpochDay = 25569;  // 1970-01-01 as a date-time

class TSystemClock : public TGameClock {
public:
  TDateTime Now() const override {
    timeval tv{};
    gettimeofday(&tv, nullptr);
    std::tm local{};
    time_t seconds = tv.tv_sec;
    localtime_r(&seconds, &local);
    TDateParts p;
    p.Year = local.tm_year + 1900;
    p.Month = local.tm_mon + 1;
    p.Day = local.tm_mday;
    p.Hour = local.tm_hour;
    p.Minute = local.tm_min;
    p.Second = local.tm_sec;
    p.MilliSecond = static_cast<int>(tv.tv_usec / 1000);
    return EncodeDateTime(p);
  }
};

TSystemClock systemClock;
const TGameClock* currentClock = &systemClock;

}  // namespace

const TGameClock& GameClock() { return *currentClock; }

const TGameClock* SetGameClock(const TGameClock* clock) {
  // Returns nullptr when the system clock was in place, so passing the result back restores the
  // previous state.
  const TGameClock* old = currentClock == &systemClock ? nullptr : currentClock;
  // Passing nullptr restores the system clock.
  currentClock = clock ? clock : &systemClock;
  return old;
}

TDateTime EncodeDateTime(const TDateParts& p) {
  const double day = static_cast<double>(DaysFromCivil(p.Year, p.Month, p.Day) + kUnixEpochDay);
  const double time = (p.Hour * 3600000.0 + p.Minute * 60000.0 + p.Second * 1000.0 + p.MilliSecond) / 86400000.0;
  return day + time;
}

TDateParts DecodeDateTime(TDateTime value) {
  // Whole milliseconds since the epoch of date-times, rounded once.
  const int64_t ms = static_cast<int64_t>(std::llround(value * 86400000.0));
  int64_t day = ms / 86400000;
  int64_t msOfDay = ms % 86400000;
  // The % operator gives a negative remainder for values before the epoch. Borrowing a day keeps
  // the time of day within 0..86399999.
  if (msOfDay < 0) {
    msOfDay += 86400000;
    --day;
  }
  // Civil date from days since 1970-01-01.
  const int64_t z = day - kUnixEpochDay + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  TDateParts p;
  p.Day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  p.Month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  p.Year = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (p.Month <= 2));
  p.Hour = static_cast<int>(msOfDay / 3600000);
  p.Minute = static_cast<int>(msOfDay / 60000 % 60);
  p.Second = static_cast<int>(msOfDay / 1000 % 60);
  p.MilliSecond = static_cast<int>(msOfDay % 1000);
  return p;
}
