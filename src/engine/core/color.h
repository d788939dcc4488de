#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Straight (not premultiplied) RGBA in 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  // "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> FromHex(std::string_view text);
  std::string ToHex() const;
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  bool operator==(const Color&) const = default;
};

}  // namespace engine
