/*
 * Checks how NumberExt shortens amounts, draws large random values and recognises numeric text.
 * Shortening divides by 1000 until the whole part fits the digit limit, then appends the code for
 * the number of divisions: K, M, B, T, then letter pairs. The letter pairs form a shared table
 * built on first need, so the test for it must see the unbuilt state before it asks for a large
 * amount.
 */
#include "framework/foundation/text/number_ext.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/random.h"
#include "framework/framework_test.h"

namespace {

using namespace orvix;

class NumberText : public testing_support::FrameworkTest {};

TEST_F(NumberText, ShortensAmountsOfEveryNumberKind) {
  using Amount = std::variant<int, std::int64_t, double, float, std::string>;
  struct Case {
    Amount value;
    // Largest count of whole digits before another division by 1000. 1234567 has seven digits: a
    // limit of 6 gives 1,234K, a limit of 3 gives 1M, and a limit of 2 leaves the number
    // unshortened.
    int digit;
    // Decimals kept by cutting, so 1999999 with one decimal is 1.9M, not 2.0M. Small numbers
    // without decimals do round: 2.5 becomes 3.
    int precision;
    std::string expected;
  };
  const std::vector<Case> cases{
      {999, 6, 0, "999"},
      {1234, 6, 0, "1,234"},
      {1234567, 6, 0, "1,234K"},
      {1234567, 3, 0, "1M"},
      {1234567, 2, 0, "1234567"},
      {std::int64_t{1234567}, 3, 2, "1.23M"},
      {std::int64_t{12345}, 6, 2, "12,345.00"},
      {std::int64_t{999}, 6, 2, "999"},
      {std::int64_t{999999}, 3, 1, "999.9K"},
      {std::int64_t{1999999}, 3, 1, "1.9M"},
      {999.0, 6, 2, "999"},
      {1000.0, 3, 1, "1.0K"},
      {2.5, 6, 0, "3"},
      {1234567.89, 6, 2, "1,234.56K"},
      {1e18, 3, 0, "1ab"},
      {16777216.f, 3, 1, "16.7M"},
      {std::string("1234.5678"), 6, 2, "1,234.56"},
      {std::string("12345.678"), 3, 4, "12.3456K"},
      {std::string("12"), 6, 3, "12.000"},
      // A minus sign is no digit: it stays in front of the grouped magnitude.
      {-123, 6, 0, "-123"},
      {-1234, 6, 0, "-1,234"},
      {std::int64_t{-1234567}, 3, 2, "-1.23M"},
      {std::int64_t{INT64_MIN}, 3, 0, "-9ab"},
      {-2.5, 6, 0, "-3"},
      {std::string("-123456"), 3, 0, "-123K"},
  };
  for (const Case& c : cases) {
    std::string text = std::visit(
        [&](const auto& value) {
          // The int overload takes no precision, so the call must be chosen at compile time; the
          // decay strips the const reference that the visitor adds.
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
            return NumberExt::ToShortString(value, c.digit);
          } else {
            return NumberExt::ToShortString(value, c.digit, c.precision);
          }
        },
        c.value);
    EXPECT_EQ(text, c.expected);
  }
}

TEST_F(NumberText, BuildsTheTwoLetterCodesOnceWhenFirstNeeded) {
  EXPECT_FALSE(NumberExt::CodesBuilt());
  EXPECT_EQ(NumberExt::ToShortString(1e12, 3, 0), "1T");
  EXPECT_FALSE(NumberExt::CodesBuilt());
  // 1e15 is 1000 to the power 5, the first step past the fixed codes, which end with T at index 4.
  EXPECT_EQ(NumberExt::ToShortString(1e15, 3, 0), "1aa");
  ASSERT_TRUE(NumberExt::CodesBuilt());
  const std::vector<std::string>& codes = NumberExt::ExponentCodes();
  // Five fixed codes, the first for amounts that are not divided, plus 26 * 26 letter pairs make
  // 681. Index 31 = 5 + 26 is therefore ba.
  ASSERT_EQ(codes.size(), 681u);
  EXPECT_EQ(codes[4], "T");
  EXPECT_EQ(codes[6], "ab");
  EXPECT_EQ(codes[31], "ba");
  EXPECT_EQ(codes[680], "zz");
  // 700 divisions lie beyond the last index, 680, so the last code is used and the leading digits
  // stay 1.
  EXPECT_EQ(NumberExt::ToShortString("1" + std::string(3 * 700, '0'), 3, 0), "1zz");
  EXPECT_EQ(NumberExt::ExponentCodes().size(), 681u);
}

TEST_F(NumberText, RandomValueCombinesTwoDrawsInOrder) {
  engine::random::Seed(42);
  double value = NumberExt::RandomValue();
  engine::RandomStream reference(42);
  double a = reference.Range(0, INT_MAX);
  int b = reference.Range(0, INT_MAX);
  // The first draw supplies the high part and the second the lower eight digits: 3 and 250000007
  // would give 350000007. Swapping the draws changes the value.
  EXPECT_EQ(value, a * 100000000.0 + b % 100000000);
}

TEST_F(NumberText, IsNumericReadsEveryNumberStyle) {
  // Parentheses and a trailing minus are accepted as signs. The escape takes exactly four hex
  // digits, so that text is a currency sign followed by 5.
  for (const char* text :
       {"12", " 12 ", "-1.5e3", "+7", "1,234.5", "(5)", "5-", "\u00a45", ".5", "1.", "NaN", "-Infinity", "infinity"}) {
    EXPECT_TRUE(NumberExt::IsNumeric(text)) << text;
  }
  // Two signs at once, as in (-5), fail, as do a group comma before the first digit and an
  // exponent without digits.
  for (const char* text : {"", " ", "abc", ",1", "1.2.3", "(-5)", "--5", ".", "1 2", "(5", "5)", "0x10", "1e"}) {
    EXPECT_FALSE(NumberExt::IsNumeric(text)) << text;
  }
  EXPECT_TRUE(NumberExt::IsNumeric(3.5));
  EXPECT_TRUE(NumberExt::IsNumeric(std::string("7")));
  EXPECT_TRUE(NumberExt::IsNumeric(std::optional<int>(4)));
  EXPECT_FALSE(NumberExt::IsNumeric(std::optional<int>()));
  EXPECT_FALSE(NumberExt::IsNumeric(static_cast<const char*>(nullptr)));
  EXPECT_FALSE(NumberExt::IsNumeric(true));
  // A char is judged as the text it shows, not by its integer code.
  EXPECT_TRUE(NumberExt::IsNumeric('7'));
  EXPECT_FALSE(NumberExt::IsNumeric('a'));
}

}  // namespace
