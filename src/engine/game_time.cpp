/*
 * Turns a game's start and the current time into clock text, and reads clock text back into
 * seconds. ClockTextAt compares only the milliseconds of the day that DecodeDateTime yields, so
 * the date is ignored. ElapsedSeconds parses the tail of ClockText in the same h:nn:ss shape that
 * FormatClock writes.
 */
#include "engine/game_time.h"

#include <cstdio>

namespace {

constexpr int64_t kMsPerDay = 86400000;
constexpr int64_t kLastSecondOfDayMs = (23 * 3600 + 59 * 60 + 59) * 1000;  // 23:59:59
constexpr const char* kClockLabel = "时间:";  // the status bar label of a standing clock

int64_t MsOfDay(TDateTime value) {
  const TDateParts p = DecodeDateTime(value);
  // For example, 01:02:03.004 gives ((1*60+2)*60+3)*1000+4 = 3723004.
  return ((p.Hour * 60 + p.Minute) * 60 + p.Second) * int64_t{1000} + p.MilliSecond;
}

// A number of one or more decimal digits, nothing else.
bool ReadDigits(const std::string& text, int& value) {
  // More than four characters are refused before any digit is read, which keeps value small.
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string();
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "h:nn:ss" or "h:nn" as seconds; false when it is no time of day.
bool ReadTimeOfDay(const std::string& text, int64_t& seconds) {
  const std::string t = Trim(text);
  int parts[3] = {0, 0, 0};
  int count = 0;
  size_t start = 0;
  while (true) {
    const size_t colon = t.find(':', start);
    // A fourth field means a third colon; it is refused before anything is written past parts.
    if (count == 3) return false;
    if (!ReadDigits(t.substr(start, colon == std::string::npos ? std::string::npos : colon - start), parts[count]))
      return false;
    ++count;
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  // A missing seconds field stays 0, so "1:05" reads as 3900 seconds.
  if (count < 2 || parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return false;
  seconds = parts[0] * 3600 + parts[1] * 60 + parts[2];
  return true;
}

}  // namespace

std::string FormatClock(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // Wraps to one day: 90000 seconds prints as 1:00:00.
  seconds %= 86400;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return text;
}

std::string ClockTextAt(TDateTime start, TDateTime now) {
  const int64_t startMs = MsOfDay(start);
  const int64_t nowMs = MsOfDay(now);
  // For a start at 23:00:00 and now at 00:30:00: (86399000-82800000)+1800000 = 5399000 ms, shown
  // as 1:29:59.
  const int64_t ms = nowMs >= startMs ? nowMs - startMs : (kLastSecondOfDayMs - startMs) + nowMs;
  return FormatClock((ms < 0 ? 0 : ms % kMsPerDay) / 1000);  // parts of a second are cut off
}

int32_t ElapsedSeconds(const TSudoku_Base& game) {
  const std::string& clock = game.ClockText;
  const std::string last = clock.size() > 7 ? clock.substr(clock.size() - 7) : clock;
  if (last.empty()) return 0;
  std::string trimmed = last;
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  // The label may be padded with spaces, so it is compared after the trailing spaces are cut.
  if (trimmed == kClockLabel) return 0;
  int64_t seconds = 0;
  // The untrimmed tail is passed on because ReadTimeOfDay trims it itself.
  return ReadTimeOfDay(last, seconds) ? static_cast<int32_t>(seconds) : 0;
}
