#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

// A picture in straight-alpha RGBA, rows top first.
struct Image {
  Image() = default;
  Image(int width, int height);

  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }

  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Cairo keeps premultiplied 32-bit words (alpha in the high byte); the atlas wants straight RGBA.
Image ImageFromPremultipliedArgb(const uint8_t* data, int width, int height, int stride);

// Gives fully clear pixels near a drawn edge the colour of their drawn neighbours, so that filtering across the
// edge blends towards the sprite's own colour instead of black. Alpha stays as it is.
void BleedIntoClearPixels(Image& image, int reach);

}  // namespace content
