/*
 * Shortens amounts to a few leading digits plus a magnitude code, and tests whether a text reads
 * as a number. The numeric overloads turn their value into decimal text and pass it to the text
 * overload, which strips the minus sign and lets Shorten choose the digits. The codes sit in one
 * shared table that starts with five entries; the first amount that needs more makes CodeFor
 * append the two-letter ones. The number test scans its text by hand and uses none of that state.
 */
#include "framework/foundation/text/number_ext.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/process_reset.h"
#include "engine/core/random.h"

namespace orvix::NumberExt {
namespace {

struct Codes {
  std::vector<std::string> exponentCodes{"", "K", "M", "B", "T"};
  bool init = false;
};

Codes& State() {
  static engine::ProcessState<Codes> codes;
  return codes.Get();
}

// Builds the letter codes only when an index runs past the table. With two letters 26 * 26 = 676
// codes join the first 5, so index 5 is "aa" and 680 is "zz"; anything larger also gets "zz". The
// reference points into the table, and a later append may invalidate it.
const std::string& CodeFor(std::size_t groupsDropped) {
  Codes& codes = State();
  if (!codes.init && groupsDropped >= codes.exponentCodes.size()) InitNumberCodes(kMaxCharDigit);
  return codes.exponentCodes[std::min(groupsDropped, codes.exponentCodes.size() - 1)];
}

// Commas before every third digit from the end.
std::string Grouped(std::string_view head) {
  std::string grouped(head);
  // Walking from the end keeps the positions still to come valid after each insertion: "1234567"
  // gets its commas at 4 and then 1, giving "1,234,567". The index is signed so that it can fall
  // below zero and end the loop.
  for (std::ptrdiff_t at = static_cast<std::ptrdiff_t>(grouped.size()) - 3; at > 0; at -= 3) {
    grouped.insert(static_cast<std::size_t>(at), 1, ',');
  }
  return grouped;
}

// The digits that follow the head, the decimal point passed over, cut or padded with zeros to precision.
std::string Decimals(std::string_view tail, int precision) {
  std::string decimals;
  for (char c : tail) {
    if (static_cast<int>(decimals.size()) == precision) break;
    if (c != '.') decimals.push_back(c);
  }
  decimals.resize(static_cast<std::size_t>(precision), '0');
  return decimals;
}

// Keeps the incomplete leading group, then adds whole groups while they fit in digit. "1234567"
// with digit 3 and precision 2 keeps "1", drops two groups and gives "1.23M"; with digit 4 and
// precision 0 it keeps "1,234" and drops one, giving "1,234K".
std::string Shorten(std::string_view digits, int digit, int precision) {
  std::string_view integer = digits.substr(0, digits.find('.'));
  std::size_t length = integer.size();
  std::size_t kept = length % 3;
  std::size_t groups = length / 3;
  std::size_t groupsKept = 0;
  while (groupsKept < groups && kept + 3 <= static_cast<std::size_t>(digit)) {
    kept += 3;
    ++groupsKept;
  }
  std::size_t dropped = groups - groupsKept;
  std::size_t headLength = length - 3 * dropped;
  std::string text = Grouped(digits.substr(0, headLength));
  if (precision > 0) {
    std::string_view tail = digits.substr(headLength);
    // With no group dropped the decimals are the number's own, after its point. Otherwise they
    // begin with the first dropped digit.
    if (dropped == 0) tail = integer.size() < digits.size() ? digits.substr(integer.size() + 1) : std::string_view();
    text += '.';
    text += Decimals(tail, precision);
  }
  return text + CodeFor(dropped);
}

std::string WholeNumberText(double rounded) {
  // Room for the longest finite double, 309 digits and a sign.
  char text[400];
  auto result = std::to_chars(text, text + sizeof text, rounded, std::chars_format::fixed, 0);
  return std::string(text, result.ptr);
}

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

const std::vector<std::string>& ExponentCodes() { return State().exponentCodes; }
bool CodesBuilt() { return State().init; }

std::string ToShortString(std::string_view str, int digit, int precision) {
  // Below 3 a length divisible by three, such as "123456", would keep no digit at all, so the text
  // goes back unshortened.
  if (digit < 3) return std::string(str);
  if (str.starts_with('-')) return "-" + Shorten(str.substr(1), digit, precision);
  return Shorten(str, digit, precision);
}

std::string ToShortString(int value, int digit) { return ToShortString(std::to_string(value), digit, 0); }

std::string ToShortString(std::int64_t value, int digit, int precision) {
  // Amounts of up to three digits lose no group, so they show no decimals: 999 stays "999", while
  // 1000 with digit 3 and precision 2 becomes "1.00K".
  bool large = value > 999 || value < -999;
  return ToShortString(std::to_string(value), digit, large ? precision : 0);
}

std::string ToShortString(double value, int digit, int precision) {
  if (!std::isfinite(value)) return WholeNumberText(value);
  // The size test looks at the value before rounding, so 999.6 with digit 3 gives "1K" without
  // decimals. From 1000 on, the decimals come from dropped digits of the rounded number: 1234.6
  // with precision 2 reads "1.23K".
  bool small = std::fabs(value) < 1000;
  return ToShortString(WholeNumberText(std::round(value)), digit, small ? 0 : precision);
}

std::string ToShortString(float value, int digit, int precision) {
  return ToShortString(static_cast<double>(value), digit, precision);
}

// Appends without looking at the flag, so a second call would add the same codes again at higher
// indices. CodeFor checks the flag before calling.
void InitNumberCodes(int charLen) {
  Iter("", charLen, 0);
  State().init = true;
}

int Iter(const std::string& code, int step, int i) {
  // No increment here: IterChar returns the next letter index. From "" with step 2, each first
  // letter recurses once and its 26 second letters are pushed, "aa", "ab" and so on.
  for (int a = 0; a < static_cast<int>(kAlphabe.size());) a = IterChar(code, step - 1, a);
  return i + 1;
}

int IterChar(const std::string& code, int step, int i) {
  std::string text = code + kAlphabe[static_cast<std::size_t>(i)];
  if (step > 0) return Iter(text, step, i);
  State().exponentCodes.push_back(std::move(text));
  return i + 1;
}

double RandomValue() {
  constexpr int kBound = std::numeric_limits<int>::max();
  // Held as a double because the product, up to about 2.1e17, overflows an int. Results above 2^53
  // are rounded to the nearest double.
  double a = engine::random::Range(0, kBound);
  int b = engine::random::Range(0, kBound);
  return a * 100000000.0 + static_cast<double>(b % 100000000);
}

bool IsNumericText(std::string_view text) {
  constexpr std::string_view kCurrency = "\u00a4";
  auto trimWhite = [](std::string_view& rest) {
    while (!rest.empty() && IsWhite(rest.front())) rest.remove_prefix(1);
    while (!rest.empty() && IsWhite(rest.back())) rest.remove_suffix(1);
  };
  std::string_view rest = text;
  trimWhite(rest);
  bool sign = false;
  bool parenthesis = false;
  bool currency = false;
  // Sign, parenthesis and currency sign, each at most once, in any order around the number.
  auto takeMarks = [&](bool front) {
    bool took = true;
    while (took && !rest.empty()) {
      took = false;
      char c = front ? rest.front() : rest.back();
      std::string_view end = front ? rest.substr(0, std::min(rest.size(), kCurrency.size()))
                                   : rest.substr(rest.size() - std::min(rest.size(), kCurrency.size()));
      // A sign is refused while a parenthesis is open, and the other way round, since both mark a
      // negative amount.
      if ((c == '+' || c == '-') && !sign && !parenthesis) {
        sign = took = true;
      } else if (front && c == '(' && !sign && !parenthesis) {
        parenthesis = took = true;
      } else if (!front && c == ')' && parenthesis) {
        parenthesis = false;
        took = true;
      } else if (end == kCurrency && !currency) {
        currency = true;
        front ? rest.remove_prefix(kCurrency.size()) : rest.remove_suffix(kCurrency.size());
        trimWhite(rest);
        took = true;
        // The currency sign takes two bytes and is already removed, so the one-byte removal below
        // must not run.
        continue;
      }
      if (took) {
        front ? rest.remove_prefix(1) : rest.remove_suffix(1);
        trimWhite(rest);
      }
    }
  };
  takeMarks(true);
  bool opened = parenthesis;
  takeMarks(false);
  // Catches a parenthesis left open, and a sign inside a closed pair: in "(5-)" the back pass
  // takes ")" first and then "-".
  if (parenthesis || (opened && sign)) return false;
  for (std::string_view word : {"NaN", "Infinity", "\u221e"}) {
    if (rest.size() == word.size() && std::ranges::equal(rest, word, [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        })) {
      return true;
    }
  }
  std::size_t at = 0;
  int digits = 0;
  // Commas may stand anywhere after the first digit; group sizes are not checked, so "1,2" passes
  // and ",1" does not.
  while (at < rest.size() && (std::isdigit(static_cast<unsigned char>(rest[at])) || (rest[at] == ',' && digits > 0))) {
    digits += rest[at] != ',';
    ++at;
  }
  if (at < rest.size() && rest[at] == '.') {
    ++at;
    while (at < rest.size() && std::isdigit(static_cast<unsigned char>(rest[at]))) {
      ++digits;
      ++at;
    }
  }
  if (digits == 0) return false;
  if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
    std::size_t exponent = at + 1;
    if (exponent < rest.size() && (rest[exponent] == '+' || rest[exponent] == '-')) ++exponent;
    std::size_t exponentDigits = exponent;
    while (exponentDigits < rest.size() && std::isdigit(static_cast<unsigned char>(rest[exponentDigits]))) {
      ++exponentDigits;
    }
    // Without exponent digits the position stays on the "e", and the final check then refuses
    // texts such as "1e+".
    if (exponentDigits > exponent) at = exponentDigits;
  }
  return at == rest.size();
}

}  // namespace orvix::NumberExt
