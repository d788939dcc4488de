/*
 * Converts between calendar fields, ISO text and a single count of microseconds. Parse checks the
 * text and hands its fields to FromCivil, which turns the date into a day count through
 * DaysFromCivil and adds the time of day. The getters go the other way, through ToCivil for the
 * date and TimeOfDayMicros for the clock. Both directions count years from March, which puts the
 * leap day at the end of a year, and round down so that moments before year 1 work as well.
 */
#include "engine/core/date_time.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Days from 0001-01-01 to the given civil date.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // January and February belong to the year before. For 0001-01-01 this gives y = 0 and day 306 of
  // that year, and 306 - 719468 + 719162 = 0, the epoch.
  std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
  // An era is 400 years, or 146097 days. Subtracting 399 from a negative year makes the truncating
  // division round down, so yearOfEra stays within 0 to 399.
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yearOfEra = y - era * 400;
  // Counts the days before a month from March as month 0: April is (153 + 2) / 5 = 31 and May is
  // (306 + 2) / 5 = 61.
  std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // 719162 days lie between 0001-01-01 and 1970-01-01; 719468 between 0000-03-01 and 1970-01-01.
  return era * 146097 + dayOfEra - 719468 + 719162;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// C++ division truncates towards zero; this rounds down, so one microsecond before the epoch falls
// on day -1 and not on day 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool ReadInt(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
  if (pos + digits > text.size()) return false;
  auto [end, error] = std::from_chars(text.data() + pos, text.data() + pos + digits, out);
  // The field must be consumed to its full width, so "3-" is no two-digit number; pos moves only
  // on success.
  if (error != std::errc() || end != text.data() + pos + digits) return false;
  pos += digits;
  return true;
}

bool ReadChar(std::string_view text, std::size_t& pos, char wanted) {
  if (pos >= text.size() || text[pos] != wanted) return false;
  ++pos;
  return true;
}

}  // namespace

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, double second) {
  // The parts are simply added up, so an hour of 25 or a second that rounds up to 60 carries into
  // the next day or minute.
  std::int64_t micros = DaysFromCivil(year, month, day) * kMicrosPerDay;
  micros += (hour * 3600LL + minute * 60LL) * kMicrosPerSecond;
  micros += std::llround(second * kMicrosPerSecond);
  return DateTime(micros);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  std::size_t pos = 0;
  int year, month, day, hour = 0, minute = 0, second = 0;
  if (!ReadInt(text, pos, 4, year) || !ReadChar(text, pos, '-') || !ReadInt(text, pos, 2, month) ||
      !ReadChar(text, pos, '-') || !ReadInt(text, pos, 2, day)) {
    return std::nullopt;
  }
  if (pos < text.size()) {
    if (!(ReadChar(text, pos, 'T') || ReadChar(text, pos, ' ')) || !ReadInt(text, pos, 2, hour) ||
        !ReadChar(text, pos, ':') || !ReadInt(text, pos, 2, minute)) {
      return std::nullopt;
    }
    // Seconds may be left out, but a colon promises them.
    if (ReadChar(text, pos, ':') && !ReadInt(text, pos, 2, second)) return std::nullopt;
  }
  double fraction = 0;
  if (ReadChar(text, pos, '.')) {
    std::size_t start = pos;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') ++pos;
    std::string digits = "0." + std::string(text.substr(start, pos - start));
    std::from_chars(digits.data(), digits.data() + digits.size(), fraction);
  }
  // The month is checked before the day because DaysInMonth uses it as an array index. Text left
  // over after the last field is refused too.
  if (pos != text.size() || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
      minute > 59 || second > 59) {
    return std::nullopt;
  }
  return FromCivil(year, month, day, hour, minute, second + fraction);
}

DateTime::Civil DateTime::ToCivil() const {
  // Undoes DaysFromCivil: the day count is shifted to start at 0000-03-01, then split into era,
  // year, month and day.
  std::int64_t z = FloorDiv(micros_, kMicrosPerDay) - 719162 + 719468;
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends the fourth
  // year: (1460 - 1) / 365 = 3, where a plain division would give 4.
  std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  std::int64_t mp = (5 * dayOfYear + 2) / 153;
  int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

int DateTime::Year() const { return ToCivil().year; }
int DateTime::Month() const { return ToCivil().month; }
int DateTime::Day() const { return ToCivil().day; }
// Rounding the day down keeps this from 0 up to just under a day, also for negative counts.
std::int64_t DateTime::TimeOfDayMicros() const { return micros_ - FloorDiv(micros_, kMicrosPerDay) * kMicrosPerDay; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayMicros() / (3600 * kMicrosPerSecond)); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayMicros() / (60 * kMicrosPerSecond) % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayMicros() / kMicrosPerSecond % 60); }

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  std::int64_t days = FloorDiv(micros_, kMicrosPerDay);
  // Day 0 gives 1, Monday. The second modulo lifts negative remainders: day -2 gives -1, then 6,
  // Saturday.
  return static_cast<int>(((days + 1) % 7 + 7) % 7);
}

int DateTime::DayOfYear() const {
  Civil civil = ToCivil();
  return static_cast<int>(DaysFromCivil(civil.year, civil.month, civil.day) - DaysFromCivil(civil.year, 1, 1)) + 1;
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(micros_ + std::llround(seconds * kMicrosPerSecond));
}

// Fractions of a second are dropped here; DateTimeText adds them.
std::string DateTime::ToIso() const {
  Civil civil = ToCivil();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.year, civil.month, civil.day, Hour(), Minute(),
                     Second());
}

}  // namespace engine
