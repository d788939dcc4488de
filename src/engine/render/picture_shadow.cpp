/*
 * Bakes a soft shadow into a picture without changing its size. ShadowAlpha makes the shifted,
 * blurred alpha, and AddPictureShadow lays the picture over it pixel by pixel, so shadow falling
 * past the border is cut off.
 */
#include "engine/render/picture_shadow.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// The picture's alpha, shifted and blurred by a box of the given radius, 0 to 1.
std::vector<float> ShadowAlpha(const Bitmap& picture, glm::ivec2 offset, int radius) {
  const int width = picture.width;
  const int height = picture.height;
  auto alphaAt = [&](int x, int y) {
    // Shifting the shadow forwards means reading backwards: with offset (2, 3), pixel (10, 10)
    // takes its alpha from (8, 7).
    const int sx = x - offset.x;
    const int sy = y - offset.y;
    if (sx < 0 || sy < 0 || sx >= width || sy >= height) return 0.f;
    return static_cast<float>(picture.Pixel(sx, sy).a) / 255.f;
  };
  std::vector<float> rows(static_cast<size_t>(width) * static_cast<size_t>(height));
  // Blurring rows and then columns takes 2 x 5 samples a pixel for radius 2, where a full box
  // takes 25.
  const float span = static_cast<float>(radius * 2 + 1);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int dx = -radius; dx <= radius; ++dx) sum += alphaAt(x + dx, y);
      rows[static_cast<size_t>(y * width + x)] = sum / span;
    }
  }
  std::vector<float> blurred(rows.size());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      float sum = 0;
      for (int dy = -radius; dy <= radius; ++dy) {
        const int row = y + dy;
        // Rows outside add nothing while the divisor stays whole, so the shadow fades towards the
        // border.
        if (row >= 0 && row < height) sum += rows[static_cast<size_t>(row * width + x)];
      }
      blurred[static_cast<size_t>(y * width + x)] = sum / span;
    }
  }
  return blurred;
}

}  // namespace

Bitmap AddPictureShadow(const Bitmap& picture, glm::ivec2 offset, int blurRadius, float opacity) {
  const std::vector<float> shadow = ShadowAlpha(picture, offset, std::max(blurRadius, 0));
  Bitmap result = picture;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const glm::vec4 top = glm::vec4(picture.Pixel(x, y)) / 255.f;
      const float under = shadow[static_cast<size_t>(y * picture.width + x)] * opacity;
      // The picture over black of the shadow's alpha, alpha not premultiplied.
      const float alpha = top.a + under * (1 - top.a);
      // Picture alpha 0.5 over shadow 0.3 gives alpha 0.65, and a white channel becomes 0.5 /
      // 0.65, about 0.77. Alpha 0 would divide by zero.
      const glm::vec3 color = alpha > 0 ? glm::vec3(top) * top.a / alpha : glm::vec3(0);
      const glm::vec4 out = glm::round(glm::clamp(glm::vec4(color, alpha), 0.f, 1.f) * 255.f);
      result.SetPixel(x, y, glm::u8vec4(out));
    }
  }
  return result;
}

}  // namespace engine
