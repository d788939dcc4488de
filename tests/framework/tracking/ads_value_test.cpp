/*
 * Checks how an ad payload of five parts joined by underscores becomes an AdsValue, and that a
 * malformed one throws.
 */
#include "framework/tracking/ads_value.h"

#include <gtest/gtest.h>

namespace {

using orvix::tracking::AdsValueFormatError;
using orvix::tracking::ParseAdsValue;

TEST(AdsValueTest, APayloadReadsItsFiveFieldsAndTheValueInUnitsWithADecimalCommaAsAPoint) {
  struct Case {
    const char* payload;
    double value;
  };
  // The number counts millionths of a unit: 12345 gives 0.012345, and 1234,5 is read as 1234.5 and
  // gives 0.0012345.
  for (const Case& test : {Case{"unitA_srcB_12345_USD_1", 0.012345}, Case{"unitA_srcB_1234,5_USD_1", 0.0012345},
                           Case{"unitA_srcB_2.5_USD_1", 0.0000025}}) {
    SCOPED_TRACE(test.payload);
    orvix::tracking::AdsValue value = ParseAdsValue(test.payload, "native");
    EXPECT_EQ(value.AdUnit, "unitA");
    EXPECT_EQ(value.AdsSourceName, "srcB");
    EXPECT_EQ(value.AdsFormat, "native");
    EXPECT_DOUBLE_EQ(value.ValueMicros, test.value);
    EXPECT_EQ(value.CurrencyCode, "USD");
    EXPECT_EQ(value.PrecisionType, 1);
  }
}

TEST(AdsValueTest, AShortPayloadOrANumberThatDoesNotReadIsRefused) {
  // In turn: only four parts, a number with trailing text, an empty number, a precision that is no
  // number, and an empty payload.
  for (const char* payload :
       {"unitA_srcB_12_USD", "unitA_srcB_12x_USD_1", "unitA_srcB__USD_1", "unitA_srcB_12_USD_one", ""}) {
    SCOPED_TRACE(payload);
    EXPECT_THROW(ParseAdsValue(payload, "native"), AdsValueFormatError);
  }
}

}  // namespace
