/*
 * Translates a canvas draw list, item by item and in order, into the renderer's canvas list. Items
 * are in canvas units; the latest layer item sets the pixels per unit that scales those after it.
 * Quads get their picture from the sprite textures and their placement from FrameOf, while texts
 * go to the text painter, which fills the glyph atlas. Masks nest as a stack whose depth is
 * counted here. Glyph uploads come last, once the atlas has its final content for the frame.
 */
#include "engine/canvas_render/canvas_painter.h"

#include <glm/common.hpp>

#include <optional>
#include <variant>

#include "engine/canvas/canvas_draw_list.h"
#include "engine/canvas_render/quad_frame.h"
#include "engine/core/log.h"
#include "engine/render/frame.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// The tutorial cut-out's hole has round corners and a soft rim, in canvas units.
constexpr float kCutoutCornerRadius = 16;
constexpr float kCutoutFeather = 6;

glm::vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

// The quad with its picture, or nothing when there is nothing to draw.
std::optional<CanvasQuad> QuadOf(SpriteTextures& sprites, const CanvasCorners& corners, const CanvasSpriteRef& sprite,
                                 Color color, float pixelsPerUnit) {
  // Looked up before the size is tested, so an unknown sprite is reported even when its quad has
  // no area.
  std::optional<PaintPicture> picture = sprites.Find(sprite);
  if (!picture) return std::nullopt;
  QuadFrame frame = FrameOf(corners, pixelsPerUnit);
  if (frame.Empty()) return std::nullopt;
  // The rectangle stays in canvas units; the scale to pixels is in the transform alone, so it must
  // not be applied to min and max as well.
  return CanvasQuad{.texture = picture->texture,
                    .min = {0, 0},
                    .max = frame.size,
                    .transform = frame.transform,
                    .region = picture->region,
                    .color = ToVec4(color)};
}

// The uv edges are fractions of the sprite's own region, while the renderer takes fractions of the
// texture. An edge of 0.25 in a region 0.5 wide becomes 0.125. The region's width scales x and z,
// its height y and w.
SlicedQuad SlicedOf(const CanvasQuad& quad, const CanvasSlicedItem& item) {
  const glm::vec4 regionSize{quad.region.z, quad.region.w, quad.region.z, quad.region.w};
  return {.quad = quad, .border = item.edges, .regionBorder = item.uvEdges * regionSize, .fillCenter = item.fillCenter};
}

// Wraps any origin into 0 to 3 so that it can index the tables of four below. The second addition
// is for negatives, whose remainder in C++ is negative: -1 gives -1 + 4 = 3, and 5 gives 1.
int Side(int origin) { return ((origin % 4) + 4) % 4; }

// The canvas names a fill by where it starts; the renderer by the point it turns about and the angles it spans
// (clockwise from straight up). A corner sweeps its quarter, an edge its half, the middle the whole turn.
FilledQuad FilledOf(const CanvasQuad& quad, const CanvasFilledItem& item) {
  FilledQuad filled{.quad = quad, .amount = item.amount, .reverse = !item.clockwise};
  const int side = Side(item.origin);
  switch (item.method) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical:
      filled.method = item.method == FillMethod::Horizontal ? QuadFill::Horizontal : QuadFill::Vertical;
      // A straight fill has no turning direction, so this overrides the reverse taken from
      // clockwise. It tests the origin as given, not the wrapped side.
      filled.reverse = item.origin == 1;
      break;
    case FillMethod::Radial90: {
      // Bottom left, then clockwise round the corners; the order must match the start angles. Side
      // 1 is the top left corner with start angle 90, so its quarter runs from pointing right to
      // pointing down, across the quad.
      const glm::vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
      filled.method = QuadFill::Radial;
      filled.pivot = corners[side];
      filled.startAngle = 90.f * static_cast<float>(side);
      filled.range = 90;
      break;
    }
    case FillMethod::Radial180: {
      const glm::vec2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
      filled.method = QuadFill::Radial;
      filled.pivot = edges[side];
      // Each edge starts a quarter turn before the direction that faces into the quad. Side 0, the
      // bottom edge, starts at 270 (left) and passes straight up to end at the right. Angles may
      // exceed 360: side 3 gives 540, the same direction as 180.
      filled.startAngle = 270.f + 90.f * static_cast<float>(side);
      filled.range = 180;
      break;
    }
    case FillMethod::Radial360:
      filled.method = QuadFill::Radial;
      // The pivot keeps its default here; the origin only chooses where the turn starts, with side
      // 0 at 180, straight down, and side 2 at 360, straight up.
      filled.startAngle = 180.f + 90.f * static_cast<float>(side);
      filled.range = 360;
      break;
  }
  return filled;
}

}  // namespace

// The text painter is built from glyphs_, and members are initialised in the order the class
// declares them, so glyphs_ must stay declared before text_.
CanvasPainter::CanvasPainter(Renderer& renderer, std::shared_ptr<TextLayoutCache> layouts)
    : sprites_(renderer), glyphs_(renderer), text_(std::move(layouts), glyphs_) {}

