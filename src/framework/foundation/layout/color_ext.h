#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace orvix::ColorExt {

// A colour written the HTML way: "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or one of the common colour names
// ("red", "darkblue", "grey" ...), case ignored. A text that is no colour gives transparent black.
engine::Color Parse(std::string_view htmlColor);

}  // namespace orvix::ColorExt
