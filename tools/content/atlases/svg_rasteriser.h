#pragma once

#include <filesystem>

#include "atlas_description.h"
#include "image.h"

namespace content {

// The SVG's own width and height in design units (its viewBox when it gives no size).
Size2 ReadSvgSize(const std::filesystem::path& file);

// Draws the whole document stretched over width x height pixels.
Image RasteriseSvg(const std::filesystem::path& file, int width, int height);

}  // namespace content