CanvasPainter::~CanvasPainter() = default;

void CanvasPainter::Paint(const CanvasDrawList& list, Frame& frame) {
  const glm::ivec2 origin(glm::round(list.viewportOrigin));
  const glm::ivec2 size(glm::round(list.viewportSize));
  // Compared in whole pixels, so a fraction lost in rounding does not count as side bars. A
  // viewport of 1440 by 1080 at x 240 in a 1920 by 1080 window sets the area to (240, 0, 1440,
  // 1080); a full-window one leaves the area as it was.
  if (origin != glm::ivec2(0) || size != frame.viewportSize) frame.area = glm::ivec4(origin, size);
  Paint(list, frame.canvas);
}

void CanvasPainter::Paint(const CanvasDrawList& list, CanvasList& out) {
  text_.BeginFrame();
  const int generation = glyphs_.Atlas().Generation();
  PaintItems(list, out);
  if (glyphs_.Atlas().Generation() != generation) {
    // The glyph atlas started over midway, so the texts painted before that point at glyphs it has wiped.
    const int retried = glyphs_.Atlas().Generation();
    // PaintItems resets out first, so this pass replaces the spoiled drawing instead of adding to
    // it. There is one retry only: if the atlas starts over again, the frame's glyphs do not fit
    // together, and another pass would not help.
    PaintItems(list, out);
    if (glyphs_.Atlas().Generation() != retried) LogWarning("The canvas needs more glyphs than the atlas holds");
  }
  // After both passes, so that glyphs placed by the retry reach the textures too.
  glyphs_.Upload();
}

// Resets all the per-pass state first, because Paint may run it twice in one frame. Masks the list
// leaves open are closed at the end, so out always receives as many pops as pushes.
void CanvasPainter::PaintItems(const CanvasDrawList& list, CanvasList& out) {
  out.Reset(list.viewportSize);
  viewport_ = list.viewportSize;
  pixelsPerUnit_ = 1;
  openMasks_ = 0;
  for (std::size_t at = 0; at < list.items.size(); ++at) {
    const CanvasDrawItem& item = list.items[at];
    if (const auto* layer = std::get_if<CanvasLayerItem>(&item)) {
      // A scale of zero or less falls back to 1, as for items that come before any layer.
      pixelsPerUnit_ = layer->scaleFactor > 0 ? layer->scaleFactor : 1;
    } else if (const auto* sprite = std::get_if<CanvasSpriteItem>(&item)) {
      PaintSprite(*sprite, out);
    } else if (const auto* sliced = std::get_if<CanvasSlicedItem>(&item)) {
      PaintSliced(*sliced, out);
    } else if (const auto* filled = std::get_if<CanvasFilledItem>(&item)) {
      PaintFilled(*filled, out);
    } else if (const auto* text = std::get_if<CanvasTextItem>(&item)) {
      text_.Paint(*text, pixelsPerUnit_, out);
    } else if (std::holds_alternative<CanvasMaskPush>(item)) {
      // A shape mask has used the item after it as well, so it returns 2 and the loop skips that
      // shape; otherwise it would be painted again, inside its own mask. A rectangle mask returns
      // 1 and skips nothing.
      at += PushMask(list, at, out) - 1;
    } else if (std::holds_alternative<CanvasMaskPop>(item)) {
      PopMask(out);
    } else if (const auto* cutout = std::get_if<CanvasCutoutItem>(&item)) {
      PaintCutout(*cutout, out);
    } else if (const auto* particles = std::get_if<CanvasParticlesItem>(&item)) {
      PaintParticles(*particles, out);
    } else if (const auto* line = std::get_if<CanvasLineItem>(&item)) {
      PaintLine(*line, out);
    }
  }
  while (openMasks_ > 0) PopMask(out);
}

// A missing sprite draws plain colour, as an empty sprite name does.
PaintPicture CanvasPainter::PictureNamed(const std::string& sprite) {
  if (sprite.empty()) return {};
  // Unlike QuadOf, which drops the whole item, this falls back to a picture without texture, so
  // particles and lines still show.
  return sprites_.Find(CanvasSpriteRef{sprite}).value_or(PaintPicture{});
}

void CanvasPainter::PaintParticles(const CanvasParticlesItem& item, CanvasList& out) {
  PaintPicture picture = PictureNamed(item.sprite);
  BlendMode blend = item.additive ? BlendMode::Additive : BlendMode::Alpha;
  for (const CanvasParticle& particle : item.particles) {
    out.AddSprite(picture.texture, particle.center * pixelsPerUnit_, particle.size * pixelsPerUnit_, particle.rotation,
                  ToVec4(particle.color), picture.region, blend);
  }
}

void CanvasPainter::PaintLine(const CanvasLineItem& item, CanvasList& out) {
  PaintPicture picture = PictureNamed(item.sprite);
  // Clearing keeps the vectors' capacity, so a line no longer than earlier ones needs no new
  // memory.
  linePoints_.clear();
  lineWidths_.clear();
  lineColors_.clear();
  for (glm::vec2 point : item.points) linePoints_.push_back(point * pixelsPerUnit_);
  for (float width : item.widths) lineWidths_.push_back(width * pixelsPerUnit_);
  for (Color color : item.colors) lineColors_.push_back(ToVec4(color));
  out.AddLine({.points = linePoints_,
               .widths = lineWidths_,
               .colors = lineColors_,
               .texture = picture.texture,
               .region = picture.region,
               .blend = item.additive ? BlendMode::Additive : BlendMode::Alpha});
}

