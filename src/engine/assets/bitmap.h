#pragma once

#include <glm/vec4.hpp>

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

// An RGBA8 picture, rows from the top, alpha not premultiplied.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  static Bitmap Filled(int width, int height, glm::u8vec4 color);
  glm::u8vec4 Pixel(int x, int y) const;
  void SetPixel(int x, int y, glm::u8vec4 color);
  bool Empty() const { return width <= 0 || height <= 0; }
};

std::vector<std::uint8_t> EncodePng(const Bitmap& image);
// PNG or JPG; throws std::runtime_error with the decoder's reason.
Bitmap DecodeImage(std::span<const std::uint8_t> bytes);

// Both throw std::runtime_error naming the file.
void WritePngFile(const std::filesystem::path& path, const Bitmap& image);
Bitmap ReadImageFile(const std::filesystem::path& path);

}  // namespace engine
