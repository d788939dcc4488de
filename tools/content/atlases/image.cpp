/*
 * Converts Cairo's pixels to straight RGBA and spreads colour into clear pixels around a drawing.
 * Both work on an Image, whose pixels start out as zero, that is clear black.
 */
#include "image.h"

#include <algorithm>
#include <cstring>

namespace content {

Image::Image(int width, int height)
    : width(width), height(height), rgba(static_cast<std::size_t>(width) * height * 4, 0) {}

Image ImageFromPremultipliedArgb(const uint8_t* data, int width, int height, int stride) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint32_t word;
      // Copying the whole word keeps the machine's byte order, so the shifts below find alpha and
      // colours whatever that order is.
      std::memcpy(&word, data + static_cast<std::size_t>(y) * stride + x * 4, 4);
      const uint32_t alpha = word >> 24;
      uint8_t* out = image.Pixel(x, y);
      out[3] = static_cast<uint8_t>(alpha);
      // Skips a division by zero; the colour stays 0.
      if (alpha == 0) continue;
      for (int channel = 0; channel < 3; ++channel) {
        const uint32_t premultiplied = (word >> (16 - 8 * channel)) & 0xff;
        // Undoes the premultiplication, rounding to nearest: 64 at alpha 128 gives (16320 + 64) /
        // 128 = 128. The cap catches a colour larger than its alpha.
        out[channel] = static_cast<uint8_t>(std::min<uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha));
      }
    }
  }
  return image;
}

void BleedIntoClearPixels(Image& image, int reach) {
  // Which pixels hold a colour worth spreading: drawn ones first, then each ring filled by the pass before.
  std::vector<bool> coloured(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x)
      coloured[static_cast<std::size_t>(y) * image.width + x] = image.Pixel(x, y)[3] > 0;
  }
  for (int pass = 0; pass < reach; ++pass) {
    // Marks go into a copy, so a pass grows the colour by exactly one pixel. Marking in place
    // would let pixels filled earlier in the scan feed later ones and smear colour right and down.
    std::vector<bool> next = coloured;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (coloured[static_cast<std::size_t>(y) * image.width + x]) continue;
        int sum[3] = {0, 0, 0};
        int count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx;
            const int ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            if (!coloured[static_cast<std::size_t>(ny) * image.width + nx]) continue;
            const uint8_t* neighbour = image.Pixel(nx, ny);
            for (int channel = 0; channel < 3; ++channel) sum[channel] += neighbour[channel];
            ++count;
          }
        }
        if (count == 0) continue;
        uint8_t* pixel = image.Pixel(x, y);
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<uint8_t>(sum[channel] / count);
        next[static_cast<std::size_t>(y) * image.width + x] = true;
      }
    }
    coloured = std::move(next);
  }
}

}  // namespace content
