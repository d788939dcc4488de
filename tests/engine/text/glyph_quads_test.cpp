/*
 * Checks the quads that BuildGlyphQuads makes from a laid-out text and a look: their layers and
 * order, the colours, the gradual reveal, the alignment to pixels and the link numbers. Each test
 * lays text out, builds quads into an atlas of its own and compares them with one another or with
 * numbers worked out by hand. The cluster ties a quad to its code point, and so links the same
 * letter across layers or across two builds.
 */
#include "engine/text/glyph_quads.h"

#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "text_fonts.h"

namespace engine {
namespace {

// Keeps the order of the quads, so index i means the same letter in the shadow, outline and fill
// lists.
std::vector<GlyphQuad> OfLayer(const std::vector<GlyphQuad>& quads, GlyphLayer layer) {
  std::vector<GlyphQuad> result;
  for (const GlyphQuad& quad : quads) {
    if (quad.layer == layer) result.push_back(quad);
  }
  return result;
}

TEST(GlyphQuads, DrawsShadowThenOutlineUnderEveryFill) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Hi <color=#FFD000FF>you</color>");
  layout.Arrange({.fontSize = 40});
  GlyphAtlas atlas;
  const float outline = 3;
  const glm::vec4 rim{0.1f, 0.1f, 0.5f, 1};
  const std::vector<GlyphQuad> quads = BuildGlyphQuads(
      layout, atlas,
      {.outlineWidth = outline, .outlineColor = rim, .shadowOffset = {2, -4}, .shadowColor = {0, 0, 0, 0.4f}});
  ASSERT_EQ(quads.size(), 15u);  // five letters in three layers
  // Integer division turns the index into a layer: 0 to 4 are shadows, 5 to 9 outlines and 10 to
  // 14 fills. Whole layers follow one another, so no letter's shadow or outline covers a
  // neighbour's fill.
  for (size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(quads[i].layer, static_cast<GlyphLayer>(i / 5)) << i;

  const auto shadows = OfLayer(quads, GlyphLayer::Shadow);
  const auto outlines = OfLayer(quads, GlyphLayer::Outline);
  const auto fills = OfLayer(quads, GlyphLayer::Fill);
  for (size_t i = 0; i < fills.size(); ++i) {
    ASSERT_EQ(outlines[i].cluster, fills[i].cluster);
    // The outline is the letter grown by its width on every side, give or take a pixel.
    EXPECT_NEAR(fills[i].rect.x0 - outlines[i].rect.x0, outline, 1);
    EXPECT_NEAR(outlines[i].rect.x1 - fills[i].rect.x1, outline, 1);
    EXPECT_NEAR(outlines[i].rect.y1 - fills[i].rect.y1, outline, 1);
    EXPECT_NEAR(fills[i].rect.y0 - outlines[i].rect.y0, outline, 1);
    EXPECT_EQ(outlines[i].color, rim);
    // The shadow has the shape of the outlined letter, moved by the offset, and not that of the
    // bare fill.
    EXPECT_FLOAT_EQ(shadows[i].rect.x0 - outlines[i].rect.x0, 2);
    EXPECT_FLOAT_EQ(shadows[i].rect.y1 - outlines[i].rect.y1, -4);
  }
  EXPECT_EQ(fills[0].color, glm::vec4(1, 1, 1, 1));
  // The space makes no quad, so index 2 is the y, the first coloured letter; D0 in the tag is 208.
  EXPECT_EQ(fills[2].color, glm::vec4(1, 208.f / 255.f, 0, 1));
}

TEST(GlyphQuads, RevealsOneCodePointAtATimeWithoutMovingWhatIsShown) {
  TextLayout layout(text_testing::GameFamily());
  // Six code points in twelve bytes, so a count taken in bytes would reveal the wrong letters.
  layout.SetText("h\u00E9 \u20AC\U0001F600!");  // one to four bytes a code point
  layout.Arrange({.box = {400, 100}, .fontSize = 40, .horizontal = HorizontalAlign::Center});
  GlyphAtlas atlas;
  const std::vector<GlyphQuad> all = BuildGlyphQuads(layout, atlas, {});
  ASSERT_EQ(layout.CodePointCount(), 6);
  const int expectedQuads[] = {0, 1, 2, 2, 3, 4, 5};  // the space draws nothing
  for (int visible = 0; visible <= 6; ++visible) {
    // The layout is not touched between steps. Centred text laid out again for the visible part
    // would start further right and slide left as it grew, which the comparison of x0 rules out.
    const std::vector<GlyphQuad> shown = BuildGlyphQuads(layout, atlas, {.visibleCount = visible});
    ASSERT_EQ(static_cast<int>(shown.size()), expectedQuads[visible]) << visible;
    for (const GlyphQuad& quad : shown) {
      EXPECT_LT(quad.cluster, visible);
      // One quad per cluster is enough to match on, since this look has neither outline nor
      // shadow.
      const auto same =
          std::find_if(all.begin(), all.end(), [&quad](const GlyphQuad& q) { return q.cluster == quad.cluster; });
      EXPECT_EQ(same->rect.x0, quad.rect.x0);
    }
  }
  EXPECT_EQ(OfLayer(all, GlyphLayer::ColorEmoji).size(), 1u);
}

TEST(GlyphQuads, DrawsEmojiFromTheColourFontWithoutOutline) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("\U0001F353");  // a strawberry: red and green
  layout.Arrange({.fontSize = 48});
  GlyphAtlas atlas;
  const std::vector<GlyphQuad> quads =
      BuildGlyphQuads(layout, atlas, {.outlineWidth = 4, .shadowOffset = {0, -3}, .shadowColor = {0, 0, 0, 1}});
  // Outline and shadow are both asked for, yet the picture comes out as a single quad.
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].layer, GlyphLayer::ColorEmoji);
  // 48 * 0.85 * 128 / 109 is about 47.9, and the tolerance leaves room for rounding to whole
  // pixels.
  EXPECT_NEAR(quads[0].rect.Height(), 48 * 0.85f * 128 / 109, 1.5);  // strike of 128 rows at 109 pixels an em

  const AtlasPage& page = atlas.Page(quads[0].page);
  int red = 0;
  int green = 0;
  // Goes over the whole page, four bytes a pixel, which works because the strawberry is the only
  // image in this atlas.
  for (size_t i = 0; i < page.Pixels().size(); i += 4) {
    const auto* p = &page.Pixels()[i];
    // Skips empty and half-transparent pixels, so that soft edges do not blur the count of
    // colours.
    if (p[3] < 250) continue;
    // A comparison adds 1 or 0, so the sums count pixels that are clearly red or clearly green.
    red += p[0] > 180 && p[1] < 90 && p[2] < 90;
    green += p[1] > 120 && p[0] < 120 && p[2] < 120;
  }
  EXPECT_GT(red, 200);
  EXPECT_GT(green, 5);
}