void CanvasPainter::PaintSprite(const CanvasSpriteItem& item, CanvasList& out) {
  if (auto quad = QuadOf(sprites_, item.quad, item.picture, item.color, pixelsPerUnit_)) out.AddQuad(*quad);
}

void CanvasPainter::PaintSliced(const CanvasSlicedItem& item, CanvasList& out) {
  if (auto quad = QuadOf(sprites_, item.quad, item.picture, item.color, pixelsPerUnit_)) {
    out.AddSliced(SlicedOf(*quad, item));
  }
}

void CanvasPainter::PaintFilled(const CanvasFilledItem& item, CanvasList& out) {
  if (auto quad = QuadOf(sprites_, item.quad, item.picture, item.color, pixelsPerUnit_)) {
    out.AddFilled(FilledOf(*quad, item));
  }
}

void CanvasPainter::PaintCutout(const CanvasCutoutItem& item, CanvasList& out) {
  const float scale = pixelsPerUnit_;
  const DimOverlay overlay{.color = ToVec4(item.color),
                           .hasHole = item.hasHole,
                           .holeMin = item.hole.min * scale,
                           .holeMax = item.hole.Max() * scale,
                           .holeCornerRadius = kCutoutCornerRadius * scale,
                           .feather = kCutoutFeather * scale};
  // The overlay shades the whole layer; a smaller quad keeps it to its own bounds.
  const CanvasRect bounds = BoundsOf(item.quad);
  const glm::vec2 min = bounds.min * scale;
  const glm::vec2 max = bounds.Max() * scale;
  // Half a pixel of slack on each side lets rounding in the layout pass as full cover: a right
  // edge at 1919.6 in a viewport 1920 wide still covers it.
  const bool covers = min.x <= 0.5f && min.y <= 0.5f && max.x >= viewport_.x - 0.5f && max.y >= viewport_.y - 0.5f;
  // This mask opens and closes within the method, so it is left out of openMasks_.
  if (!covers) out.PushRectMask(min, max);
  out.AddDimOverlay(overlay);
  if (!covers) out.PopMask();
}

std::size_t CanvasPainter::PushMask(const CanvasDrawList& list, std::size_t at, CanvasList& out) {
  const auto& push = std::get<CanvasMaskPush>(list.items[at]);
  // Counted once here because every path below pushes exactly one mask to out, including those
  // that fall back to the rectangle.
  ++openMasks_;
  // A shape mask at the end of the list, or followed by an item that is no shape, uses the clip
  // rectangle; such an item is then painted as usual inside the mask.
  if (push.kind == MaskKind::Shape && at + 1 < list.items.size() && PushShapeMask(list.items[at + 1], push, out)) {
    return 2;
  }
  out.PushRectMask(push.clip.min * pixelsPerUnit_, push.clip.Max() * pixelsPerUnit_);
  return 1;
}

bool CanvasPainter::PushShapeMask(const CanvasDrawItem& shape, const CanvasMaskPush& push, CanvasList& out) {
  std::optional<CanvasQuad> quad;
  if (const auto* sprite = std::get_if<CanvasSpriteItem>(&shape)) {
    // Painted before the mask is pushed, so the shape is clipped by the outer masks but not by
    // itself.
    if (push.drawShape) PaintSprite(*sprite, out);
    quad = QuadOf(sprites_, sprite->quad, sprite->picture, sprite->color, pixelsPerUnit_);
    if (quad) out.PushImageMask(*quad);
  } else if (const auto* sliced = std::get_if<CanvasSlicedItem>(&shape)) {
    if (push.drawShape) PaintSliced(*sliced, out);
    quad = QuadOf(sprites_, sliced->quad, sliced->picture, sliced->color, pixelsPerUnit_);
    if (quad) out.PushSlicedMask(SlicedOf(*quad, *sliced));
  } else if (const auto* filled = std::get_if<CanvasFilledItem>(&shape)) {
    if (push.drawShape) PaintFilled(*filled, out);
    // A part-filled picture masks with the whole of it.
    quad = QuadOf(sprites_, filled->quad, filled->picture, filled->color, pixelsPerUnit_);
    if (quad) out.PushImageMask(*quad);
  } else {
    return false;
  }
  // A shape that cannot be drawn masks with its rectangle.
  if (!quad) out.PushRectMask(push.clip.min * pixelsPerUnit_, push.clip.Max() * pixelsPerUnit_);
  return true;
}

void CanvasPainter::PopMask(CanvasList& out) {
  // A pop without a matching push is ignored, so a list cannot pop more masks than it has opened.
  if (openMasks_ == 0) return;
  --openMasks_;
  out.PopMask();
}

}  // namespace engine
