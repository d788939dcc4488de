/*
 * Checks the packing of images into atlas pages and the caching of glyphs on top of it. AtlasPage
 * is tested alone for placement and for the region that changed; GlyphAtlas is filled through
 * BuildGlyphQuads, as text drawing would do. The counts of rasterised glyphs and of restarts,
 * together with the dirty regions, show whether a build reused images or made new ones. Where two
 * atlases may place a glyph differently, the tests compare the texels and not the coordinates.
 */
#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

#include "engine/text/glyph_quads.h"
#include "engine/text/text_layout.h"
#include "text_fonts.h"

namespace engine {
namespace {

// Rectangles that only touch do not overlap: one from 0 to 7 and one starting at 7 share no pixel,
// hence the strict comparisons.
bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(AtlasPage, PacksImagesApartInsideThePageAndTracksWhatChanged) {
  AtlasPage page(128, 128);
  EXPECT_TRUE(page.DirtyRegion().has_value());  // a new page is uploaded whole
  page.ClearDirty();
  std::vector<PixelRect> placed;
  // Widths run from 7 to 29 and heights from 9 to 27 in a mixed order; i = 5 gives 9 by 25. The
  // loop ends because each image takes room from a page of fixed size.
  for (int i = 0;; ++i) {
    const auto rect = page.Allocate(7 + i * 5 % 23, 9 + i * 7 % 19);
    if (!rect) break;
    placed.push_back(*rect);
  }
  ASSERT_GT(placed.size(), 20u);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_GE(placed[i].x, 0);
    EXPECT_LE(placed[i].x + placed[i].width, 128);
    EXPECT_LE(placed[i].y + placed[i].height, 128);
    for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(placed[i], placed[j])) << i << " and " << j;
  }
  EXPECT_FALSE(page.Allocate(129, 1).has_value());

  // Allocating only reserves room; a page becomes dirty when pixels are written.
  EXPECT_FALSE(page.DirtyRegion().has_value());
  const std::vector<uint8_t> pixels(2 * 2 * 4, 200);
  page.Write({10, 20, 2, 2}, pixels);
  page.Write({40, 5, 2, 2}, pixels);
  // One box around both writes: x from 10 to 42 and y from 5 to 22, so 32 by 17.
  const PixelRect dirty = *page.DirtyRegion();
  EXPECT_EQ(dirty.x, 10);
  EXPECT_EQ(dirty.y, 5);
  EXPECT_EQ(dirty.width, 32);
  EXPECT_EQ(dirty.height, 17);
  // The last pixel of the first write, column 11 of row 21, and the fourth of its four bytes.
  EXPECT_EQ(page.Pixels()[(21 * 128 + 11) * 4 + 3], 200);
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceAndLeavesRepeatedFramesClean) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Level 12 \U0001F600 level");
  layout.Arrange({.fontSize = 40});
  GlyphAtlas atlas;
  const TextLook look{.pixelScale = 1.5f, .outlineWidth = 3, .shadowOffset = {0, -2}, .shadowColor = {0, 0, 0, 0.5f}};
  const std::vector<GlyphQuad> first = BuildGlyphQuads(layout, atlas, look);
  // Twelve letters and digits, six of them distinct, and one emoji: 6 * 3 + 1 = 19 images serve 12
  // * 3 + 1 = 37 quads.
  const int64_t rasterized = atlas.RasterizedCount();
  // Each distinct glyph three times (shadow, outline, fill), the emoji once; repeated letters are shared.
  EXPECT_LT(rasterized, static_cast<int64_t>(first.size()));
  // Clears the dirty region, so that the check after the second build shows whether that build
  // wrote anything.
  atlas.MarkUploaded(0);

  const std::vector<GlyphQuad> again = BuildGlyphQuads(layout, atlas, look);
  EXPECT_EQ(atlas.RasterizedCount(), rasterized);
  EXPECT_FALSE(atlas.Page(0).DirtyRegion().has_value());
  ASSERT_EQ(again.size(), first.size());
  EXPECT_EQ(again.back().uv.x0, first.back().uv.x0);

  // Another pixel size is another image.
  BuildGlyphQuads(layout, atlas, {.pixelScale = 2});
  EXPECT_GT(atlas.RasterizedCount(), rasterized);
  EXPECT_TRUE(atlas.Page(0).DirtyRegion().has_value());
}

// The texels a quad shows, row by row.
std::vector<uint8_t> Texels(const GlyphAtlas& atlas, const GlyphQuad& quad) {
  const AtlasPage& page = atlas.Page(quad.page);
  const auto column = [&page](float u) { return static_cast<int>(std::lround(u * static_cast<float>(page.Width()))); };
  const auto row = [&page](float v) { return static_cast<int>(std::lround(v * static_cast<float>(page.Height()))); };
  std::vector<uint8_t> texels;
  // The quad's top edge, y1, has the smaller v, so rows are read from y1 down to y0.
  for (int y = row(quad.uv.y1); y < row(quad.uv.y0); ++y) {
    for (int x = column(quad.uv.x0); x < column(quad.uv.x1); ++x) {
      texels.push_back(page.Pixels()[(static_cast<size_t>(y) * page.Width() + x) * 4 + 3]);
    }
  }
  return texels;
}

TEST(GlyphAtlas, OpensPagesAsItFillsAndStartsOverWhenAllAreFull) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("abcdefghijklmnopqrstuvwxyz");
  layout.Arrange({.fontSize = 40});
  // Pages of 128 pixels and at most two of them, small enough for the alphabet to spill onto the
  // second.
  GlyphAtlas atlas(128, 2);
  BuildGlyphQuads(layout, atlas, {});
  EXPECT_EQ(atlas.PageCount(), 2);
  EXPECT_EQ(atlas.Generation(), 0);

  // Cached letters first, then capitals that no longer fit: the atlas starts over partway through.
  layout.SetText("abcdefABCDEFGHIJKLMNOPQRS");
  // The restart comes after quads for the cached letters were made, and those would now point at
  // other images. Comparing all quads with a fresh atlas shows that they were made again.
  const std::vector<GlyphQuad> quads = BuildGlyphQuads(layout, atlas, {});
  EXPECT_EQ(atlas.Generation(), 1);
  GlyphAtlas fresh;
  const std::vector<GlyphQuad> expected = BuildGlyphQuads(layout, fresh, {});
  ASSERT_EQ(quads.size(), expected.size());
  for (size_t i = 0; i < quads.size(); ++i) {
    const std::vector<uint8_t> texels = Texels(atlas, quads[i]);
    EXPECT_EQ(texels, Texels(fresh, expected[i])) << "quad " << i;
    // Two blank images would also be equal, so each must hold a fair number of mostly opaque
    // texels.
    EXPECT_GT(std::count_if(texels.begin(), texels.end(), [](uint8_t a) { return a > 128; }), 20);
  }
}

}  // namespace
}  // namespace engine
