/*
 * Converts colours to and from hex text, with two digits for each channel and the alpha pair
 * optional.
 */
#include "engine/core/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha stays 1 when the text has only six digits.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
    unsigned byte = 0;
    const char* first = text.data() + 1 + i * 2;
    auto [end, error] = std::from_chars(first, first + 2, byte, 16);
    // Both digits must be consumed, so "1g" fails although from_chars reads the 1.
    if (error != std::errc() || end != first + 2) return std::nullopt;
    channels[i] = static_cast<float>(byte) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  std::string hex = fmt::format("#{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b));
  // An opaque colour is written in the short form, which FromHex reads back with alpha 1.
  if (a < 1.f) hex += fmt::format("{:02x}", byte(a));
  return hex;
}

}  // namespace engine
