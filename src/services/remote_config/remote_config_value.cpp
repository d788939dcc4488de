/*
 * Reads a stored text as an integer, a number or a switch; a reading takes the whole text or
 * throws, and nothing is trimmed.
 */
#include "services/remote_config/remote_config_value.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace services {
namespace {

// "Whole" is about the text, not the number: AsDouble reads fractions through it too.
template <typename Number>
Number ParseWhole(const std::string& text, const char* kind) {
  Number number{};
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars stops at the first character it cannot use, so the end is checked as well: "12"
  // gives 12, while "12px" stops at the "p" and is refused. A leading space, a leading plus sign
  // and a number out of range are refused too.
  if (text.empty() || error != std::errc() || stop != end) {
    throw std::invalid_argument("remote value \"" + text + "\" is not " + kind);
  }
  return number;
}

std::string Lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return text;
}

constexpr std::array<std::string_view, 6> kTrueTexts = {"true", "1", "t", "yes", "y", "on"};
constexpr std::array<std::string_view, 7> kFalseTexts = {"false", "0", "f", "no", "n", "off", ""};

}  // namespace

std::int64_t RemoteConfigValue::AsLong() const { return ParseWhole<std::int64_t>(text_, "an integer"); }

double RemoteConfigValue::AsDouble() const { return ParseWhole<double>(text_, "a number"); }

bool RemoteConfigValue::AsBool() const {
  std::string lowered = Lowered(text_);
  if (std::ranges::find(kTrueTexts, lowered) != kTrueTexts.end()) return true;
  if (std::ranges::find(kFalseTexts, lowered) != kFalseTexts.end()) return false;
  throw std::invalid_argument("remote value \"" + text_ + "\" is not a switch");
}

}  // namespace services
