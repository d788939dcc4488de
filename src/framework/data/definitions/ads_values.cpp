/*
 * Formats a rectangle's position and size as one line of text.
 */
#include "framework/data/definitions/ads_values.h"

#include <fmt/format.h>

namespace orvix {

std::string AdsRect::ToString() const { return fmt::format("(x:{}, y:{}, width:{}, height:{})", x, y, width, height); }

}  // namespace orvix
