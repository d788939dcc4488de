/*
 * Creates, edits, encodes and decodes RGBA8 pictures, going through stb for the PNG and JPG
 * formats. The file functions wrap the in-memory ones and add the path to their errors. Pixels lie
 * row by row, four bytes each, and decoding converts other channel layouts to that form.
 */
#include "engine/assets/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

Bitmap Bitmap::Filled(int width, int height, glm::u8vec4 color) {
  Bitmap image{.width = width, .height = height};
  // Casting before multiplying keeps a large picture from overflowing int: 30000 x 30000 x 4 is
  // 3.6 billion bytes.
  image.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  for (size_t i = 0; i < image.pixels.size(); i += 4) {
    for (int c = 0; c < 4; ++c) image.pixels[i + static_cast<size_t>(c)] = color[c];
  }
  return image;
}

glm::u8vec4 Bitmap::Pixel(int x, int y) const {
  // Pixel (2, 1) of a 4-wide picture starts at (1 * 4 + 2) * 4 = 24. Because at() checks only
  // against the buffer's end, x must stay below width: x = 4 in row 0 lands on the first pixel of
  // row 1.
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  return {pixels.at(at), pixels.at(at + 1), pixels.at(at + 2), pixels.at(at + 3)};
}

void Bitmap::SetPixel(int x, int y, glm::u8vec4 color) {
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
  for (int c = 0; c < 4; ++c) pixels.at(at + static_cast<size_t>(c)) = color[c];
}

std::vector<std::uint8_t> EncodePng(const Bitmap& image) {
  // stb reads width * height * 4 bytes through a bare pointer, so the buffer must be exactly that
  // long.
  if (image.Empty() ||
      image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    throw std::runtime_error("cannot encode an empty or malformed picture as PNG");
  }
  std::vector<std::uint8_t> bytes;
  // stb may hand over the output in pieces, so each one is appended.
  auto append = [](void* context, void* data, int size) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), begin, begin + size);
  };
  if (stbi_write_png_to_func(append, &bytes, image.width, image.height, 4, image.pixels.data(), image.width * 4) == 0) {
    throw std::runtime_error("PNG encoding failed");
  }
  return bytes;
}

Bitmap DecodeImage(std::span<const std::uint8_t> bytes) {
  // stb takes the length as an int.
  if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw std::runtime_error("picture too large");
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* data =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, STBI_rgb_alpha);
  if (data == nullptr) throw std::runtime_error(fmt::format("cannot decode the picture: {}", stbi_failure_reason()));
  Bitmap image{.width = width, .height = height};
  image.pixels.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  // The pixels were copied above, so stb's own buffer can go.
  stbi_image_free(data);
  return image;
}

void WritePngFile(const std::filesystem::path& path, const Bitmap& image) {
  // Encoding comes first, so a malformed picture throws before an existing file is truncated.
  const std::vector<std::uint8_t> bytes = EncodePng(image);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out buffered write errors, which the stream's destructor would swallow.
  if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

Bitmap ReadImageFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("cannot open {}", path.string()));
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  try {
    return DecodeImage(bytes);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
  }
}

}  // namespace engine
