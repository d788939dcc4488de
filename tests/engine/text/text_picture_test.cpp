/*
 * Draws one outlined label with a shadow in software and checks the result by counting colours.
 * The layout is turned into quads, which fills the glyph atlas, and Draw copies the atlas texels
 * under those quads into a picture of floating-point colours. The counts prove that letters, rim
 * and background all show in fair amounts, and the picture is then written as a PNG for people to
 * look at.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_quads.h"
#include "engine/text/text_layout.h"
#include "text_fonts.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace engine {
namespace {

// Rows run from the top down without padding, so pixel x, y is at y * width + x.
struct Picture {
  int width;
  int height;
  std::vector<glm::vec3> pixels;
};

// Draws quads the way the renderer will: texel times colour, straight alpha, over what is there. Quads
// stand on whole pixels at this scale, so texels map one to one.
void Draw(Picture& picture, const std::vector<GlyphQuad>& quads, const GlyphAtlas& atlas, float scale) {
  for (const GlyphQuad& quad : quads) {
    const AtlasPage& page = atlas.Page(quad.page);
    const int left = static_cast<int>(std::lround(quad.rect.x0 * scale));
    // Layout y grows upwards and picture rows run down, so the quad's upper edge y1 gives its
    // first row. In a picture 180 high at scale 2, a y1 of 80 starts at row 180 - 160 = 20.
    const int top = picture.height - static_cast<int>(std::lround(quad.rect.y1 * scale));
    const int u = static_cast<int>(std::lround(quad.uv.x0 * static_cast<float>(page.Width())));
    // uv.y1 belongs to the same upper edge as rect.y1, so v is the first atlas row to read, and
    // both rows count up together below.
    const int v = static_cast<int>(std::lround(quad.uv.y1 * static_cast<float>(page.Height())));
    const int width = static_cast<int>(std::lround(quad.rect.Width() * scale));
    const int height = static_cast<int>(std::lround(quad.rect.Height() * scale));
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        // Rims and shadows may reach over the picture's edge. Without this the index would leave
        // the pixel array or land in a neighbouring row.
        if (left + x < 0 || left + x >= picture.width || top + y < 0 || top + y >= picture.height) continue;
        // Four bytes a texel: red, green, blue, alpha.
        const uint8_t* texel = &page.Pixels()[(static_cast<size_t>(v + y) * page.Width() + u + x) * 4];
        const glm::vec4 source = glm::vec4(texel[0], texel[1], texel[2], texel[3]) / 255.f * quad.color;
        glm::vec3& target = picture.pixels[static_cast<size_t>(top + y) * picture.width + left + x];
        // Alpha is not yet multiplied into the colour, so it is applied here: white at 0.25 over
        // 0.2 gives 0.25 + 0.2 * 0.75 = 0.4.
        target = glm::vec3(source) * source.a + target * (1 - source.a);
      }
    }
  }
}

int CountNear(const Picture& picture, glm::vec3 color) {
  int count = 0;
  // The comparison adds 0 or 1. The distance covers all three channels together: 0.03 off in each
  // is already about 0.052 and does not count, so most blended edge pixels stay out.
  for (const glm::vec3& pixel : picture.pixels) count += glm::length(pixel - color) < 0.05f;
  return count;
}

TEST(TextPicture, OutlinedLabelShowsWhiteLettersInADarkRimOverTheBackground) {
  const float scale = 2;
  const glm::vec2 box{300, 90};
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Level 12");
  layout.Arrange(
      {.box = box, .fontSize = 64, .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle});
  GlyphAtlas atlas;
  const glm::vec3 background{0.16f, 0.45f, 0.95f};
  const glm::vec3 rim{0.05f, 0.16f, 0.45f};
  const TextLook look{.pixelScale = scale,
                      .outlineWidth = 4,
                      .outlineColor = glm::vec4(rim, 1),
                      .shadowOffset = {0, -4},
                      .shadowBlur = 3,
                      .shadowColor = {0, 0, 0.2f, 0.45f}};
  Picture picture{static_cast<int>(box.x * scale), static_cast<int>(box.y * scale), {}};
  picture.pixels.assign(static_cast<size_t>(picture.width) * picture.height, background);
  // The quads are built before Draw starts, so the atlas pages they refer to are filled by the
  // time Draw reads them.
  Draw(picture, BuildGlyphQuads(layout, atlas, look), atlas, scale);

  const int total = picture.width * picture.height;
  // The picture has 600 * 180 = 108000 pixels, so the limits are 5400 white, 2700 rim and 36000
  // background pixels. They are loose on purpose, to survive small changes in the glyph shapes.
  EXPECT_GT(CountNear(picture, {1, 1, 1}), total / 20);
  EXPECT_GT(CountNear(picture, rim), total / 40);
  EXPECT_GT(CountNear(picture, background), total / 3);

  std::vector<uint8_t> bytes;
  for (const glm::vec3& pixel : picture.pixels) {
    // Adding 0.5 rounds to the nearest step: 0.45 becomes 114.75, then 115. The clamp comes first
    // because converting a float outside the byte's range is undefined.
    for (int c = 0; c < 3; ++c) bytes.push_back(static_cast<uint8_t>(std::clamp(pixel[c] * 255.f + 0.5f, 0.f, 255.f)));
  }
  // Into the build folder, beside bin/, wherever the tests are started from.
  const std::filesystem::path folder =
      std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "pictures";
  // The PNG writer does not create folders; a folder that already exists is no error here.
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(stbi_write_png((folder / "outlined_label.png").c_str(), picture.width, picture.height, 3, bytes.data(),
                             picture.width * 3));
}

}  // namespace
}  // namespace engine
