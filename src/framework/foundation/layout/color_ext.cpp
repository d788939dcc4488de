#include "framework/foundation/layout/color_ext.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string>

namespace orvix::ColorExt {
namespace {

constexpr engine::Color kTransparentBlack{0, 0, 0, 0};

struct NamedColor {
  std::string_view name;
  std::string_view hex;
};

constexpr std::array kNamedColors{
    NamedColor{"red", "#ff0000"},      NamedColor{"cyan", "#00ffff"},      NamedColor{"blue", "#0000ff"},
    NamedColor{"darkblue", "#0000a0"}, NamedColor{"lightblue", "#add8e6"}, NamedColor{"purple", "#800080"},
    NamedColor{"yellow", "#ffff00"},   NamedColor{"lime", "#00ff00"},      NamedColor{"fuchsia", "#ff00ff"},
    NamedColor{"white", "#ffffff"},    NamedColor{"silver", "#c0c0c0"},    NamedColor{"grey", "#808080"},
    NamedColor{"gray", "#808080"},     NamedColor{"black", "#000000"},     NamedColor{"orange", "#ffa500"},
    NamedColor{"brown", "#a52a2a"},    NamedColor{"maroon", "#800000"},    NamedColor{"green", "#008000"},
    NamedColor{"olive", "#808000"},    NamedColor{"navy", "#000080"},      NamedColor{"teal", "#008080"},
    NamedColor{"aqua", "#00ffff"},     NamedColor{"magenta", "#ff00ff"},
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

// "#rgb" and "#rgba" are the long forms with every digit doubled.
std::string Expanded(std::string_view hex) {
  if (hex.size() != 4 && hex.size() != 5) return std::string(hex);
  std::string longForm = "#";
  for (char digit : hex.substr(1)) longForm.append(2, digit);
  return longForm;
}

}  // namespace

engine::Color Parse(std::string_view htmlColor) {
  std::string text = Lowered(htmlColor);
  if (!text.starts_with('#')) {
    auto named = std::ranges::find(kNamedColors, std::string_view(text), &NamedColor::name);
    if (named == kNamedColors.end()) return kTransparentBlack;
    text = named->hex;
  }
  return engine::Color::FromHex(Expanded(text)).value_or(kTransparentBlack);
}

}  // namespace orvix::ColorExt
