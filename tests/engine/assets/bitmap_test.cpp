/*
 * Checks that pictures survive encoding and decoding, and that a shadow is laid under a picture
 * where its offset says. Gradient supplies a picture whose pixels differ by position for the exact
 * PNG comparisons, while JPEG, being lossy, is checked on a flat colour with a tolerance. The
 * shadow test uses an opaque square on a clear ground and samples chosen pixels inside, beside and
 * beyond the shadow.
 */
#include "engine/assets/bitmap.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>

#include "engine/render/picture_shadow.h"

namespace engine {
namespace {

// Red follows x and green follows y, so swapped axes or channels would show. No channel wraps: at
// the far corner (6, 4) red is 180, green 200 and alpha 255 - 120 = 135.
Bitmap Gradient() {
  Bitmap image = Bitmap::Filled(7, 5, {0, 0, 0, 255});
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.SetPixel(x, y,
                     {static_cast<std::uint8_t>(x * 30), static_cast<std::uint8_t>(y * 50), 200,
                      static_cast<std::uint8_t>(255 - x * y * 5)});
    }
  }
  return image;
}

TEST(Bitmap, PngKeepsEveryPixelAndItsAlpha) {
  const Bitmap original = Gradient();
  const Bitmap decoded = DecodeImage(EncodePng(original));
  EXPECT_EQ(decoded.width, 7);
  EXPECT_EQ(decoded.height, 5);
  EXPECT_EQ(decoded.pixels, original.pixels);
}

TEST(Bitmap, PngFilesRoundTripAndMissingOnesNameTheirPath) {
  const auto path = std::filesystem::path(testing::TempDir()) / "round_trip.png";
  WritePngFile(path, Gradient());
  EXPECT_EQ(ReadImageFile(path).pixels, Gradient().pixels);
  // With the file gone, the same path serves for the missing-file case.
  std::filesystem::remove(path);
  EXPECT_THROW(
      {
        try {
          ReadImageFile(path);
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("round_trip.png"), std::string::npos);
          // Thrown on so that EXPECT_THROW sees it too: the inner catch checks the text, the outer
          // macro that there was an error at all.
          throw;
        }
      },
      std::runtime_error);
}

TEST(Bitmap, JpegDecodesToNearlyItsColours) {
  const Bitmap flat = Bitmap::Filled(16, 16, {200, 100, 50, 255});
  std::vector<std::uint8_t> jpeg;
  // The writer hands over its output in pieces, so the callback appends; &jpeg comes back to it as
  // out.
  stbi_write_jpg_to_func(
      [](void* out, void* data, int size) {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(out);
        bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
      },
      &jpeg, flat.width, flat.height, 4, flat.pixels.data(), 95);
  const Bitmap decoded = DecodeImage(jpeg);
  ASSERT_EQ(decoded.width, 16);
  const glm::u8vec4 middle = decoded.Pixel(8, 8);
  EXPECT_NEAR(middle.r, 200, 4);
  EXPECT_NEAR(middle.g, 100, 4);
  EXPECT_NEAR(middle.b, 50, 4);
  // JPEG stores no alpha, so decoding has to fill in opaque.
  EXPECT_EQ(middle.a, 255);
}

TEST(Bitmap, BadInputIsAnError) {
  const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
  EXPECT_THROW(DecodeImage(garbage), std::runtime_error);
  EXPECT_THROW(EncodePng(Bitmap{}), std::runtime_error);
  // A 2 by 2 picture needs 16 bytes, so three do not match its size.
  EXPECT_THROW(EncodePng(Bitmap{.width = 2, .height = 2, .pixels = {1, 2, 3}}), std::runtime_error);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(PictureShadow, LiesUnderThePictureDownAndRight) {
  Bitmap picture = Bitmap::Filled(20, 20, glm::u8vec4(0));
  for (int y = 5; y < 15; ++y) {
    for (int x = 5; x < 15; ++x) picture.SetPixel(x, y, {250, 40, 40, 255});
  }
  // The square covers 5 to 14 on both axes; moved by 3, its shadow covers 8 to 17. Pixel (16, 16)
  // is thus clear of the square but inside the shadow, black at half of 255, and (3, 3) lies
  // outside both.
  const Bitmap shadowed = AddPictureShadow(picture, {3, 3}, 1, 0.5f);
  EXPECT_EQ(shadowed.Pixel(10, 10), picture.Pixel(10, 10));
  const glm::u8vec4 below = shadowed.Pixel(16, 16);
  EXPECT_EQ(glm::ivec3(below), glm::ivec3(0));
  EXPECT_NEAR(below.a, 128, 2);
  EXPECT_EQ(shadowed.Pixel(3, 3).a, 0);
  EXPECT_EQ(shadowed.Pixel(16, 12).a, below.a);
  // Blurred at its edge.
  EXPECT_GT(shadowed.Pixel(18, 16).a, 0);
  // Column 18 is one past the shadow's hard edge at 17, so blurring leaves it partly covered.
  EXPECT_LT(shadowed.Pixel(18, 16).a, below.a);
}

}  // namespace
}  // namespace engine
