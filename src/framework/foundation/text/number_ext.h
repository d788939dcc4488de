#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Short amount texts such as "1,234K" or "1.23M". digit is the largest number of integer digits kept, precision
// the digits shown after the point (cut, never rounded). A negative amount reads as its magnitude with a minus
// sign in front.
namespace orvix::NumberExt {

// The letters of the generated codes, in order.
inline constexpr std::string_view kAlphabe = "abcdefghijklmnopqrstuvwxyz";
// The number of letters of each generated code.
inline constexpr int kMaxCharDigit = 2;

// The code appended to a short text, indexed by the number of three-digit groups dropped: "", "K", "M", "B", "T",
// then "aa" to "zz" once built.
const std::vector<std::string>& ExponentCodes();
// Whether the generated codes have been appended.
bool CodesBuilt();

std::string ToShortString(int value, int digit);
std::string ToShortString(double value, int digit, int precision);
std::string ToShortString(float value, int digit, int precision);
std::string ToShortString(std::int64_t value, int digit, int precision);
// The shortening itself, over a text of decimal digits.
std::string ToShortString(std::string_view str, int digit, int precision);

// Any other whole number reads as a 64-bit one.
template <std::integral I>
  requires(!std::same_as<I, bool> && !std::same_as<I, std::int64_t>)
std::string ToShortString(I value, int digit, int precision) {
  if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
    char text[24];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return ToShortString(std::string_view(text, static_cast<std::size_t>(end - text)), digit,
                         value > 999 ? precision : 0);
  } else {
    return ToShortString(static_cast<std::int64_t>(value), digit, precision);
  }
}

// Appends every code of charLen letters of kAlphabe to the codes, first letter changing slowest.
void InitNumberCodes(int charLen);
// The recursive steps of InitNumberCodes; each gives the next letter index.
int Iter(const std::string& code, int step, int i);
int IterChar(const std::string& code, int step, int i);

// a * 100000000 + (b mod 100000000), a and b drawn in that order from [0, 2147483647).
double RandomValue();

// Whether a text reads as a number: surrounding white space, a leading or trailing sign or parentheses, one
// decimal point, thousands separators, an exponent, the currency sign or the words for infinity and not-a-number.
bool IsNumericText(std::string_view text);

// Whether a value's text reads as a number; a missing value does not.
template <typename T>
bool IsNumeric(const T& expression) {
  if constexpr (std::same_as<T, bool>) {
    return false;
  } else if constexpr (std::same_as<T, char> || std::same_as<T, char8_t>) {
    // A character's text is the character itself, so only a digit reads as a number.
    const char text = static_cast<char>(expression);
    return IsNumericText(std::string_view(&text, 1));
  } else if constexpr (std::same_as<T, char16_t> || std::same_as<T, char32_t> || std::same_as<T, wchar_t>) {
    char32_t code = static_cast<char32_t>(expression);
    return code >= U'0' && code <= U'9';
  } else if constexpr (std::is_arithmetic_v<T>) {
    return true;
  } else if constexpr (std::is_pointer_v<T> && !std::is_convertible_v<T, std::string_view>) {
    return expression != nullptr && IsNumeric(*expression);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    if constexpr (std::is_pointer_v<T>) {
      if (expression == nullptr) return false;
    }
    return IsNumericText(std::string_view(expression));
  } else if constexpr (requires {
                         expression.has_value();
                         *expression;
                       }) {
    return expression.has_value() && IsNumeric(*expression);
  } else {
    static_assert(sizeof(T) == 0, "IsNumeric takes numbers, texts and optionals of them");
  }
}

}  // namespace orvix::NumberExt
