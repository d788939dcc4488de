/*
 * Turns the text of one paid event into an AdsValue. The payload is split at each "_", the field
 * count is checked, and the two numeric fields are parsed strictly, so a malformed payload throws
 * instead of giving a partly filled value.
 */
#include "framework/tracking/ads_value.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace orvix::tracking {
namespace {

constexpr std::size_t kFieldCount = 5;
constexpr double kMicros = 1'000'000;

std::vector<std::string> SplitFields(std::string_view payload) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    std::size_t end = payload.find('_', start);
    // Empty fields are kept so that positions do not shift: "a__b" gives "a", "" and "b", and an
    // empty payload gives one empty field.
    fields.emplace_back(payload.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

template <typename Number>
Number ParseNumber(const std::string& text, std::string_view payload) {
  Number number{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars stops at the first character it cannot use, so the end is checked as well: "12x" is
  // refused and not read as 12.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw AdsValueFormatError("The number '" + text + "' of the revenue payload '" + std::string(payload) +
                              "' does not read");
  }
  return number;
}

}  // namespace

AdsValue ParseAdsValue(std::string_view payload, std::string format) {
  std::vector<std::string> fields = SplitFields(payload);
  // Fields after the fifth are ignored.
  if (fields.size() < kFieldCount) {
    throw AdsValueFormatError("The revenue payload '" + std::string(payload) + "' has fewer than five fields");
  }
  std::string micros = fields[2];
  // from_chars takes only a point, whatever the locale.
  std::replace(micros.begin(), micros.end(), ',', '.');
  AdsValue value;
  value.AdUnit = fields[0];
  value.AdsFormat = std::move(format);
  value.AdsSourceName = fields[1];
  // A field of "1250000" gives 1.25.
  value.ValueMicros = ParseNumber<double>(micros, payload) / kMicros;
  value.CurrencyCode = fields[3];
  value.PrecisionType = ParseNumber<int>(fields[4], payload);
  return value;
}

}  // namespace orvix::tracking
