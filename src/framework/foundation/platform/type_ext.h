#pragma once

#include <type_traits>

namespace orvix::TypeExt {

template <typename T>
constexpr bool IsCharacter() {
  using U = std::remove_cv_t<T>;
  return std::is_same_v<U, char> || std::is_same_v<U, wchar_t> || std::is_same_v<U, char8_t> ||
         std::is_same_v<U, char16_t> || std::is_same_v<U, char32_t>;
}

// The integers of 8 to 64 bits, signed or not, and the floating-point types; an enumeration counts as its
// underlying integer. Switches and characters are not numbers (signed and unsigned char are 8-bit integers).
template <typename T>
constexpr bool IsNumericType() {
  using U = std::remove_cv_t<T>;
  if constexpr (std::is_enum_v<U>) {
    return IsNumericType<std::underlying_type_t<U>>();
  } else {
    return std::is_arithmetic_v<U> && !std::is_same_v<U, bool> && !IsCharacter<U>();
  }
}

}  // namespace orvix::TypeExt
