/*
 * Turns canvas text items into textured quads on a CanvasList. Paint works out where the item's
 * box lands and at which pixel scale its glyphs are rasterised, then takes the quads from
 * QuadsFor, which builds them from a cached layout and the glyph atlas when it has none for the
 * atlas's present generation. Built quads live in two maps, one for the current frame and one for
 * the frame before, so BeginFrame has to run once a frame for unused ones to go.
 */
#include "engine/canvas_render/text_painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <functional>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas_render/glyph_textures.h"
#include "engine/canvas_render/hash_mix.h"
#include "engine/canvas_render/quad_frame.h"
#include "engine/canvas_render/text_layout_cache.h"
#include "engine/render/canvas_list.h"

namespace engine {
namespace {

// Raster sizes of a text drawn larger or smaller than its box (a popup growing in, a squashed button) come in
// steps of a twelfth of an octave, so an animation makes a handful of glyph images rather than one a frame.
constexpr float kScaleStepsPerOctave = 12;

// Rounds in log2 space, so the steps are even ratios: 1.5 is 7.02 steps, which rounds to 7 and
// gives about 1.498. The scale must be above 0 for the logarithm.
float RasterScale(float scale) {
  if (std::abs(scale - 1) < 1e-3f) return 1;
  return std::exp2(std::round(std::log2(scale) * kScaleStepsPerOctave) / kScaleStepsPerOctave);
}

glm::vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

// The tolerance is relative to b but never under 1e-4, so a comparison with 0 works too.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-4f * std::max(1.f, std::abs(b)); }

// Moves a text that lies straight on the pixel grid at its raster scale onto whole pixels, where the glyph
// images land texel for pixel.
void SnapToPixels(glm::mat4& transform, float pixelScale) {
  // Rotated, skewed or mirrored text fails this test, and so does text whose scale RasterScale
  // moved to a step: at 1.5 against 1.498 the images are resampled anyway, and rounding would make
  // an animation jerk.
  const bool straight = Near(transform[0].x, pixelScale) && Near(transform[1].y, pixelScale) &&
                        Near(transform[0].y, 0) && Near(transform[1].x, 0);
  if (!straight) return;
  transform[3].x = std::round(transform[3].x);
  transform[3].y = std::round(transform[3].y);
}

}  // namespace

std::size_t TextPainter::KeyHash::operator()(const Key& key) const {
  std::size_t hash = std::hash<std::string>()(key.text);
  const std::hash<float> floats;
  for (float value :
       {key.style.fontSize, key.style.lineSpacing, key.style.minFontSize, key.style.maxFontSize, key.box.x, key.box.y,
        key.pixelScale, key.color.r, key.color.g, key.color.b, key.color.a, key.outlineColor.r, key.outlineColor.g,
        key.outlineColor.b, key.outlineColor.a, key.outlineWidth}) {
    MixHash(hash, floats(value));
  }
  MixHash(hash, static_cast<std::size_t>(key.style.alignment) | (key.style.wrap ? 16u : 0u) |
                    (key.style.bestFit ? 32u : 0u) | (key.style.richText ? 64u : 0u));
  MixHash(hash, static_cast<std::size_t>(key.visibleCount + 1));
  return hash;
}

TextPainter::TextPainter(std::shared_ptr<TextLayoutCache> layouts, GlyphTextures& glyphs)
    : layouts_(std::move(layouts)), glyphs_(glyphs) {}

TextPainter::~TextPainter() = default;

void TextPainter::BeginFrame() {
  previous_ = std::move(current_);
  // A moved-from map has unspecified contents, so it is cleared before use. What previous_ held is
  // gone by now, so a text left out for one whole frame is built again.
  current_.clear();
}

void TextPainter::SetShadow(const LetteringShadow& shadow) {
  shadow_ = shadow;
  // The shadow is not part of Key, so quads built with the old one would still be found; both maps
  // are emptied instead.
  current_.clear();
  previous_.clear();
}

void TextPainter::Paint(const CanvasTextItem& item, float pixelsPerUnit, CanvasList& out) {
  if (item.text.empty() || item.box.x <= 0 || item.box.y <= 0) return;
  const QuadFrame frame = FrameOf(item.quad, pixelsPerUnit);
  if (frame.Empty()) return;
  // The box is laid out in its own units, then stretched onto the quad.
  const glm::vec2 stretch = frame.size / item.box;
  // The geometric mean gives one glyph size for an uneven stretch: 2 by 0.5 counts as 1, and the
  // transform does the squashing.
  const float pixelScale = pixelsPerUnit * RasterScale(std::sqrt(stretch.x * stretch.y));
  glm::mat4 transform = glm::scale(frame.transform, glm::vec3(stretch, 1));
  SnapToPixels(transform, pixelScale);

  for (const GlyphQuad& glyph : QuadsFor(item, pixelScale)) {
    // The region is an origin and a size, measured from the uv's y1 edge with height y0 - y1,
    // whereas the rectangle's min uses y0.
    out.AddQuad({.texture = glyphs_.PageTexture(glyph.page),
                 .min = {glyph.rect.x0, glyph.rect.y0},
                 .max = {glyph.rect.x1, glyph.rect.y1},
                 .transform = transform,
                 .region = {glyph.uv.x0, glyph.uv.y1, glyph.uv.x1 - glyph.uv.x0, glyph.uv.y0 - glyph.uv.y1},
                 .color = glyph.color});
  }
}

const std::vector<GlyphQuad>& TextPainter::QuadsFor(const CanvasTextItem& item, float pixelScale) {
  Key key{item.text,         item.style,       item.box, pixelScale, ToVec4(item.color), ToVec4(item.outlineColor),
          item.outlineWidth, item.visibleCount};
  auto found = current_.find(key);
  if (found == current_.end()) {
    auto kept = previous_.find(key);
    if (kept != previous_.end()) {
      // Moving the quads across keeps them for the next frame too; their generation comes along
      // and is still checked below.
      found = current_.emplace(key, std::move(kept->second)).first;
      previous_.erase(kept);
    } else {
      found = current_.emplace(key, Quads{}).first;
    }
  }
  Quads& quads = found->second;
  GlyphAtlas& atlas = glyphs_.Atlas();
  // New quads start at generation -1 and so get built here; older ones are rebuilt once the atlas
  // has moved on, as their uv rectangles belong to its former contents.
  if (quads.generation != atlas.Generation()) {
    const TextLayout& layout = layouts_->Get(item.text, item.style, item.box);
    quads.quads = BuildGlyphQuads(layout, atlas, LookFor(item, pixelScale, layout.FontSize()));
    // Read after the build, so the stamp is that of the atlas as the build left it.
    quads.generation = atlas.Generation();
    ++builds_;
  }
  return quads.quads;
}

TextLook TextPainter::LookFor(const CanvasTextItem& item, float pixelScale, float fontSize) const {
  TextLook look;
  look.pixelScale = pixelScale;
  look.color = ToVec4(item.color);
  look.outlineWidth = item.outlineWidth;
  look.outlineColor = ToVec4(item.outlineColor);
  look.visibleCount = item.visibleCount;
  // Text without an outline gets no shadow. The em measures are scaled by the layout's own font
  // size: at size 40 the default offset of -0.07 becomes -2.8 and the blur of 0.06 becomes 2.4.
  if (item.outlineWidth > 0 && shadow_.opacity > 0) {
    look.shadowOffset = shadow_.offset * fontSize;
    look.shadowBlur = shadow_.blur * fontSize;
    look.shadowColor = look.outlineColor;
    look.shadowColor.a *= shadow_.opacity;
  }
  return look;
}

}  // namespace engine
