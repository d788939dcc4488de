#include <cmath>
#include <string>

#include "engine/canvas/rect_transform.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"
#include "painter_fixture.h"

namespace canvas_render_testing {
namespace {

using engine::SceneObject;

bool IsWhite(glm::u8vec4 p) { return p.r > 230 && p.g > 230 && p.b > 230; }
// The outline's navy, darker than the grey it lies on.
bool IsDark(glm::u8vec4 p) { return p.r < 80 && p.g < 80 && p.b < 120; }

struct Ink {
  int white = 0;
  int dark = 0;
  int rows = 0;
  // Rows where the first mark from the left is not outline before the letter's white.
  int unoutlinedRows = 0;
};

// What lies in a window rectangle (bottom left, size), row by row from the left.
Ink InkIn(const engine::Bitmap& picture, glm::ivec2 min, glm::ivec2 size) {
  Ink ink;
  for (int y = min.y; y < min.y + size.y; ++y) {
    bool darkSeen = false;
    bool whiteSeen = false;
    for (int x = min.x; x < min.x + size.x; ++x) {
      const glm::u8vec4 pixel = picture.Pixel(x, picture.height - 1 - y);
      if (IsWhite(pixel)) {
        ++ink.white;
        if (!whiteSeen && !darkSeen) ++ink.unoutlinedRows;
        whiteSeen = true;
      } else if (IsDark(pixel)) {
        ++ink.dark;
        darkSeen = true;
      }
    }
    if (whiteSeen) ++ink.rows;
  }
  return ink;
}

using TextPainting = PainterTest;

TEST_F(TextPainting, LabelsAreWhiteLettersInADarkOutline) {
  SceneObject& canvas = MakeCanvas({200, 200});  // two pixels a unit
  AddLabel(canvas, "Label", "HI", {10, 50}, {180, 100}, 60);
  const engine::Bitmap picture = Draw();
  const Ink ink = InkIn(picture, {20, 100}, {360, 200});
  EXPECT_GT(ink.white, 2000);
  EXPECT_GT(ink.dark, 1000);
  EXPECT_GT(ink.rows, 60) << "letters over a good part of the box's height";
  EXPECT_EQ(ink.unoutlinedRows, 0);
  // Nothing of the lettering outside its box.
  EXPECT_EQ(InkIn(picture, {0, 0}, {400, 100}).white, 0);
}

TEST_F(TextPainting, GlyphsUploadOnlyWhenTheAtlasChanged) {
  SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
  engine::Text& label = AddLabel(canvas, "Label", "Hello", {20, 150}, {360, 100}, 50);
  const engine::Bitmap first = Draw();
  const int uploads = painter_->GlyphUploadCount();
  const int builds = painter_->Lettering().QuadBuildCount();
  EXPECT_GT(uploads, 0);

  EXPECT_EQ(Draw().pixels, first.pixels);
  EXPECT_EQ(painter_->GlyphUploadCount(), uploads) << "nothing new to upload";
  EXPECT_EQ(painter_->Lettering().QuadBuildCount(), builds) << "the same text keeps its quads";

  label.SetText("Hello!");
  Draw();
  EXPECT_GT(painter_->GlyphUploadCount(), uploads) << "a new glyph";

  // The atlas starts over: quads made before point at wiped glyphs and are made again.
  label.SetText("Hello");
  painter_->Glyphs().Clear();
  const int beforeClear = painter_->Lettering().QuadBuildCount();
  EXPECT_EQ(Draw().pixels, first.pixels);
  EXPECT_GT(painter_->Lettering().QuadBuildCount(), beforeClear);
}

// The pixels a letter's em covers on screen: the canvas's scale factor times the scale the object is drawn at
// (in twelfth-octave steps when not 1).
TEST_F(TextPainting, GlyphsAreRasterisedAtThePixelsTheyCover) {
  struct Case {
    glm::vec2 reference;
    float objectScale;
    float pixelsPerUnit;
  };
  const Case cases[] = {{{400, 400}, 1, 1}, {{200, 200}, 1, 2}, {{400, 400}, 0.5f, 0.5f}, {{400, 400}, 0.7f, 0.7071f}};
  for (const Case& c : cases) {
    engine::World::Get().Reset();
    painter_->Glyphs().Clear();
    SceneObject& canvas = MakeCanvas(c.reference);
    SceneObject& holder = AddBox(canvas, "Holder", {0, 0}, {100, 100});
    holder.SetLocalScale({c.objectScale, c.objectScale, 1});
    engine::Text& label = AddLabel(holder, "Label", "W", {0, 0}, {100, 100}, 40);
    Draw();

    const engine::TextLayout& layout = SharedLayouts()->Get("W", label.Style(), {100, 100});
    const engine::PlacedGlyph& glyph = layout.Glyphs()[0];
    auto keyAt = [&](float pixelsPerUnit) {
      const float pixels = layout.FontSize() * glyph.scale * pixelsPerUnit;
      return engine::GlyphKey{glyph.font, glyph.glyph, static_cast<int32_t>(std::lround(pixels * 64))};
    };
    engine::GlyphAtlas& atlas = painter_->Glyphs();
    const int64_t made = atlas.RasterizedCount();
    atlas.Find(keyAt(c.pixelsPerUnit));
    EXPECT_EQ(atlas.RasterizedCount(), made) << "drawn at " << c.pixelsPerUnit;
    atlas.Find(keyAt(c.pixelsPerUnit * 1.1f));
    EXPECT_EQ(atlas.RasterizedCount(), made + 1) << "a size that was not drawn";
  }
}

TEST_F(TextPainting, LetteringLandsOnWholePixels) {
  SceneObject& canvas = MakeCanvas(glm::vec2(kWindow));
  SceneObject& box = AddBox(canvas, "Box", {20, 150}, {360, 100});
  AddLabel(box, "Label", "Sharp", {0, 0}, {360, 100}, 50);
  const engine::Bitmap straight = Draw();
  // A third of a pixel off: the same letters on the same pixels, not blurred across two.
  box.GetComponent<engine::RectTransform>()->SetAnchoredPosition({20.3f, 150.3f});
  EXPECT_EQ(Draw().pixels, straight.pixels);
}

}  // namespace
}  // namespace canvas_render_testing
