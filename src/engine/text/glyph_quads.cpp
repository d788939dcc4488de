/*
 * Turns a laid-out text into textured quads. For each visible glyph and layer it builds a key,
 * asks the atlas for the image's place and sets the quad from the pen position and the image's
 * bearing. Quads gather in one list per layer group and are joined bottom first. The atlas
 * generation is compared before and after, because looking up a glyph can wipe the atlas.
 */
#include "engine/text/glyph_quads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// Physical pixels in 1/64 steps, saturating.
int32_t ToFixed(float pixels) {
  // 10.5 pixels become 672. Negative values become 0, and the upper limit stands for 262144
  // pixels.
  const float fixed = std::round(pixels * 64.f);
  return static_cast<int32_t>(std::clamp(fixed, 0.f, 1.f * (1 << 24)));
}

class QuadBuilder {
 public:
  // Keeps references, so the layout, atlas and look must outlive the builder. It serves one Build,
  // which moves the shadow list out and leaves the others filled.
  QuadBuilder(const TextLayout& layout, GlyphAtlas& atlas, const TextLook& look)
      : layout_(layout), atlas_(atlas), look_(look), scale_(look.pixelScale > 0 ? look.pixelScale : 1) {}

  std::vector<GlyphQuad> Build() {
    const bool shadow = look_.shadowColor.a > 0;
    const bool outline = look_.outlineWidth > 0;
    for (const PlacedGlyph& glyph : layout_.Glyphs()) {
      // A glyph whose clusterEnd is 3 stays hidden at a count of 2 and shows at 3.
      if (look_.visibleCount >= 0 && glyph.clusterEnd > look_.visibleCount) continue;
      if (glyph.font->IsColor()) {
        // White keeps the picture's own colours, so the text colour adds only its alpha.
        Add(glyph, GlyphLayer::ColorEmoji, {1, 1, 1, look_.color.a}, {0, 0}, fills_);
        continue;
      }
      if (shadow) Add(glyph, GlyphLayer::Shadow, look_.shadowColor, look_.shadowOffset * scale_, shadows_);
      if (outline) Add(glyph, GlyphLayer::Outline, look_.outlineColor, {0, 0}, outlines_);
      Add(glyph, GlyphLayer::Fill, FillColor(glyph), {0, 0}, fills_);
    }
    std::vector<GlyphQuad> quads = std::move(shadows_);
    quads.insert(quads.end(), outlines_.begin(), outlines_.end());
    quads.insert(quads.end(), fills_.begin(), fills_.end());
    return quads;
  }

 private:
  glm::vec4 FillColor(const PlacedGlyph& glyph) const {
    const StyledText& styled = layout_.Styled();
    // Looked up by the cluster's first code point, so a ligature takes a single colour.
    const int span = styled.colorOf[glyph.cluster];
    return span >= 0 ? styled.colors[span] : look_.color;
  }

  GlyphKey KeyFor(const PlacedGlyph& glyph, GlyphLayer layer) const {
    // Font size 20 at glyph scale 1 and pixel scale 2 gives 2560. Outline and blur stay 0 for
    // layers that don't use them, so changing either doesn't make new fill images.
    GlyphKey key{glyph.font, glyph.glyph, ToFixed(layout_.FontSize() * glyph.scale * scale_), 0, 0, layer};
    if (layer == GlyphLayer::Outline || layer == GlyphLayer::Shadow) key.outline = ToFixed(look_.outlineWidth * scale_);
    if (layer == GlyphLayer::Shadow) key.blur = ToFixed(look_.shadowBlur * scale_);
    return key;
  }

  // offset is in physical pixels and rounded to whole ones, like the pen position.
  void Add(const PlacedGlyph& glyph, GlyphLayer layer, glm::vec4 color, glm::vec2 offset, std::vector<GlyphQuad>& out) {
    const AtlasGlyph placed = atlas_.Find(KeyFor(glyph, layer));
    if (placed.page < 0) return;
    // Rounded in physical pixels before the bearing is added: 10.3 units at scale 2 are 20.6
    // pixels, placed at 21.
    const float penX = std::round(glyph.origin.x * scale_ + offset.x);
    const float penY = std::round(glyph.origin.y * scale_ + offset.y);
    GlyphQuad quad;
    quad.rect.x0 = (penX + placed.bearing.x) / scale_;
    quad.rect.y1 = (penY + placed.bearing.y) / scale_;
    quad.rect.x1 = quad.rect.x0 + static_cast<float>(placed.rect.width) / scale_;
    // The bearing gives the top edge with y up, so the bottom is found by going down.
    quad.rect.y0 = quad.rect.y1 - static_cast<float>(placed.rect.height) / scale_;
    // Fetched after Find, which can add pages and so move the existing ones in memory.
    const AtlasPage& page = atlas_.Page(placed.page);
    const float width = static_cast<float>(page.Width());
    const float height = static_cast<float>(page.Height());
    quad.uv = {
        static_cast<float>(placed.rect.x) / width, static_cast<float>(placed.rect.y + placed.rect.height) / height,
        static_cast<float>(placed.rect.x + placed.rect.width) / width, static_cast<float>(placed.rect.y) / height};
    quad.color = color;
    quad.page = placed.page;
    quad.layer = layer;
    quad.link = layout_.Styled().linkOf[glyph.cluster];
    quad.cluster = glyph.cluster;
    out.push_back(quad);
  }

  const TextLayout& layout_;
  GlyphAtlas& atlas_;
  const TextLook& look_;
  float scale_;
  std::vector<GlyphQuad> shadows_;
  std::vector<GlyphQuad> outlines_;
  std::vector<GlyphQuad> fills_;
};

}  // namespace

std::vector<GlyphQuad> BuildGlyphQuads(const TextLayout& layout, GlyphAtlas& atlas, const TextLook& look) {
  const int generation = atlas.Generation();
  std::vector<GlyphQuad> quads = QuadBuilder(layout, atlas, look).Build();
  if (atlas.Generation() == generation) return quads;
  // The atlas filled up and started over midway: the quads made before that point at wiped glyphs.
  const int retried = atlas.Generation();
  // The wiped atlas now holds only this text's glyphs, so the second pass reuses those and adds
  // the ones lost. Quads built earlier for other texts are not renewed here.
  quads = QuadBuilder(layout, atlas, look).Build();
  if (atlas.Generation() != retried) LogWarning("Text needs more glyphs than the whole atlas holds");
  return quads;
}

}  // namespace engine
