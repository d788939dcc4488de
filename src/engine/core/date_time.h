#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A civil date and time without a zone, counted in microseconds from 0001-01-01T00:00:00 of the proleptic
// Gregorian calendar, so that year 1 is representable.
class DateTime {
 public:
  static constexpr std::int64_t kMicrosPerSecond = 1'000'000;
  static constexpr std::int64_t kMicrosPerDay = 86'400 * kMicrosPerSecond;

  DateTime() = default;
  static DateTime FromMicros(std::int64_t micros) { return DateTime(micros); }
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);
  // "2026-03-02T10:00:00", optionally with fractional seconds; none when malformed.
  static std::optional<DateTime> Parse(std::string_view text);

  std::int64_t Micros() const { return micros_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  // 0 is Sunday.
  int DayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const { return DateTime(micros_ - TimeOfDayMicros()); }
  std::int64_t TimeOfDayMicros() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const { return DateTime(micros_ + days * kMicrosPerDay); }
  // Seconds from other to this.
  double SecondsSince(DateTime other) const { return static_cast<double>(micros_ - other.micros_) / kMicrosPerSecond; }

  std::string ToIso() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  explicit DateTime(std::int64_t micros) : micros_(micros) {}

  struct Civil {
    int year, month, day;
  };
  Civil ToCivil() const;

  std::int64_t micros_ = 0;
};

}  // namespace engine
