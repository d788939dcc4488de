#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvix::tracking {

// One paid event reported by the app's own ad plug-in: the revenue in currency units, not micros,
// despite the field's name.
struct AdsValue {
  std::string AdUnit;
  std::string AdsFormat;
  std::string AdsSourceName;
  double ValueMicros = 0;
  std::string CurrencyCode;
  int PrecisionType = 0;
};

// A revenue payload of the ad plug-ins that does not read.
class AdsValueFormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Reads a plug-in's revenue payload: ad unit, ad source, value in micro units (a decimal comma reads as a point),
// currency code and precision, joined by "_", into a value of the given format. Throws AdsValueFormatError.
AdsValue ParseAdsValue(std::string_view payload, std::string format);

}  // namespace orvix::tracking