TEST(GlyphQuads, StandsOnWholePhysicalPixelsAtAnyScale) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("Level 12");
  // An odd-sized box with centred text puts the middle at 166.5 and 38.5, so edges would not fall
  // on whole pixels by themselves.
  layout.Arrange(
      {.box = {333, 77}, .fontSize = 37, .horizontal = HorizontalAlign::Center, .vertical = VerticalAlign::Middle});
  GlyphAtlas atlas;
  for (float scale : {0.75f, 1.f, 1.37f, 3.f}) {
    const std::vector<GlyphQuad> quads = BuildGlyphQuads(layout, atlas, {.pixelScale = scale, .outlineWidth = 2});
    ASSERT_FALSE(quads.empty());
    for (const GlyphQuad& quad : quads) {
      for (float edge : {quad.rect.x0, quad.rect.x1, quad.rect.y0, quad.rect.y1}) {
        // At scale 1.37 an edge on pixel 100 lies at 72.99 in layout units, so the edge is whole
        // only after scaling.
        EXPECT_NEAR(edge * scale, std::round(edge * scale), 1e-3) << scale;
      }
      const AtlasPage& page = atlas.Page(quad.page);
      // One texel for each physical pixel across the quad, so the image is shown without being
      // stretched.
      EXPECT_NEAR((quad.uv.x1 - quad.uv.x0) * static_cast<float>(page.Width()), quad.rect.Width() * scale, 1e-2);
    }
  }
}

TEST(GlyphQuads, TellsWhichLinkEachQuadBelongsTo) {
  TextLayout layout(text_testing::GameFamily());
  layout.SetText("a<link=x>bc</link>d");
  GlyphAtlas atlas;
  const std::vector<GlyphQuad> quads = BuildGlyphQuads(layout, atlas, {});
  // The tags draw nothing: four letters give four quads. Links are numbered from 0, and -1 marks a
  // letter outside any link.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_EQ(quads[0].link, -1);
  EXPECT_EQ(quads[1].link, 0);
  EXPECT_EQ(quads[2].link, 0);
  EXPECT_EQ(quads[3].link, -1);
}

}  // namespace
}  // namespace engine
