#pragma once

#include <string>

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

}  // namespace orvix::tracking
