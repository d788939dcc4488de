#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace engine::assets {

// A decoded picture: RGBA, 8 bits a channel, alpha not premultiplied, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

// Both throw std::runtime_error with the reason: an empty or malformed image, or bytes that are no PNG or JPG.
std::vector<std::uint8_t> EncodePng(const Image& image);
Image DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace engine::assets
