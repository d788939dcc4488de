/*
 * Converts between PNG or JPG bytes and RGBA pixels in memory through stb. Decoding asks for four
 * channels whatever the source holds, so its result has the size that EncodePng demands. Failures
 * reported by stb become std::runtime_error.
 */
#include "engine/assets/image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace engine::assets {
namespace {

std::size_t ByteCount(int width, int height) {
  // Widened before multiplying, so the product is not computed in int.
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

void AppendBytes(void* context, void* data, int size) {
  // stb passes back the pointer given to the write call, here the output vector.
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  const auto* begin = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), begin, begin + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const Image& image) {
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() != ByteCount(image.width, image.height)) {
    throw std::runtime_error("cannot encode an empty or malformed image as PNG");
  }
  std::vector<std::uint8_t> bytes;
  // The last argument is the row stride in bytes: rows are packed, so width 10 gives 40.
  if (!stbi_write_png_to_func(AppendBytes, &bytes, image.width, image.height, 4, image.pixels.data(),
                              image.width * 4)) {
    throw std::runtime_error("the PNG encoder failed");
  }
  return bytes;
}

Image DecodeImage(std::span<const std::uint8_t> bytes) {
  // Checked before the narrowing cast to int in the stb call.
  if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw std::runtime_error("the image file is too large");
  }
  Image image;
  int channels = 0;
  stbi_uc* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &image.width, &image.height,
                                           &channels, STBI_rgb_alpha);
  if (!decoded) throw std::runtime_error(std::string("not a PNG or JPG image: ") + stbi_failure_reason());
  image.pixels.assign(decoded, decoded + ByteCount(image.width, image.height));
  stbi_image_free(decoded);
  return image;
}

}  // namespace engine::assets
